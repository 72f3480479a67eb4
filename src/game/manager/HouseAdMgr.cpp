#include "game/manager/HouseAdMgr.h"

#include "engine/display/Image.h"
#include "game/main/Tr.h"
#include "game/util/LoadImage.h"
#include "game/util/QorUtil.h"
#include "game/views/Views.h"
#include "platform/Bitmap.h"
#include "platform/Desktop.h"
#include "platform/Files.h"
#include "platform/Storage.h"
#include "platform/Url.h"

namespace mirrowen {

namespace {

// One PNG file a picture, named by the entry's picture name; a file once written stays as it is.
constexpr std::string_view kCacheFolder = "com.qav.housead/.img";

// The name is the server's: one that could lead out of the folder has no file in it.
bool isCacheable(const std::string& img)
{
    return isPlainName(img);
}

std::string cachePath(const std::string& img)
{
    return fmt::format("{}/{}", kCacheFolder, img);
}

void follow(const std::string& url)
{
    const bool store = url.find("market") != std::string::npos;
    device().desktop.openLink(store ? url : fmt::format("{}?LANG={}", url, langCode(MainConfig::LANG)));
}

} // namespace

HouseAdMgr::HouseAdMgr()
{
    views().houseAdMgr = *this;
}

void HouseAdMgr::init(const std::vector<HouseAd>& ads, std::string_view imageBase, int seconds, double)
{
    dataList_.clear();
    double sum = 0;
    for (const HouseAd& ad : ads) {
        if (ad.code == MainConfig::GAME_ID)
            continue;
        sum += ad.score;
        dataList_.push_back({ad.code, ad.url, ad.img, tr(ad.title, ad.title_e, ad.title_e), ad.score});
    }
    for (Entry& entry : dataList_)
        entry.weight = sum != 0 ? entry.weight / sum : 0;

    time_ = std::max(seconds, 0);
    idx_ = 0;
    path_ = imageBase;
    QorUtil::shuffle(dataList_);
    QorUtil::shuffle(dataList_);
    show();
}

void HouseAdMgr::show()
{
    if (dataList_.empty() || !MainConfig::adFlag)
        return;
    choose();
    const Entry& entry = dataList_[idx_];
    const auto cache = device().storage.subfolder(kCacheFolder);
    if (isCacheable(entry.img) && cache->exists(entry.img)) {
        // A file that cannot be read or decoded shows nothing, and stays.
        const FileRead cached = cache->load(entry.img, Bitmap::kMostFileBytes);
        if (cached.error)
            reportFileError("read", cachePath(entry.img), cached.error);
        if (auto picture = cached.bytes ? Bitmap::decode(*cached.bytes) : std::nullopt)
            display(std::move(*picture), entry.url);
    } else {
        download(entry);
    }
    setVisible(true);
}

// If no running sum reaches the draw, the earlier choice stays.
void HouseAdMgr::choose()
{
    const double draw = rng().next();
    double sum = 0;
    for (std::size_t i = 0; i < dataList_.size(); ++i) {
        sum += dataList_[i].weight;
        if (sum >= draw) {
            idx_ = i;
            return;
        }
    }
}

void HouseAdMgr::download(const Entry& entry)
{
    // A name that would climb out of the folder is asked for as one escaped word inside it.
    std::string url = joinUrl(path_, entry.img).value_or(path_ + percentEncode(entry.img));
    downloadPicture(*this, std::move(url), [this, entry](std::optional<Bitmap> picture) {
        if (!picture)
            return;
        if (isCacheable(entry.img)) {
            const auto cache = device().storage.subfolder(kCacheFolder);
            if (!cache->exists(entry.img))
                if (const FileResult written = cache->write(entry.img, picture->encodePng()); !written)
                    reportFileError("write", cachePath(entry.img), written.error()); // it is shown uncached
        }
        display(std::move(*picture), entry.url);
    });
}

void HouseAdMgr::display(Bitmap picture, const std::string& url)
{
    removeChildren();
    auto& banner = add<Image>(Frame::of(std::move(picture)));
    banner.setName("houseBanner");
    banner.onTouch(*this, [url](const TouchEvent& event) {
        if (event.began())
            follow(url);
    });
    timer_.cancel();
    timer_ = after(time_, [this] { hide(); });
}

void HouseAdMgr::hide()
{
    setVisible(false);
    timer_.cancel();
    removeChildren();
}

void HouseAdMgr::showAlert(std::string_view title, std::string_view message, Alert::Answer first,
                           std::optional<Alert::Answer> second)
{
    Alert::show(*this, title, message, std::move(first), std::move(second));
}

} // namespace mirrowen
