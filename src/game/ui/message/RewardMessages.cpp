// Messages that offer or report a reward, and the server's notices and gifts.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/main/Const.h"
#include "game/manager/AdMgr.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"
#include "game/ui/message/MessageCatalogue.h"

namespace mirrowen {

namespace {

using enum Message::Buttons;
using enum Message::Ok;

// Heading of both ret_park_msg and ret_share_evt. The amounts are added below it, so it holds no
// placeholder.
constexpr TrText kRewardHeader{"보상 획득!", "Reward acquisition!", "補償ゲット!"};

// Builds the heading plus one coloured line for each amount above zero, in the order of the table
// below. With 500 gold, 3 rubies and nothing else, the English text is "Reward acquisition!", then
// "500 Gold", then "3 Ruby". If no amount is above zero, the heading stands alone.
std::string withRewardLines(const TrText& text, const MessageValues& values)
{
    // The unit begins with a space because the format string sets it directly behind the amount.
    struct Line {
        std::int64_t amount;
        std::string_view colour;
        TrText unit;
    };
    // std::get throws std::bad_variant_access if the caller passed anything but a RewardSummary.
    const auto& reward = std::get<RewardSummary>(values.first);
    const Line lines[] = {
        {reward.gold, Const::COLOR_GOLD, {" 골드", " Gold", " ゴールド"}},
        {reward.feed, Const::COLOR_FEED, {" 사료", " Feed", " 飼料"}},
        {reward.exp, Const::COLOR_EXP, {" 경험치", " EXP", " 経験"}},
        {reward.ruby, Const::COLOR_RUBY, {" 루비", " Ruby", " ルビー"}},
        {reward.p, Const::COLOR_POWER, {" 파워업", " Power up", " パワーアップ"}},
        {reward.a1, Const::COLOR_COUPON, {" 동물 일반쿠폰", " animal coupon", " 動物一般クーポン"}},
        {reward.a2, Const::COLOR_COUPON, {" 동물 고급쿠폰", " animal premium coupon", " 動物高級クーポン"}},
        {reward.i1, Const::COLOR_COUPON, {" 아이템 일반쿠폰", " item coupon", " アイテム一般クーポン"}},
        {reward.i2, Const::COLOR_COUPON, {" 아이템 고급쿠폰", " item premium coupon", " アイテム高級クーポン"}},
    };

    // The line break goes in front of each added line, so the text doesn't end in an empty one.
    std::string summary = text.str();
    for (const auto& [amount, colour, unit] : lines)
        if (amount > 0)
            summary += fmt::format("\n<font color='{}'>{}{}</font>", colour, amount, unit.str());
    return summary;
}

// The whole text comes from the caller, so the entries that use this leave out their own. It isn't
// run through format, which means that braces in it are shown as they stand.
std::string serverText(const TrText&, const MessageValues& values)
{
    // A copy, since textOf gives a const reference and the carriage returns have to go: "a\r\nb"
    // becomes "a\nb".
    std::string received = textOf(values.first);
    std::erase(received, '\r');
    return received;
}

// The kind is a template argument because Message::then is a plain function pointer and can't
// carry a captured value. Ruby and Heart use this one: their texts name a range of 1 to 10, so
// there is no exact amount to send.
template <VideoReward kind>
void watchVideo(Game&, const MessageValues&)
{
    AdMgr::getInstance().showVideoAd(kind);
}

// For Gold and Feed, whose questions name an exact amount. The number that withNumber put into the
// text is the one sent on, so 300 in the question is 300 here. The entries must set keepsValues
// for this, and numberOf throws if the value is no number.
template <VideoReward kind>
void watchVideoForAmount(Game&, const MessageValues& kept)
{
    AdMgr::getInstance().showVideoAd(kind, numberOf(kept.first));
}

// The waiting messages stay behind until the gift has been revealed.
void acceptGift(GiftKind kind, bool hasRoom, std::string_view noRoomKey)
{
    // The gift entries are StayOpen, so their box is closed here. This comes before init, because
    // the slot message uses the same PopMsg.
    PopMsg::getInstance().destroy(false);
    if (hasRoom)
        ConnectMgr::getInstance().drawSpItem(kind);
    else
        PopMsg::getInstance().init(noRoomKey);
}

// Room is checked before anything is drawn. Without it the player gets the slot message from
// ShopMessages.cpp, whose OK can lead on to extending the slots.
void acceptAnimal(Game&, const MessageValues&)
{
    // Strictly less, because the gift needs a free slot: with 20 slots, 19 animals leave room and
    // 20 don't.
    const bool hasRoom = AnimalMgr::getInstance().getAnimalNum() < DataMgr::getInstance().getMaxAnimalSlotCnt();
    acceptGift(GiftKind::Animal, hasRoom, "not_enough_slot_animal");
}

// Items are counted against their own slots, so this can have room while acceptAnimal has none,
// and the other way round.
void acceptItem(Game&, const MessageValues&)
{
    const bool hasRoom = ItemMgr::getInstance().getItemDataNum() < DataMgr::getInstance().getMaxItemSlotCnt();
    acceptGift(GiftKind::Item, hasRoom, "not_enough_slot_item");
}

// clang-format off
constexpr Message kMessages[] = {
    // Walks and the share event. The value is a RewardSummary.
    {.key = "ret_park_msg",
     .text = kRewardHeader,
     .fill = withRewardLines,
     .sound = Message::Sound::Reward},
    {.key = "ret_share_evt",
     .text = kRewardHeader,
     .fill = withRewardLines,
     .sound = Message::Sound::Reward},
    {.key = "no_event",
     .text = {"이벤트 기간이 아닙니다.",
              "There is no event period.",
              "イベント期間ではありません。"}},
    {.key = "once_event",
     .text = {"이벤트 보상은 하루에 한 번만\n받을 수 있습니다.",
              "Event compensation can be received only once a day.",
              "イベント報酬は1日1回だけ\n受け取れます。"}},

    // Offers of a video. Each stays open until the outcome takes its place.
    {.key = "ready_video_r",
     .text = {"이벤트!\n동영상 광고를 보면\n<font color='#ff1100'>루비 1~10개</font>를 받을 수 있어요.\n지금 볼까요?",
              "EVENT!\nIf you watch this video ad, you can get <font color='#ff1100'>1~10 rubies.</font>\nDo you want to watch it now?",
              "イベント!\n動画広告を見ると\n<font color='#ff1100'>ルビー1～10個</font>がもらえます。\n今すぐ見ますか？"},
     .buttons = OkCancel,
     .ok = StayOpen,
     .then = watchVideo<VideoReward::Ruby>},
    {.key = "ready_video_g",
     .text = {"이벤트!\n동영상 광고를 보면\n<font color='#ff9900'>{} 골드</font>를 받을 수 있어요.\n지금 볼까요?",
              "EVENT!\nIf you watch this video ad, you can get <font color='#ff9900'>{} golds.</font>\nDo you want to watch it now?",
              "イベント!\n動画広告を見ると\n<font color='#ff9900'>{} ゴールド</font>がもらえます。\n今すぐ見ますか？"},
     .fill = withNumber,
     .buttons = OkCancel,
     .keepsValues = true,
     .ok = StayOpen,
     .then = watchVideoForAmount<VideoReward::Gold>},
    {.key = "ready_video_f",
     .text = {"이벤트!\n동영상 광고를 보면\n<font color='#009900'>먹이 {}개</font>를 받을 수 있어요.\n지금 볼까요?",
              "EVENT!\nIf you watch this video ad, you can get <font color='#009900'>{} feeds.</font>\nDo you want to watch it now?",
              "イベント!\n動画広告を見ると\n<font color='#009900'>餌{}個</font>がもらえます。\n今すぐ見ますか？"},
     .fill = withNumber,
     .buttons = OkCancel,
     .keepsValues = true,
     .ok = StayOpen,
     .then = watchVideoForAmount<VideoReward::Feed>},
    {.key = "ready_video_h",
     .text = {"이벤트!\n동영상 광고를 보면\n<font color='#ff1100'>하트 1~10개</font>를 받을 수 있어요.\n지금 볼까요?",
              "EVENT!\nIf you watch this video ad, you can get <font color='#ff1100'>1~10 hearts.</font>\nDo you want to watch it now?",
              "イベント!\n動画広告を見ると\n<font color='#ff1100'>ハート1～10個</font>がもらえます。\n今すぐ見ますか？"},
     .buttons = OkCancel,
     .ok = StayOpen,
     .then = watchVideo<VideoReward::Heart>},

    // Their outcomes
    {.key = "ad_reward_r",
     .text = {"<font color='#ff1100'>{} 루비</font>를 받았습니다.",
              "<font color='#ff1100'>{} Ruby</font> was rewarded.",
              "<font color='#ff1100'>{} ルビー</font>を獲得しました。"},
     .fill = withNumber},
    {.key = "ad_reward_g",
     .text = {"<font color='#ff9900'>{} 골드</font>를 받았습니다.",
              "<font color='#ff9900'>{} Gold</font> was rewarded.",
              "<font color='#ff9900'>{} ゴールド</font>を獲得しました。"},
     .fill = withNumber},
    {.key = "ad_reward_f",
     .text = {"<font color='#009900'>먹이 {}개</font>를 받았습니다.",
              "<font color='#009900'>{} Feed</font> was rewarded.",
              "<font color='#009900'>餌{}個</font>を獲得しました。"},
     .fill = withNumber},
    {.key = "ad_reward_h",
     .text = {"<font color='#ff1100'>하트 {}개</font>를 받았습니다.",
              "<font color='#ff1100'>{} Heart</font> was rewarded.",
              "<font color='#ff1100'>ハート{}個</font>を獲得しました。"},
     .fill = withNumber},
    {.key = "ad_reward_powerup",
     .text = {"{}개의 파워업 아이템을 받았습니다.",
              "{} Power Up Item was rewarded.",
              "{}個のパワーアップアイテムを\n獲得しました。"},
     .fill = withNumber},
    {.key = "ad_reward_fail",
     .text = {"동영상 광고를 끝까지 봐야\n보상을 받을 수 있습니다.",
              "You have to watch the video ad until the end to get reward.",
              "報酬を受け取るには、\n動画広告を最後まで見てください。"}},

    // From the server: each takes the notice's text and its data.
    {.key = "notice",
     .fill = serverText,
     .buttons = CancelWithData,
     .ok = ClickAndClose},
    {.key = "sp_anim_1",
     .fill = serverText,
     .buttons = OkCancel,
     .ok = StayOpen,
     .then = acceptAnimal},
    {.key = "sp_item_1",
     .fill = serverText,
     .buttons = OkCancel,
     .ok = StayOpen,
     .then = acceptItem},
};
// clang-format on

} // namespace

// Entries are found by key alone, so a key here must not occur in another topic's table.
std::span<const Message> rewardMessages()
{
    return kMessages;
}

} // namespace mirrowen
