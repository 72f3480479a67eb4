/*
 * Fills the game's view slots with fakes that turn calls into short words in one shared log. The
 * constructor enters the fixed screens and popups; buildTown() adds one building per plot once the
 * plots are loaded. A fake reaches its LoggedScreens through a reference, both to write the log
 * and to read the switches, such as popupsOpen, that tests set to steer the client's choices.
 * Tests fetch the words with takeCalls(), which empties the log.
 */
#include "game/net/LoggedScreens.h"

#include "game/gameManager/AnimalData.h"
#include "game/gameManager/ItemData.h"
#include "game/gameManager/TownMgr.h"
#include "game/views/AdMgrView.h"
#include "game/views/FarmSpMgrView.h"
#include "game/views/GameView.h"
#include "game/views/HouseAdMgrView.h"
#include "game/views/InContestView.h"
#include "game/views/InFriTownView.h"
#include "game/views/InTownView.h"
#include "game/views/IntroView.h"
#include "game/views/PopAnimalInfoView.h"
#include "game/views/PopAttendView.h"
#include "game/views/PopContestShopView.h"
#include "game/views/PopContestView.h"
#include "game/views/PopDataCodeView.h"
#include "game/views/PopEvolView.h"
#include "game/views/PopLikeView.h"
#include "game/views/PopMsgView.h"
#include "game/views/PopParkView.h"
#include "game/views/PopQuestView.h"
#include "game/views/PopRankView.h"
#include "game/views/PopSetupView.h"
#include "game/views/PopShopView.h"
#include "game/views/PopTownInfoView.h"
#include "game/views/PopUpgradeView.h"
#include "game/views/SoundMgrView.h"
#include "game/views/TopInterView.h"
#include "game/views/TownObjView.h"
#include "game/views/Views.h"

#include <fmt/format.h>

#include <utility>

namespace mirrowen::test {

namespace {

// Base of the fakes. Owner comes in as a second base so that fakes of unrelated view types can be
// kept in one list of Owner pointers. The reference to the log ties a fake to one LoggedScreens,
// which must stay where it is as long as the fake lives.
template <class View>
struct Logged : Owner, View {
    explicit Logged(LoggedScreens& screens) : log(screens) {}

    // The format is read at run time, so a wrong placeholder throws when the call is logged
    // instead of failing to compile. Pass outside text as a value, never as the format, or braces
    // in it would be taken for placeholders.
    template <class... Values>
    void note(std::string_view format, const Values&... values)
    {
        log.note(fmt::vformat(format, fmt::make_format_args(values...)));
    }

    LoggedScreens& log;
};

struct LoggedGame : Logged<GameView> {
    using Logged::Logged;

    // Returns a view into the test's own setting, so changing log.screen moves the client to
    // another screen from the next question on.
    std::string_view getNowScreen() const override { return log.screen; }
    void gotoFriTown() override { note("gotoFriTown"); }
    void showTutorial(std::string_view) override {}
    void updateTopQuestNewMark() override { note("questMark"); }

    // Logs the idx of the animals or items handed over: items 20 and 21 give "key(20,21)". An
    // argument of another kind gives empty brackets, "key()".
    void showCustomPopup(std::string_view key, const PopupArg& arg) override
    {
        std::vector<int> rows;
        if (const auto* animals = std::get_if<AnimalList>(&arg))
            for (const auto& animal : log.revealedAnimals = *animals)
                rows.push_back(animal->idx);
        if (const auto* items = std::get_if<ItemList>(&arg))
            for (const auto& item : log.revealedItems = *items)
                rows.push_back(item->idx);
        note("{}({})", key, fmt::join(rows, ","));
    }
};

struct LoggedPopMsg : Logged<PopMsgView> {
    using Logged::Logged;

    // The loading cover is kept as a state and not logged; LoggedIntro reads it.
    void showLoading() override { log.cover = true; }
    void hideLoading() override { log.cover = false; }

