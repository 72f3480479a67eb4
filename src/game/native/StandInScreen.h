// One stand-in over the whole screen: an interstitial, a video, an offerwall or the share notice.
// "standInClose", "standInOk" and the back key all close it; a video has its "standInOk" only once it has ended.
#pragma once

#include "engine/display/ScreenFit.h"
#include "platform/native/StandInPresenter.h"

namespace mirrowen {

class TextField;

class StandInScreen : public ScreenFit {
public:
    // Whoever opens it deactivates the game; closing it activates the game and then calls `closed`.
    StandInScreen(const StandInCover& cover, std::function<void()> closed);

    void endVideo();

private:
    void addPanel(const Rect& area, std::string_view title, std::string_view message);
    void addProgress(double seconds);
    void addOk(const Frame& face);
    void close();

    std::function<void()> closed_;
    Ref<Node> box_;
    Ref<TextField> message_;
    Ref<Node> progress_;
    Point okPlace_;
};

} // namespace mirrowen
