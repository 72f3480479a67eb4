// A picture from a web server, such as a player's photo. It shows a placeholder until the download has arrived, and
// keeps the placeholder's size. A failed download changes nothing and says nothing.
#pragma once

#include "engine/display/Image.h"
#include "platform/Bitmap.h"

namespace mirrowen {

// Fetches and decodes a picture. `arrived` is given nothing if either fails.
Handle downloadPicture(const Owner& owner, std::string url, std::function<void(std::optional<Bitmap>)> arrived);

class LoadImage : public Image {
public:
    struct Options {
        std::optional<Rect> source; // the pixels to show, if not all
        bool keepCopy = false;      // for getBitData()
    };

    explicit LoadImage(const Frame& placeholder) : Image(placeholder), placeholder_(placeholder) {}

    // Each of these cancels the download before it.
    void load(std::string url) { load(std::move(url), {}); } // the present picture stays meanwhile
    void load(std::string url, const Options& options);
    void show(const Frame& picture);
    void showPlaceholder() { show(placeholder_); }

    // The placeholder, and then the photo at a player's photo path unless that is empty.
    void showPhoto(std::string_view thumb);

    const std::optional<Bitmap>& getBitData() const { return keptCopy_; }

private:
    using Image::setFrame; // it would leave a download running

    void arrived(Bitmap picture, const Options& options);

    Frame placeholder_;
    Handle download_;
    std::optional<Bitmap> keptCopy_;
};

} // namespace mirrowen
