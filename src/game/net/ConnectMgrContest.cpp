// Park walks, contests, the paid end of a rest, and the end of the tutorial.
#include "game/custom/InGameConst.h"
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/net/Decode.h"
#include "game/net/Link.h"
#include "game/views/InContestView.h"
#include "game/views/PopContestView.h"
#include "game/views/PopParkView.h"
#include "game/views/Views.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace mirrowen {

using namespace net;

namespace {

constexpr std::size_t kOpponentCount = 2;
// The position in the line-up picks the key, so a contest takes at most three animals. A fourth
// would make at() throw in lineUpObject.
constexpr std::array<std::string_view, 3> kLineUpKeys{"animalA", "animalB", "animalC"};

// The sum is formed in 64 bits, so it cannot overflow before it is clamped. A count of 2147483646
// plus 5 stops at 2147483647, and 1 with -3 ends at 0 instead of going negative.
void addCoupons(int& count, int won)
{
    count = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{count} + won, 0, std::numeric_limits<int>::max()));
}

// The walk starts on the screen once the server has accepted it. If the popup is gone by then,
// nothing is done here.
void beginWalk(const Reply&)
{
    if (const auto& park = views().popPark)
        park->startPark();
}

// Unlike in every other reply, the rubies and coupons here are gains and not totals.
void applyParkReward(const Reply& reply)
{
    // One decoded summary feeds both the counters and the message, so the amounts shown are the
    // amounts booked.
    const RewardSummary reward = decode::rewardSummary(reply.result());
    auto& data = DataMgr::getInstance();
    data.incUserRuby(reward.ruby, true);
    data.incUserFeed(reward.feed);
    data.incUserGold(reward.gold, true, true);
    data.incPower(reward.p);
    data.incTownExp(reward.exp);
    addCoupons(data.free_a_g1, reward.a1);
    addCoupons(data.free_a_g2, reward.a2);
    addCoupons(data.free_i_g1, reward.i1);
    addCoupons(data.free_i_g2, reward.i2);
    // The course is reset before the popup runs actAfterReward, so the popup works with a park
    // that is already reset.
    data.resetPark(reply["park_type"].integer());
    updateFreeMark();
    showMessage("ret_park_msg", reward);
    if (const auto& park = views().popPark; park && park->isOpen())
        park->actAfterReward();
}

// `adata` is what other players will later meet as an opponent.
Fields contestant(const AnimalData& animal)
{
    // The six values in adata carry no names, so their order is part of the format. A level 7
    // animal with code c1, item i2 and totals 30, 20 and 10 gives c1|7|i2|30|20|10.
    const auto [power, energy, speed] = animal.getTotalStatus();
    return {
        {"idx", animal.idx},
        {"code", animal.code},
        {"adata", fmt::format("{}|{}|{}|{}|{}|{}", animal.code, animal.lv(), animal.itemcode(), power, energy, speed)},
    };
}

// The line-up must not be empty, because the mean below divides by its size. startContest checks
// this before it calls.
Fields lineUpObject(const AnimalList& lineUp)
{
    Fields object;
    int levelSum = 0;
    for (const AnimalPtr& animal : lineUp) {
        // The number of entries so far selects the key: 0 gives animalA, 1 gives animalB. That is
        // why animal_num and animal_lv are added after the loop; put in earlier, they would shift
        // the keys.
        object.emplace_back(kLineUpKeys.at(object.size()), contestant(*animal));
        levelSum += animal->lv();
    }
    const int size = static_cast<int>(lineUp.size());
    object.emplace_back("animal_num", size);
    // Adding size - 1 before the integer division does the rounding. Levels 3, 4 and 4 give (11 +
    // 2) / 3 = 4, while 5, 5 and 5 give (15 + 2) / 3 = 5.
    object.emplace_back("animal_lv", (levelSum + size - 1) / size); // the mean, rounded up
    return object;
}

void beginContest(const Reply& reply)
{
    auto opponents = reply["u_result"].rows(decode::opponent);
    // The resize works both ways: rows beyond the second are dropped, so the popup gets exactly
    // two opponents.
    opponents.resize(kOpponentCount); // a missing one is played by the computer
    if (const auto& popup = views().popContest)
        popup->readyContest(opponents);
}

// The top bar is hidden during a contest, so nothing refreshes it.
void applyContestResult(const Reply& reply)
{
    // The rubies are a total and are set, while upgold and g_exp are gains and are added. All are
    // booked before the result is shown, and also when the contest screen is gone.
    auto& data = DataMgr::getInstance();
    data.setUserRuby(reply["ruby"].amount());
    data.incUserGold(reply["upgold"].amount(), false, true);
    data.incTownExp(reply["g_exp"].amount());
    if (const auto& screen = views().inContest)
        screen->showContestResult(decode::standing(reply.result()));
}

