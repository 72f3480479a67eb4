// How the stand-ins show themselves. They decide what happens and when; whoever implements this only draws it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace mirrowen {

// A screen that lies over the game, which is deactivated until the player closes it.
struct StandInCover {
    enum class Kind { Interstitial, Video, Wall, SharedPicture, SharedText };

    Kind kind;
    std::string title;  // empty: the presenter's own
    double seconds = 0; // a video's length
};

class StandInPresenter {
public:
    virtual ~StandInPresenter() = default;

    // False while another cover is open. `closed` runs once the game has been activated again.
    virtual bool open(const StandInCover& cover, std::function<void()> closed) = 0;

    // The open video has run to its end.
    virtual void endVideo() = 0;

    virtual void showMediumRectangle(bool shown) = 0;
    virtual void showToast(std::string_view text) = 0;
};

} // namespace mirrowen