    // The kind of the first value decides the form: a number or text goes in brackets, a reward
    // shows three of its amounts, as in "key(100,2,1)", and anything else leaves the bare key. The
    // second value is dropped, so a test can't see it.
    void init(std::string_view key, const MsgValue& first, const MsgValue&) override
    {
        if (const auto* number = std::get_if<std::int64_t>(&first))
            note("{}({})", key, *number);
        else if (const auto* text = std::get_if<std::string>(&first))
            note("{}({})", key, *text);
        else if (const auto* reward = std::get_if<RewardSummary>(&first))
            note("{}({},{},{})", key, reward->gold, reward->ruby, reward->i2);
        else
            note("{}", key);
    }
};

struct LoggedTopInter : Logged<TopInterView> {
    using Logged::Logged;

    // Counter starts at -1, hence the shift by one: -1 is "all", 0 "feed", 1 "gold" and 2 "ruby".
    // The lookup has no bounds check, so a new counter needs a name here as well.
    void updateShow(Counter type) override { note("top.{}", std::array{"all", "feed", "gold", "ruby"}[type + 1]); }
    void updateTownlvInfo() override { note("top.level"); }
};

struct LoggedSoundMgr : Logged<SoundMgrView> {
    using Logged::Logged;

    // The effect's name is the whole word, with nothing to mark it as a sound. Callers get no
    // channel back and must cope with null.
    std::shared_ptr<SoundChannel> playSound(std::string_view effect, int, int) override
    {
        note("{}", effect);
        return nullptr;
    }
};

struct LoggedIntro : Logged<IntroView> {
    using Logged::Logged;

    // The word tells whether the loading cover was still up when the game was entered, so it has
    // to be written before the cover is taken down.
    void chkAndGoGame() override
    {
        note(log.cover ? "goGame" : "goGameUncovered");
        log.cover = false;
    }
};

struct LoggedInTown : Logged<InTownView> {
    using Logged::Logged;

    void actChangeTown() override { note("swap"); }
    // Logged as a number, so the expected words in tests depend on the order of the MoveMode
    // values.
    void setMoveMode(MoveMode mode) override { note("moveMode({})", static_cast<int>(mode)); }
    void updateFreeMark() override { note("freeMark"); }
    void updateHeart() override { note("hearts"); }
    void afterGetHeart(const TownPtr& cage) override { note("gotHeart({})", cage->idx); }

    void showPlusItem(int icon, std::int64_t amount, double x, double y) override
    {
        note("plus({},{},{},{})", icon, amount, x, y);
    }
};

struct LoggedInFriTown : Logged<InFriTownView> {
    using Logged::Logged;

    void afterAddFav() override { note("liked"); }
    void afterRemoveFav() override { note("unliked"); }
    void afterSendHeart(int townIdx) override { note("sentHeart({})", townIdx); }
};

struct LoggedInContest : Logged<InContestView> {
    using Logged::Logged;

    // The word holds just the size of updown; the full standing is kept for tests that need its
    // rows.
    void showContestResult(const ContestStanding& standing) override
    {
        log.standing = standing;
        note("result({},{},{},{})", standing.nowrank, standing.afterrank, standing.afterpoint, standing.updown.size());
    }
};

struct LoggedFarmSpMgr : Logged<FarmSpMgrView> {
    using Logged::Logged;

    // Animals get an empty sprite reference, and neither making nor removing one is logged; the
    // redraw of the whole farm is what tests see.
    Ref<AnimalAniView> makeAnimal(const AnimalPtr&) override { return {}; }
    void removeAnimal(Ref<AnimalAniView>) override {}
    void updateFarmAnimal() override { note("sprites"); }
};

struct LoggedPopAnimalInfo : Logged<PopAnimalInfoView> {
    using Logged::Logged;

    void afterSellAnimalInfo() override { note("soldAnimal"); }
    void afterUpgradeSlot() override { note("slots"); }
    void afterSellItem(int itemIdx) override { note("soldItem({})", itemIdx); }
    void afterSaveAnimalItem(int animal, int item, int wearer) override
    {
        note("worn({},{},{})", animal, item, wearer);
    }

    // Any direction other than In is written as "out".
    void afterChangeAnimal(const AnimalPtr& animal, CageMove dir) override
    {
        note("moved({},{})", animal->idx, dir == CageMove::In ? "in" : "out");
    }
};

struct LoggedPopAttend : Logged<PopAttendView> {
    using Logged::Logged;

