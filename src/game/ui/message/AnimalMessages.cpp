// Messages about selling and feeding animals, and about entering them for a walk or a contest.
#include "game/gameManager/AnimalMgr.h"
#include "game/main/Game.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopContest.h"
#include "game/ui/message/MessageCatalogue.h"
#include "game/views/AnimalAniView.h"

namespace mirrowen {

namespace {

using enum Message::Buttons;
using enum Message::Ok;

// Holds the table of messages on selling, feeding, walks and contests, with the functions that
// complete and carry them out. A `fill` function puts values such as level and price into the
// text, and a `then` function acts on the values that were kept while the message was open. An
// entry whose `then` reads values must therefore set keepsValues. The type of the first value
// depends on the key: an animal for selling and for ending a rest, a sprite for feeding.
std::string withLevelAndPrice(const TrText& text, const MessageValues& values)
{
    // The caller must pass an AnimalPtr that isn't null, because std::get asks for exactly this
    // type and the level is read at once.
    const int level = std::get<AnimalPtr>(values.first)->lv();
    // The texts number their places, {0} for the level and {1} for the price, so a language may
    // leave one out, as the English text does with the level.
    return text.format(level, AnimalMgr::getSellAnimalPrice(level));
}

std::string withFeedPlan(const TrText& text, const MessageValues& values)
{
    // The sprite is used without a test, so it must exist when the message is opened.
    const AnimalPtr animal = std::get<AnimalMgr::Sprite>(values.first)->getAnimalData();
    const std::string name = AnimalMgr::getInstance().getAnimalResource(animal->code)->name();
    // The places in this text have no numbers, so the order counts: name, present level, planned
    // level. An animal at level 4 with a plan up to 10 reads "Lv.4 > Lv.10" after its name.
    return text.format(name, animal->lv(), std::get<FeedPlan>(values.second).lv);
}

std::string withRestPrice(const TrText& text, const MessageValues& values)
{
    // endRest reads the same value again, so the price shown is also the price passed on.
    return text.format(numberOf(values.second));
}

void sellAnimal(Game&, const MessageValues& kept)
{
    // Sells the animal that the question was about, whatever the popup has selected by now.
    ConnectMgr::getInstance().sellAnimal(*std::get<AnimalPtr>(kept.first));
}

// Passes on the sprite alone. The FeedPlan kept beside it served only the text, so the feeding
// doesn't take its target level from there.
void feedToEvolution(Game&, const MessageValues& kept)
{
    // The cage may have been left while the message was open.
    if (const auto& sprite = std::get<AnimalMgr::Sprite>(kept.first))
        AnimalMgr::getInstance().eatFeedToEvol(sprite);
}

void endRest(Game& game, const MessageValues& kept)
{
    // The contest popup gets both the animal and the price, and ends the rest itself.
    game.getCustomPopup<PopContest>().removeLimitContest(std::get<AnimalPtr>(kept.first), numberOf(kept.second));
}

// clang-format off
constexpr Message kMessages[] = {
    // Selling. "sell_animal" takes the animal.
    {.key = "sell_animal",
     .text = {"선택된 동물(Lv. {0})을 <font color='#ff9900'>{1} 골드에</font> 분양 보낼까요?",
              "Do you want to sell the selected animal to <font color='#ff9900'>{1} gold</font>?",
              "選択された動物(Lv. {0})を <font color='#ff9900'>{1} ゴールドで</font> 分譲に送りますか?"},
     .fill = withLevelAndPrice,
     .buttons = OkCancel,
     .keepsValues = true,
     .then = sellAnimal},
    {.key = "sell_animal_last",
     .text = {"더이상 동물을 분양 보낼 수 없어요.",
              "We can't sell any more animals anymore.",
              "これ以上動物を分譲送ることができません。"}},
    {.key = "sell_animal_fav",
     .text = {"판매할 수 없는 동물입니다.",
              "It's an animal that can't sell.",
              "販売できない動物です。"}},

    // Feeding. "feed_to_evol" takes the sprite and its feeding plan.
    {.key = "feed_to_evol",
     .text = {"{} Lv.{} > Lv.{}\n진화 가능한 레벨까지 먹이를 최대로 줄까요?",
              "{} Lv.{} > Lv.{}\nWill you maximize feeding to evolvable levels?",
              "{} Lv.{} > Lv.{}\n進化可能なレベルまで餌を最大にするのですか？"},
     .fill = withFeedPlan,
     .buttons = OkCancel,
     .keepsValues = true,
     .ok = ClickAndClose,
     .then = feedToEvolution},
    {.key = "feed_to_evol_failed",
     .text = {"먹이가 부족하거나 이미 최대레벨입니다.",
              "The number of feeds is insufficient or is already at the maximum level.",
              "餌の数が不足したり、すでに最大レベルです。"}},

    // Walks and contests. "contest_remove_limit" takes the resting animal and the price.
    {.key = "contest_select_animal",
     .text = {"대회에 참가할 동물을 선택해주세요.",
              "Select your contest animal.",
              "大会に参加する動物を選んでください。"}},
    {.key = "contest_limit_time",
     .text = {"제한 시간이 지나야\n대회에 참가할 수 있습니다.\n루비를 쓰면 바로 참가할 수 있어요.",
              "Time limit has to pass in order to participate in contest. If you use ruby, you can participate immediately.",
              "制限時間が過ぎるまで\n大会に参加できません。\nルビーを使うとすぐに参加できます。"}},
    {.key = "park_limit_time",
     .text = {"제한 시간이 지나야\n산책을 할 수 있습니다.\n루비를 쓰면 바로 산책할 수 있어요.",
              "To walk for animals, the time limit has passed. You can take a walk immediately using ruby.",
              "制限時間が過ぎるまで\n散歩に行けません。\nルビーを使うとすぐに散歩できます。"}},
    {.key = "contest_remove_limit",
     .text = {"<font color='#ff1100'>{} 루비</font>로 동물을\n지금 바로 준비시킬까요?",
              "Do you want to make an animal available now with <font color='#ff1100'>{}RUBY</font>?",
              "<font color='#ff1100'>{} ルビー</font>で動物を\n今すぐ参加できるようにしますか？"},
     .fill = withRestPrice,
     .buttons = OkCancel,
     .sound = Message::Sound::None,
     .keepsValues = true,
     .ok = ClickAndClose,
     .then = endRest},
};
// clang-format on

} // namespace

std::span<const Message> animalMessages()
{
    // Like the other tables, this one is static, so the span may be kept. An entry without a
    // `then`, such as sell_animal_last, only informs the player.
    return kMessages;
}

} // namespace mirrowen
