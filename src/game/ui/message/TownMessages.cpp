// Messages about the town's buildings, and about other players' towns.
#include "game/gameManager/FriMgr.h"
#include "game/gameManager/TownData.h"
#include "game/main/Game.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopTownInfo.h"
#include "game/ui/message/MessageCatalogue.h"

namespace mirrowen {

namespace {

using enum Message::Buttons;
using enum Message::Ok;

// The value of buy_townobj is just the description that withText shows. Nothing in it says which
// building is meant, so PopTownInfo has to know that when OK is pressed.
void buyBuilding(Game& game, const MessageValues&)
{
    game.getCustomPopup<PopTownInfo>().buyTownObj();
}

// Works like buyBuilding: the description isn't used again, and PopTownInfo has to know the
// building.
void upgradeBuilding(Game& game, const MessageValues&)
{
    game.getCustomPopup<PopTownInfo>().upgTownObj();
}

// First step after sell_farm. Level 1 goes straight to sell_farm2, while level 2 goes to
// sell_farm1_1 and from there to sell_farm2, so an upgraded cage takes one more OK. The kept value
// must be a TownPtr that is not null.
void warnOfRemoval(Game&, const MessageValues& kept)
{
    const bool upgraded = std::get<TownPtr>(kept.first)->lv() > 1;
    // The cage isn't passed along. Neither of these entries sets keepsValues, and removeCage
    // relies on the one that sell_farm kept still being there.
    PopMsg::getInstance().init(upgraded ? "sell_farm1_1" : "sell_farm2");
}

// Middle step, for upgraded cages only. It too opens the next question without a value and leaves
// the kept cage as it is.
void askToRemove(Game&, const MessageValues&)
{
    PopMsg::getInstance().init("sell_farm2");
}

// End of the chain. sell_farm2 is opened without values, so it has to be reached by way of
// sell_farm; std::get throws std::bad_variant_access if the kept value is no TownPtr.
void removeCage(Game&, const MessageValues& kept)
{
    ConnectMgr::getInstance().sellFarm(*std::get<TownPtr>(kept.first));
}

// The message holds no player. FriMgr is asked at the moment of OK, so the like goes to whomever
// it names then.
void like(Game&, const MessageValues&)
{
    ConnectMgr::getInstance().addLikeData(FriMgr::getInstance().custno());
}

// Counterpart for remove_fav, with the player read from FriMgr in the same way.
void unlike(Game&, const MessageValues&)
{
    ConnectMgr::getInstance().removeLikeData(FriMgr::getInstance().custno());
}

// clang-format off
constexpr Message kMessages[] = {
    // Building. The value describes what is bought.
    {.key = "buy_townobj",
     .text = {"마을 건물을 구매할까요?\n{}",
              "Do you want to buy a town building?\n{}",
              "村の建物を購入しますか？\n{}"},
     .fill = withText,
     .buttons = OkCancel,
     .then = buyBuilding},
    {.key = "upg_townobj",
     .text = {"마을 건물을 업그레이드할까요?\n{}",
              "Do you want to upgrade the town building?\n{}",
              "村の建物をアップグレードしますか？\n{}"},
     .fill = withText,
     .buttons = OkCancel,
     .then = upgradeBuilding},

    // Removing a cage. "sell_farm" takes the cage and keeps it for the end of its chain.
    {.key = "sell_animal_farm",
     .text = {"동물이 남아 있는 우리는\n철거할 수 없습니다.",
              "We can not dismantle the animal remains.",
              "動物が残っているケージは\n撤去できません。"}},
    {.key = "sell_last_farm",
     .text = {"마지막 동물 우리는\n철거할 수 없습니다.",
              "The last animal cage can not be removed.",
              "最後のケージは撤去できません。"}},
    {.key = "sell_farm",
     .text = {"우리를 철거할까요?\n철거하면 <font color='#ff0000'>Lv. 1 빈터</font>가 되며\n복구할 수 없습니다.",
              "Do you want to remove the cage?\nWhen the cage is demolished, the <font color='#ff0000'>a vacant lot Lv. 1 </font>and can not be recovered.",
              "ケージを撤去しますか？\n撤去すると<font color='#ff0000'>Lv. 1の空き地</font>になり、\n元に戻せません。"},
     .buttons = OkCancel,
     .keepsValues = true,
     .then = warnOfRemoval},
    {.key = "sell_farm1_1",
     .text = {"<font color='#ff0000'>레벨 2 이상의 우리</font>입니다.\n철거 후에는 복구할 수 없으니\n다시 한번 확인해주세요.",
              "<font color='#ff0000'>A cage above level 2</font>.\nUnable to recover after removing the cage, please check again.",
              "<font color='#ff0000'>レベル2以上のケージ</font>です。\n撤去すると元に戻せません。\nもう一度ご確認ください。"},
     .buttons = OkCancel,
     .sound = Message::Sound::Alarm,
     .then = askToRemove},
    {.key = "sell_farm2",
     .text = {"정말로 우리를 철거할까요?\n복구할 수 없습니다.",
              "Do you really want to remove the cage?\nCan not be recovered.",
              "本当にケージを撤去でしょうか？\n再び復旧できません。"},
     .buttons = OkCancel,
     .then = removeCage},

    // Other players
    {.key = "add_fav",
     .text = {"'좋아요'를 누르면 즐겨찾기에 등록되고, 다시 누르면 해제됩니다.\n지금 등록할까요?",
              "Clicking 'LIKE' registers it in the favorites list and releasing it by pressing it again. Do you want to register now?",
              "「いいね」を押すとお気に入りに登録され、\nもう一度押すと解除されます。\n今すぐ登録しますか？"},
     .buttons = OkCancel,
     .sound = Message::Sound::None,
     .then = like},
    {.key = "remove_fav",
     .text = {"'좋아요'를 취소할까요?",
              "Do you want to cancel 'LIKE'",
              "「いいね」を取り消しますか？"},
     .buttons = OkCancel,
     .sound = Message::Sound::None,
     .then = unlike},
    {.key = "add_fav_err",
     .text = {"더 이상 '좋아요'를 누를 수 없습니다.\n즐겨찾기 목록을 정리해주세요.",
              "You can no longer press 'LIKE'. Please organize your favorite list.",
              "これ以上「いいね」を押せません。\nお気に入りリストを整理してください。"}},
    {.key = "err_none_id",
     .text = {"찾고 싶은 유저의 ID를 입력하고\n버튼을 눌러주세요.",
              "Enter the ID of the user you want to find and press the button.",
              "探したいユーザーのIDを入力して、\nボタンを押してください。"},
     .sound = Message::Sound::None},
    {.key = "err_find_id",
     .text = {"유저를 찾을 수 없습니다.\nID를 정확히 입력해주세요.",
              "User not found. Please enter your ID correctly.",
              "ユーザーが見つかりません。\nIDを正しく入力してください。"},
     .sound = Message::Sound::None},
    {.key = "err_fri_user",
     .text = {"친구 마을을 방문할 수 없습니다.",
              "Can not visit friend town",
              "友だちの村を訪問できません。"},
     .sound = Message::Sound::None},
};
// clang-format on

} // namespace

// Entries name their fields in the order in which Message declares them, as C++ demands of
// designated initializers. A field left out takes its default from there: add_fav_err names no
// buttons and so has just OK.
std::span<const Message> townMessages()
{
    return kMessages;
}

} // namespace mirrowen