    void init(int days, std::int64_t ruby, bool event) override { note("attend({},{},{})", days, ruby, event); }
};

struct LoggedPopContest : Logged<PopContestView> {
    using Logged::Logged;

    // Two switches, so that a test can close this popup by itself while the other popups still
    // count as open.
    bool isOpen() const override { return log.popupsOpen && log.contestPopupOpen; }
    // The park popup has a method of the same name; the prefixes "contest." and "park." tell the
    // two apart in the log.
    void actRemoveLimitContest(int animalIdx) override { note("contest.rested({})", animalIdx); }
    void updatePowerup() override { note("powerBadge"); }

    // Needs two opponents, and at least two animals in the first. The second animal of the first
    // opponent is logged, which shows that the team arrived in order and not just the names.
    void readyContest(const std::vector<ContestOpponent>& opponents) override
    {
        log.opponents = opponents;
        note("ready({}:{},{})", opponents.at(0).nick, opponents[0].animals[1], opponents.at(1).nick);
    }
};

struct LoggedPopContestShop : Logged<PopContestShopView> {
    using Logged::Logged;

    void updateTimer() override { note("videoTimer"); }
};

struct LoggedPopDataCode : Logged<PopDataCodeView> {
    using Logged::Logged;

    // Stores the code and logs the stored copy in one step, so a test can use it later without
    // picking it out of the log.
    void init(Mode, std::string_view code) override { note("code({})", log.dataCode = code); }
};

struct LoggedPopEvol : Logged<PopEvolView> {
    using Logged::Logged;

    void afterAni() override { note("evolved"); }
};

struct LoggedPopLike : Logged<PopLikeView> {
    using Logged::Logged;

    bool isOpen() const override { return log.popupsOpen; }

    // Writes the number of rows and not their contents, so a wrong row in a list of the right
    // length doesn't show here.
    void setLikeData(LikeCate category, const RankList& rows, int myRank) override
    {
        note("likes({},{},{})", static_cast<int>(category), rows.size(), myRank);
    }
};

struct LoggedPopPark : Logged<PopParkView> {
    using Logged::Logged;

    bool isOpen() const override { return log.popupsOpen; }
    void startPark() override { note("walk"); }
    void actAfterReward() override { note("walkPaid"); }
    // Shares its method name with the contest popup, hence the prefix.
    void actRemoveLimitContest(int animalIdx) override { note("park.rested({})", animalIdx); }
};

struct LoggedPopQuest : Logged<PopQuestView> {
    using Logged::Logged;

    void actReward() override { note("claimed"); }
};

struct LoggedPopRank : Logged<PopRankView> {
    using Logged::Logged;

    bool isOpen() const override { return log.popupsOpen; }

    void setRankData(ContestType contest, const RankList& rows, int myRank) override
    {
        note("ranks({},{},{})", static_cast<int>(contest), rows.size(), myRank);
    }
};

struct LoggedPopSetup : Logged<PopSetupView> {
    using Logged::Logged;

    void afterLogout() override { note("loggedOut"); }
    void afterReset() override { note("wasReset"); }
    void restoreProfile() override { note("restoreProfile"); }
};

struct LoggedPopShop : Logged<PopShopView> {
    using Logged::Logged;

    void updateBtn() override { note("shopRows"); }
};

struct LoggedPopTownInfo : Logged<PopTownInfoView> {
    using Logged::Logged;

    void hide() override { note("closeBuilding"); }
    void afterBuyAct(const TownPtr& plot) override { note("bought({})", plot->idx); }
    // The two feed refreshes are left out of the log, so a test can't tell whether they were
    // called.
    void updateFeedTime(bool) override {}
    void updateFeedPrice() override {}
};

struct LoggedPopUpgrade : Logged<PopUpgradeView> {
    using Logged::Logged;

    // The materials are joined by "+" to keep them apart from the other values: item 20 at level 2
    // with 15 exp, made from 21 and 22, gives "upgraded(20,2,15,21+22)".
    void afterUpgradeItem(const ItemUpgrade& upgrade) override
    {
        note("upgraded({},{},{},{})", upgrade.itemIdx, upgrade.progress.lv, upgrade.progress.exp,
             fmt::join(upgrade.materialIdxs, "+"));
    }
};

struct LoggedAdMgr : Logged<AdMgrView> {
    using Logged::Logged;

