/*
 * Shows queued picture notices one at a time over a dark backdrop. init takes the next notice and
 * gets its picture from storage or, failing that, by download; hide saves the tick and either goes
 * on to the next notice or releases the contents. The download and the touch handler belong to
 * shownNotice_, which is released between notices so that nothing of one notice acts on the next.
 */
#include "game/ui/PopImgNotice.h"

#include "engine/display/Button.h"
#include "engine/display/Clip.h"
#include "engine/display/Quad.h"
#include "game/gameManager/SaveMgr.h"
#include "game/main/Assets.h"
#include "game/manager/SoundMgr.h"
#include "game/net/Hosts.h"
#include "platform/Bitmap.h"
#include "platform/Desktop.h"
#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Storage.h"

namespace mirrowen {

namespace {

// The popup's origin is the middle of the stage.
constexpr double kBackdropSide = 1600;
constexpr double kBackdropOpacity = 0.7;
constexpr Placement kCloseWithoutPicture{100, -200, Anchor::TopLeft};
constexpr Placement kBoxWithoutPicture{-100, 200};
constexpr Point kBoxFromCorner{10, 5};
constexpr double kCaptionGap = 4;

// A name with a folder in it is never stored.
std::optional<std::string> cacheFileFor(const std::string& fileName)
{
    // Both kinds of slash count, on every platform. Such a picture has no cache file and is
    // fetched each time it is shown.
    if (fileName.find_first_of("/\\") != std::string::npos)
        return std::nullopt;
    return "com.qav.notice." + fileName;
}

// Gives nothing for a missing name, a failed read or bytes that do not decode, and the caller then
// downloads the picture.
std::optional<Bitmap> readCached(const std::optional<std::string>& file)
{
    const FileRead cached = file ? device().storage.load(*file, Bitmap::kMostFileBytes) : FileRead{};
    // Only a load can set the error, so the name is present wherever it is dereferenced here.
    if (cached.error)
        reportFileError("read", *file, cached.error);
    return cached.bytes ? Bitmap::decode(*cached.bytes) : std::nullopt;
}

} // namespace

void PopImgNotice::buildContents()
{
    place<Quad>({0, 0, Anchor::Centre}, kBackdropSide, kBackdropSide, kBlack, kBackdropOpacity);
    picture_ = add<Image>();
    picture_->setName("noticePicture");
    picture_->setVisible(false);

    closeButton_ = place<Button>(kCloseWithoutPicture, Assets::getPopup1().frame("xBtn0000"));
    closeButton_->setName("noticeClose");
    closeButton_->onTriggered(*this, [this] { hide(); });
    buildHideBox();
}

void PopImgNotice::buildHideBox()
{
    const Atlas& atlas = Assets::getPopup1();
    hideBox_ = place(kBoxWithoutPicture);
    hideBox_->setName("hideTodayBox");
    tick_ = hideBox_->add<Clip>(atlas.frames("chkMarkS"));
    hideBox_->place<Image>({tick_->width() + kCaptionGap, tick_->height() / 2, Anchor::Left},
                           atlas.frame("notLookTxt0000"));
    hideBox_->onTouch(*this, [this](const TouchEvent& event) {
        // Only the start of a touch counts, so moving or lifting the finger does not switch the
        // tick back.
        if (event.began())
            setTicked(!ticked());
    });
}

void PopImgNotice::initData(std::string fileName, std::string link)
{
    queue_.push_back({std::move(fileName), std::move(link)});
}

void PopImgNotice::init()
{
    if (queue_.empty())
        return;
    ensureBuilt();
    // init can also be called while a notice is up. The same picture node serves each notice, so
    // the old handler has to go before a new one is attached.
    shownNotice_.releaseOwned();
    // The notice is passed by reference and must stay in the queue until this returns. What the
    // download needs later is copied into its callback.
    loadPicture(queue_.front());
    queue_.pop_front();

    setVisible(true);
    setTicked(!SaveMgr::getInstance().loadPopNotiLocal());
    playSound(Sounds::SOUND_LEFT);
}

void PopImgNotice::hide()
{
    if (!visible())
        return;
    // The tick is read first, because below it is either released with the contents or set anew by
    // init.
    SaveMgr::getInstance().savePopNotiLocal(ticked());
    shownNotice_.releaseOwned();
    playSound(Sounds::SOUND_RIGHT);

    if (queue_.empty())
        releaseContents();
    else
        init();
}

void PopImgNotice::dismiss()
{
    // With the queue emptied first, hide finds no next notice to show.
    queue_.clear();
    hide();
}

void PopImgNotice::loadPicture(const Notice& notice)
{
    const auto cacheFile = cacheFileFor(notice.fileName);
    if (auto cached = readCached(cacheFile)) {
        showPicture(std::move(*cached), notice.link);
        return;
    }

    const auto url = hosts().noticeImageUrl(notice.fileName);
    // Without an address, or after a failed or undecodable reply, the popup stays up without this
    // picture and can still be closed.
    if (!url)
        return;
    // Releasing shownNotice_ drops a reply that comes after the notice was closed, so it cannot
    // replace a later picture.
    device().http.send(shownNotice_, {.url = *url}, [this, cacheFile, link = notice.link](const auto& reply) {
        auto pixels = reply ? Bitmap::decode(reply->body) : std::nullopt;
        if (!pixels)
            return;
        // The file is written before the pixels are moved away below. It holds a fresh PNG
        // encoding, not the bytes received.
        if (cacheFile)
            if (const FileResult written = device().storage.write(*cacheFile, pixels->encodePng()); !written)
                reportFileError("write", *cacheFile, written.error()); // it is shown all the same
        showPicture(std::move(*pixels), link);
    });
}

void PopImgNotice::showPicture(Bitmap pixels, const std::string& link)
{
    picture_->setFrame(Frame::of(std::move(pixels)));
    // The node takes the size of the new frame first, since the pivot and the bounds below depend
    // on it.
    picture_->refit();
    picture_->alignPivot();
    picture_->setVisible(true);
    picture_->onTouch(shownNotice_, [this, link](const TouchEvent& event) {
        if (!event.began())
            return;
        // The link is used before hide, which releases the owner of this very handler.
        if (!link.empty())
            device().desktop.openLink(link);
        hide();
    });

    const Rect area = picture_->bounds();
    // For a 400 by 500 picture centred on the origin, a button 40 wide goes to (160, -250), inside
    // the top right corner, and the box to (-190, 255), just below the picture.
    closeButton_->setPosition(area.right() - closeButton_->width(), area.y);
    hideBox_->setPosition(Point{area.x, area.bottom()} + kBoxFromCorner);
}

bool PopImgNotice::ticked() const
{
    // The frame of the clip is the only record of the tick: 1 is ticked, 0 is not.
    return tick_->currentFrame() == 1;
}

void PopImgNotice::setTicked(bool ticked)
{
    tick_->setCurrentFrame(ticked ? 1 : 0);
}

} // namespace mirrowen
