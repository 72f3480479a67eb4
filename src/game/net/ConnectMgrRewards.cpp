// What the server pays out: attendance, quests, offerwalls, videos and the share event.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/main/MainConfig.h"
#include "game/net/ConnectMgr.h"
#include "game/net/Decode.h"
#include "game/net/Link.h"
#include "game/views/AdMgrView.h"
#include "game/views/PopAttendView.h"
#include "game/views/PopContestShopView.h"
#include "game/views/PopQuestView.h"
#include "game/views/Views.h"

namespace mirrowen {

using namespace net;

namespace {

// In the order of VideoNetwork and of VideoReward.
constexpr std::array<std::string_view, 3> kVideoNetworks{"unity", "admob", "vungle"};
// These strings are sent as call_type and compared with the call_type of the reply, so a changed
// spelling affects both directions.
constexpr std::array<std::string_view, 5> kVideoRewards{"rand_ruby", "rand_gold", "rand_feed", "rand_heart",
                                                        "rand_power"};

// The enum value is used as the index without a check, as in the overload below. A new network or
// reward therefore needs its string at the matching position.
std::string_view nameOf(VideoNetwork network)
{
    return kVideoNetworks[static_cast<std::size_t>(network)];
}

std::string_view nameOf(VideoReward kind)
{
    return kVideoRewards[static_cast<std::size_t>(kind)];
}

// However the attendance ends, the collection book is loaded next.
void checkCollection()
{
    AnimalMgr::getInstance().chkCollectData();
}

void applyAttendance(const Reply& reply)
{
    // Here evt_flag is compared as text, so any text other than "true" counts as no event.
    if (const auto& board = views().popAttend)
        board->init(reply["attend_cnt"].integer(), reply["attend_ruby"].amount(), reply["evt_flag"].text() == "true");
    takeRubies(reply);
    auto& data = DataMgr::getInstance();
    // The coupons are totals and replace the old counts, while user_upgold and user_upfeed are
    // gains. A user_a_g1 of 2 sets the count to 2; a user_upgold of 200 adds 200.
    data.free_a_g1 = reply["user_a_g1"].integer();
    data.free_a_g2 = reply["user_a_g2"].integer();
    data.free_a_r1 = reply["user_a_r1"].integer();
    data.incUserGold(reply["user_upgold"].amount(), true, true);
    data.incUserFeed(reply["user_upfeed"].amount(), true);
    updateFreeMark();
    checkCollection();
}

// A request takes one handler for a lost answer, so this joins the usual kStay with the step that
// loads the collection book. With kStay alone, the book would not be loaded after a loss.
void reportLostAttendance()
{
    kStay();
    checkCollection();
}

void applyQuestReward(const Reply& reply)
{
    takeRubies(reply);
    // The quest gets its new level before the popup runs actReward, so the popup meets the updated
    // quest. An unknown quest is skipped and the rest of the reward is still booked.
    if (const QuestPtr quest = QuestMgr::getInstance().getQuestData(reply["cate"].integer(), reply["type"].integer()))
        quest->setNowLv(reply["lv"].integer());
    if (const auto& popup = views().popQuest)
        popup->actReward();
    auto& data = DataMgr::getInstance();
    // The reply holds the total experience but incTownExp takes a gain, so the difference is
    // passed. A total of 1500 against 1420 on the device adds 80; an equal or lower total adds
    // nothing.
    if (const std::int64_t gained = reply["exp"].amount() - data.townExp(); gained > 0)
        data.incTownExp(gained);
    // Unlike exp, the feed and the gold here are gains and are added as they come.
    data.incUserFeed(reply["feed"].amount());
    data.incUserGold(reply["gold"].amount(), true, true);
}

// An error answer corrects the totals that it carries. Read like a success, it would zero the others.
void takeIfCarried(int& counter, Value total)
{
    if (total.isNumber())
        counter = total.integer();
}

void takeRubiesIfCarried(Value total)
{
    if (total.isNumber())
        DataMgr::getInstance().setUserRuby(total.amount(), true);
}

void applyOfferwall(const Reply& reply)
{
    takeRubies(reply);
    DataMgr::getInstance().free_a_r1 = reply["free_a_r1"].integer();
    DataMgr::getInstance().free_i_r1 = reply["free_i_r1"].integer();
    updateFreeMark();
}

// Each of the three totals is checked by itself, so an answer that carries just the rubies leaves
// both coupon counts as they were.
void refuseOfferwall(const Reply& reply)
{
    takeRubiesIfCarried(reply["ruby"]);
    takeIfCarried(DataMgr::getInstance().free_a_r1, reply["free_a_r1"]);
    takeIfCarried(DataMgr::getInstance().free_i_r1, reply["free_i_r1"]);
    updateFreeMark();
}

// Called after a ruby, gold or feed reward; power and hearts leave the delay untouched.
void delayNextVideo()
{
    if (const auto& ads = views().adMgr)
        ads->saveVideoDelay();
}

// The call_type of the reply selects the branch, and a kind that matches none changes nothing. The
// value granted serves the message alone, because rubies, power and hearts are then set from
// totals in the same reply.
void applyVideoReward(const Reply& reply)
{
    auto& data = DataMgr::getInstance();
    const std::string kind = reply["call_type"].text();
    const std::int64_t granted = reply["reward"].amount();
    const std::int64_t offered = reply["get_value"].amount();
    if (kind == nameOf(VideoReward::Ruby)) {
        showMessage("ad_reward_r", granted);
        takeRubies(reply);
        delayNextVideo();
    } else if (kind == nameOf(VideoReward::Gold)) {
        showMessage("ad_reward_g", offered);
        // Gold and feed have no total in the reply, so the offered amount is added. An offer of 50
        // shows 50 in the message and raises the gold by 50.
        data.incUserGold(offered, true, true);
        delayNextVideo();
    } else if (kind == nameOf(VideoReward::Feed)) {
        showMessage("ad_reward_f", offered);
        data.incUserFeed(offered, true);
        delayNextVideo();
    } else if (kind == nameOf(VideoReward::Power)) {
        showMessage("ad_reward_powerup", granted);
        // This is the new total and not the number won, so it is assigned and not added.
        data.powerup = reply["powerup"].integer();
        updatePowerup();
        if (const auto& shop = views().popContestShop)
            shop->updateTimer();
    } else if (kind == nameOf(VideoReward::Heart)) {
        showMessage("ad_reward_h", granted);
        data.setHeart(reply["heart"].amount());
    }
}

// No message is shown and no video delay is saved here. Each total is corrected separately, and
// one that is missing leaves its counter alone.
void refuseVideoReward(const Reply& reply)
{
    takeRubiesIfCarried(reply["ruby"]);
    if (reply["heart"].isNumber())
        DataMgr::getInstance().setHeart(reply["heart"].amount());
    if (reply["powerup"].isNumber()) {
        DataMgr::getInstance().powerup = reply["powerup"].integer();
        updatePowerup();
    }
}

// The message lists every amount, but only the rubies are applied.
void applyShareReward(const Reply& reply)
{
    showMessage("ret_share_evt", decode::rewardSummary(reply.result()));
    // real_ruby is the total after the reward and is kept apart from the amounts in the summary.
    DataMgr::getInstance().setUserRuby(reply["real_ruby"].amount(), true);
}

// Builds a handler for one refusal, so two refusals can differ in their message alone. The lambda
// keeps a view and not a copy, so the text must outlive the request; the string literals passed by
// chkShareEvt do.
Handler refuseShareReward(std::string_view message)
{
    return [message](const Reply& reply) {
        showMessage(message);
        takeRubiesIfCarried(reply["real_ruby"]);
    };
}

} // namespace

// Success, any other answer and a lost answer each end in checkCollection, so a new outcome
// handler must call it too.
void ConnectMgr::connAttend()
{
    link_->send({
        .flag = "attend",
        .onSuccess = applyAttendance,
        .otherwise = [](const Reply&) { checkCollection(); },
        .onLost = reportLostAttendance,
    });
}

// The questStr is read from QuestMgr at the call, so it holds the quest's state at that moment.
// The reply names the quest by cate and type, not by the questCate and questType sent here.
void ConnectMgr::saveQuestData(int category, int index, int claimedLv)
{
    link_->send({
        .flag = "save_quest",
        .keys = {{"questCate", category},
                 {"questType", index},
                 {"lv", claimedLv},
                 {"questStr", QuestMgr::getInstance().getSaveStr(category, index)}},
        .envelope = Envelope::Wallet,
        .onSuccess = applyQuestReward,
        .refusals = {{kRefused, kBackToTitle}},
    });
}

// This request shows no cover and sets no handler for a lost answer. The counts on the device then
// stay as they are.
void ConnectMgr::getUpRuby()
{
    link_->send({
        .flag = "upruby",
        .cover = Cover::None,
        .onSuccess = applyOfferwall,
        .otherwise = refuseOfferwall,
        .onLost = nullptr,
    });
}

void ConnectMgr::getVideoAdReward(VideoNetwork network, VideoReward kind, std::int64_t value)
{
    Fields keys{{"platform", MainConfig::PLATFORM}, {"video_type", nameOf(network)}, {"call_type", nameOf(kind)}};
    // applyVideoReward books gold and feed from the get_value of the reply, so the amount goes
    // along for these two. For the other kinds the value is ignored.
    if (kind == VideoReward::Gold || kind == VideoReward::Feed)
        keys.emplace_back("get_value", value);
    link_->send({
        .flag = "video_ad_reward",
        .keys = std::move(keys),
        .onSuccess = applyVideoReward,
        .otherwise = refuseVideoReward,
    });
}

// The two named refusals show a message and correct the rubies. Any other refusal corrects the
// rubies without a message.
void ConnectMgr::chkShareEvt()
{
    link_->send({
        .flag = "share_evt",
        .onSuccess = applyShareReward,
        .refusals = {{kNoEvent, refuseShareReward("no_event")}, {kEventTaken, refuseShareReward("once_event")}},
        .otherwise = [](const Reply& reply) { takeRubiesIfCarried(reply["real_ruby"]); },
        .onLost = nullptr,
    });
}

} // namespace mirrowen
