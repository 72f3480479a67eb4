// The building popup's view of a decoration.
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ResourceMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/Const.h"
#include "game/objects/TextStyles.h"
#include "game/objects/town/NoticeBoard.h"
#include "game/ui/PopTownInfo.h"

namespace mirrowen {

namespace {

// A ruby decoration at level 3 therefore reads 30.
constexpr int kRubiesPerLevel = 10;

constexpr TrText kRubies{"{}루비", "{}ruby", "{}ルビー"};
constexpr TrText kGold{"{}골드", "{}gold", "{}ゴールド"};
constexpr TrText kFeed{"{}사료", "{}feed", "{}飼料"};
constexpr TrText kObtainable{"{} 획득 가능", "{} acquisition potential", "{}獲得可能"};

bool paysRubies(const TownData& deco)
{
    return deco.area() == Const::AREA_RUBY_DECO;
}

// Ruby amounts are worked out here from the level, while the other decorations ask
// FreeMgr::getReward() for theirs. The colour goes round the amount before the outer sentence is
// formatted, so the words about obtaining it stay uncoloured.
std::string rewardText(const TownData& deco, int lv)
{
    if (paysRubies(deco))
        return kObtainable.format(inColor(Const::COLOR_RUBY, kRubies.format(kRubiesPerLevel * lv)));
    const auto amount = FreeMgr::getReward(deco.type_idx, lv);
    return kObtainable.format(deco.area() == Const::AREA_GOLD_DECO ? inColor(Const::COLOR_GOLD, kGold.format(amount))
                                                                   : inColor(Const::COLOR_FEED, kFeed.format(amount)));
}

} // namespace

void PopTownInfo::showDeco()
{
    descBoard_->write(showBuilding().desc);
    updateDecoTime();
    if (!paysRubies(*townData_)) // that one rises with the town's level
        showUpgrade(kRightActionX);
}

// Does nothing unless the popup is showing a decoration, so a timer tick may call it at another
// time.
void PopTownInfo::updateDecoTime()
{
    if (!shows(Const::TOWN_DECO))
        return;
    const auto& timers = FreeMgr::getInstance();
    // Ruby decorations share the one FREE_RUBY timer; the others are timed by their own type_idx.
    const int kind = paysRubies(*townData_) ? FreeMgr::FREE_RUBY : townData_->type_idx;
    // Once the reward is ready the waiting text drops out, and the reward alone is written.
    const std::string wait = timers.isRewardDeco(kind) ? "" : timers.getDewardDecoStr(kind);
    infoBoard_->write(wait + rewardText(*townData_, townData_->lv()));
}

// Pairs the price of leaving the present level with the reward of the level after it: at level 2
// it gives the price for 2 and the reward for 3. At DECO_UPG_MAX there is no such step, so the
// answer is empty.
std::optional<PopTownInfo::Upgrade> PopTownInfo::decoUpgrade() const
{
    const int lv = townData_->lv();
    if (lv >= TownMgr::DECO_UPG_MAX)
        return std::nullopt;
    return Upgrade{TownMgr::getDecoUpgPrice(townData_->type_idx, lv), rewardText(*townData_, lv + 1)};
}

} // namespace mirrowen