    // Tests turn videoReady off to see what the game offers without a video; the heart bubble of a
    // visit, for one, is then held back.
    bool hasVideoAd() const override { return log.videoReady; }
    void saveVideoDelay() override { note("videoDelay"); }

    void init(const AdSettings& settings) override
    {
        note("ads({},{},{})", settings.full_banner_prob, settings.video_admob, settings.exit_house.size());
    }
};

struct LoggedHouseAdMgr : Logged<HouseAdMgrView> {
    using Logged::Logged;

    // The last argument is not logged, so a change to it goes unnoticed here.
    void init(const std::vector<HouseAd>& ads, std::string_view path, int seconds, double) override
    {
        note("banner({},{},{})", ads.size(), path, seconds);
    }
};

// Has a constructor of its own because the word must name the plot: the building on plot 101 logs
// "redraw(101)".
struct LoggedTownObj : Logged<TownObjView> {
    LoggedTownObj(LoggedScreens& screens, int plot) : Logged(screens), idx(plot) {}

    void init(bool, bool) override { note("redraw({})", idx); }
    void playAni(bool) override {}
    // Reports false without logging, whatever the plot's state.
    bool update(bool) override { return false; }

    int idx;
};

} // namespace

// Builds the fake, points the view slot at it and keeps it alive in fakes_. The slot must be set
// before the move, which leaves the local pointer null. The object stays at its address on the
// heap, so the slot remains right while the list grows.
template <class Fake, class View, class... Args>
void LoggedScreens::enter(Ref<View>& place, Args... args)
{
    auto fake = std::make_unique<Fake>(*this, args...);
    place = *fake;
    fakes_.push_back(std::move(fake));
}

// A popup that the client starts to call needs a fake entered here too, or its slot stays unfilled
// by this class.
LoggedScreens::LoggedScreens()
{
    enter<LoggedGame>(views().game);
    enter<LoggedPopMsg>(views().popMsg);
    enter<LoggedTopInter>(views().topInter);
    enter<LoggedSoundMgr>(views().soundMgr);
    enter<LoggedIntro>(views().intro);
    enter<LoggedInTown>(views().inTown);
    enter<LoggedInFriTown>(views().inFriTown);
    enter<LoggedInContest>(views().inContest);
    enter<LoggedFarmSpMgr>(views().farmSpMgr);
    enter<LoggedPopAnimalInfo>(views().popAnimalInfo);
    enter<LoggedPopAttend>(views().popAttend);
    enter<LoggedPopContest>(views().popContest);
    enter<LoggedPopContestShop>(views().popContestShop);
    enter<LoggedPopDataCode>(views().popDataCode);
    enter<LoggedPopEvol>(views().popEvol);
    enter<LoggedPopLike>(views().popLike);
    enter<LoggedPopPark>(views().popPark);
    enter<LoggedPopQuest>(views().popQuest);
    enter<LoggedPopRank>(views().popRank);
    enter<LoggedPopSetup>(views().popSetup);
    enter<LoggedPopShop>(views().popShop);
    enter<LoggedPopTownInfo>(views().popTownInfo);
    enter<LoggedPopUpgrade>(views().popUpgrade);
    enter<LoggedAdMgr>(views().adMgr);
    enter<LoggedHouseAdMgr>(views().houseAdMgr);
}

// Covers the plots known at this moment; plots loaded later have no fake until it is called again.
// A repeated call points the plots at new fakes, while the old ones stay in fakes_ until the end.
void LoggedScreens::buildTown()
{
    for (const TownPtr& plot : TownMgr::getInstance().getTownDataAll())
        enter<LoggedTownObj>(plot->townObj, plot->idx);
}

std::string LoggedScreens::takeCalls()
{
    return std::exchange(calls_, {});
}

void LoggedScreens::note(const std::string& call)
{
    // The blank goes between words, never in front, so one call compares equal to its bare word
    // and two read like "swap hearts".
    calls_ += calls_.empty() ? call : ' ' + call;
}

} // namespace mirrowen::test
