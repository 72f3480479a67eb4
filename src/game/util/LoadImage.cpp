/*
 * Fetches pictures and puts them into the image on arrival. The member handle stands for the
 * latest download, and a new request cancels it first, so a late reply cannot replace a newer
 * picture.
 */
#include "game/util/LoadImage.h"

#include "game/net/Hosts.h"
#include "game/util/QorUtil.h"
#include "platform/Http.h"

namespace mirrowen {

namespace {

constexpr int kHttpOk = 200;

} // namespace

Handle downloadPicture(const Owner& owner, std::string url, std::function<void(std::optional<Bitmap>)> arrived)
{
    return device().http.send(owner, {.url = std::move(url)}, [arrived = std::move(arrived)](const auto& reply) {
        arrived(reply && reply->status == kHttpOk ? Bitmap::decode(reply->body) : std::nullopt);
    });
}

void LoadImage::load(std::string url, const Options& options)
{
    download_.cancel();
    download_ = downloadPicture(*this, std::move(url), [this, options](std::optional<Bitmap> picture) {
        if (picture)
            arrived(std::move(*picture), options);
    });
}

void LoadImage::show(const Frame& picture)
{
    download_.cancel();
    setFrame(picture);
}

void LoadImage::showPhoto(std::string_view thumb)
{
    // Must come before load(): it cancels the running download, and would cancel the new one if it
    // came after.
    showPlaceholder();
    if (auto url = hosts().photoUrl(thumb))
        load(std::move(*url));
}

void LoadImage::arrived(Bitmap picture, const Options& options)
{
    if (options.source)
        picture = QorUtil::cutOut(picture, *options.source);
    // Taken after the cut, so the copy matches what is shown. Without this option an earlier copy
    // stays.
    if (options.keepCopy)
        keptCopy_ = picture;
    setFrame(Frame::of(std::move(picture)));
}

} // namespace mirrowen