void endRest(const Reply& reply)
{
    const int animalIdx = reply["aidx"].integer();
    // One popup at most is told, and the contest popup comes first if both are open. The rubies
    // are taken afterwards in any case, even with neither open.
    if (const auto& contest = views().popContest; contest && contest->isOpen())
        contest->actRemoveLimitContest(animalIdx);
    else if (const auto& park = views().popPark; park && park->isOpen())
        park->actRemoveLimitContest(animalIdx);
    takeRubies(reply);
}

// The tutorial was played with animals and money made up on the device. The server's take their place.
void replaceTutorialState(const Reply& reply)
{
    auto& data = DataMgr::getInstance();
    // The flag is cleared ahead of the two saves below, because the game does not save while it is
    // still in the tutorial.
    data.tutoFlag = false;
    data.setUserGold(reply["gold"].amount(), true);
    data.setUserFeed(reply["feed"].amount(), true);
    takeRubies(reply);
    data.powerup = reply["powerup"].integer();
    data.setTownExp(reply["exp"].amount());
    data.free_a_g1 = reply["free_a_g1"].integer();
    data.free_i_g1 = reply["free_i_g1"].integer();

    // The list is emptied first, or the animals from the tutorial would stay beside those from the
    // server.
    AnimalMgr::getInstance().resetAnimalData();
    AnimalMgr::getInstance().inputTutoAnimalData(reply["animal_list"].rows(decode::newCagedAnimal));
    SaveMgr::getInstance().saveUserdataLocal();
    SaveMgr::getInstance().saveAnimalLoacal();

    // Every cage is redrawn whatever its level, since the whole list of animals has been replaced.
    for (const TownPtr& cage : TownMgr::getInstance().getFarmExData())
        redraw(*cage);
    updateFreeMark();
}

} // namespace

// The price is sent twice, as its own key and as the last part of a_str. The course also looks up
// the walking time with at(), so a course without an entry throws and no request goes out.
void ConnectMgr::startPark(int course, const AnimalData& animal, std::int64_t price)
{
    link_->send({
        .flag = "start_park",
        .keys = {{"park_type", course},
                 {"aidx", animal.idx},
                 {"a_str", fmt::format("{}|{}|{}|{}", animal.code, animal.lv(), animal.itemcode(), price)},
                 {"price", price},
                 {"plus_t", InGameConst::PARK_WARK_TIME.at(course)}},
        .onSuccess = beginWalk,
        .otherwise = kBackToTitle,
    });
}

// The device sends just the course. What the walk earned is decided by the reply, which
// applyParkReward books.
void ConnectMgr::getParkReward(int course)
{
    link_->send({
        .flag = "get_park_reward",
        .keys = {{"park_type", course}},
        .onSuccess = applyParkReward,
        .refusals = {{kRefused, kBackToTitle}},
    });
}

void ConnectMgr::startContest(ContestType contest, const AnimalList& lineUp, std::int64_t price)
{
    // An empty line-up would lead to a division by zero in lineUpObject. The call then ends
    // without a request, so no handler runs either.
    if (lineUp.empty())
        return;
    link_->send({
        .flag = "start_contest",
        .keys = {{"contest_type", static_cast<int>(contest)}, {"animal_obj", lineUpObject(lineUp)}, {"price", price}},
        .onSuccess = beginContest,
        .otherwise = kBackToTitle,
    });
}

// The report's gold, ruby and exp are sent but not booked here. applyContestResult takes its
// amounts from the reply.
void ConnectMgr::endContest(ContestType contest, const ContestReport& report)
{
    link_->sendHeld({
        .flag = "end_contest",
        .keys = {{"contest_type", static_cast<int>(contest)},
                 {"score", report.score},
                 {"gold", report.gold},
                 {"ruby", report.ruby},
                 {"usepower", report.usepower},
                 {"point_num", report.point},
                 {"exp_num", report.exp}},
        .onSuccess = applyContestResult,
        .otherwise = kBackToTitle,
    });
}

void ConnectMgr::removeLimitContest(int animalIdx, std::int64_t price)
{
    link_->send({
        .flag = "remove_limit",
        .keys = {{"aidx", animalIdx}, {"price", price}},
        .onSuccess = endRest,
        .refusals = {{kRubiesShort, reportRubyShortage}},
    });
}

void ConnectMgr::endTutorial2()
{
    // The state is replaced before the signal goes out, so listeners find the server's animals and
    // money. The lambda holds this, so the manager must still exist when the reply arrives.
    const auto finish = [this](const Reply& reply) {
        replaceTutorialState(reply);
        tutorialEnded.emit();
    };
    // Left in the tutorial after a refusal, the game would never save again.
    link_->sendHeld({.flag = "end_tutorial2", .onSuccess = finish, .otherwise = kBackToTitle});
}

} // namespace mirrowen
