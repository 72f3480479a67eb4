#include "game/util/LoadImage.h"

#include "game/net/Hosts.h"
#include "game/util/QorUtil.h"
#include "platform/Http.h"

namespace mirrowen {

namespace {

constexpr int kHttpOk = 200;

} // namespace

void LoadImage::load(std::string url, const Options& options)
{
    download_.cancel();
    download_ = device().http.send(*this, {.url = std::move(url)}, [this, options](const auto& reply) {
        if (reply && reply->status == kHttpOk)
            arrived(reply->body, options);
    });
}

void LoadImage::show(const Frame& picture)
{
    download_.cancel();
    setFrame(picture);
}

void LoadImage::showPhoto(std::string_view thumb)
{
    showPlaceholder();
    if (auto url = hosts().photoUrl(thumb))
        load(std::move(*url));
}

void LoadImage::arrived(std::string_view bytes, const Options& options)
{
    auto picture = Bitmap::decode(bytes);
    if (!picture)
        return;
    if (options.source)
        picture = QorUtil::cutOut(*picture, *options.source);
    if (options.keepCopy)
        keptCopy_ = picture;
    setFrame(Frame::of(std::move(*picture)));
}

} // namespace mirrowen
