// The building popup's view of a feed mill.
#include "engine/display/Button.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/ResourceMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Assets.h"
#include "game/main/Const.h"
#include "game/objects/PriceTag.h"
#include "game/objects/TextStyles.h"
#include "game/objects/town/NoticeBoard.h"
#include "game/ui/PopTownInfo.h"

namespace mirrowen {

namespace {

constexpr double kBarY = 548;
constexpr double kBarInset = 5;
constexpr double kBarMoveTime = 0.2;

// Only the mill with type_idx 1 can be locked, and it opens as soon as the town's level reaches
// TOWN_EX_FEED.
bool isLocked(const TownData& mill)
{
    return mill.type_idx == 1 && DataMgr::getInstance().townLv() < TownMgr::TOWN_EX_FEED;
}

} // namespace

void PopTownInfo::addFeedBar()
{
    const Atlas& town = Assets::getTown();
    feedBar_ = place<Image>({kStageCentre.x, kBarY, Anchor::Top}, town.frame("feedBar0001"));
    // The fill is a child of the bar's background, so showing or hiding feedBar_ takes the fill
    // with it.
    feedBarSp_ = feedBar_->add<Image>(town.frame("feedBar0000"));
    setFeedBarWidth(0);
}

void PopTownInfo::showMill()
{
    const TownInfo info = showBuilding();
    descBoard_->write(info.desc);
    // A locked mill returns before the make button, the bar and the upgrade are shown. The lock
    // mark set here is also what updateFeedTime() tests, so later updates do not overwrite the
    // text about the lock.
    if (isLocked(*townData_)) {
        lockMark_->setVisible(true);
        infoBoard_->write(info.subDesc);
        return;
    }
    makeBtn_->setVisible(true);
    feedBar_->setVisible(true);
    updateFeedPrice();
    updateFeedTime();
    showUpgrade(kCentreActionX);
}

void PopTownInfo::updateFeedTime(bool animate)
{
    if (!shows(Const::TOWN_FEED) || lockMark_->visible())
        return;
    const auto& mills = FeedMgr::getInstance();
    const auto lines = mills.getFeedTownStr(townData_->type_idx);
    infoBoard_->write(lines.perMinute, lines.progress);

    // The inset comes off both ends: a frame 210 wide at a scale of 0.5 gives (210 - 10) * 0.5 =
    // 100.
    const double width = (feedBarSp_->frame().size.width - 2 * kBarInset) * mills.getFeedBarScale(townData_->type_idx);
    // A move still running would go on setting its own widths over the new one.
    feedBarSp_->cancelTweens();
    if (!animate) {
        setFeedBarWidth(width);
        return;
    }
    // The move starts from the width now on show, so a quick second helping continues from where
    // the bar stands.
    feedBarSp_->tween(kBarMoveTime)
        .value(
            "fill", [this] { return feedBarSp_->clipRect()->width; }, [this](double to) { setFeedBarWidth(to); }, width)
        .ease(Ease::CircOut);
}

// The fill is cut off by a clip rather than scaled, which leaves its picture undistorted. The clip
// starts at the inset, so a width of 0 shows nothing.
void PopTownInfo::setFeedBarWidth(double width)
{
    feedBarSp_->setClipRect(Rect{kBarInset, 0, width, feedBarSp_->frame().size.height});
}

void PopTownInfo::updateFeedPrice()
{
    if (!shows(Const::TOWN_FEED))
        return;
    const auto price = FeedMgr::getInstance().getFeedMakePrice(townData_->type_idx);
    // A price of 0 is shown in the PRICE_MAX style instead of as a sum of gold.
    makePrice_->setPrice(price == 0 ? Const::PRICE_MAX : Const::PRICE_GOLD, price);
}

void PopTownInfo::makeFeed()
{
    if (FeedMgr::getInstance().makeFeed(townData_->type_idx))
        updateFeedTime(true);
}

// The test for the top level comes first because the present level is also the index into the
// price table. The yield offered is that of the level after it.
std::optional<PopTownInfo::Upgrade> PopTownInfo::millUpgrade() const
{
    const int lv = townData_->lv();
    if (lv >= TownMgr::FEED_UPG_MAX)
        return std::nullopt;
    return Upgrade{TownMgr::FEED_UPG_PRICE[lv], inColor(Const::COLOR_RUBY, FeedMgr::getFeedPerMin(lv + 1))};
}

} // namespace mirrowen
