// Messages about the link to the server and about the player's account.
#include "game/main/Game.h"
#include "game/net/ConnectMgr.h"
#include "game/ui/PopMsg.h"
#include "game/ui/PopSetup.h"
#include "game/ui/message/MessageCatalogue.h"
#include "platform/Desktop.h"
#include "platform/Device.h"

namespace mirrowen {

namespace {

using enum Message::Buttons;
using enum Message::Ok;

// Keeps the messages about the connection and the account in one constant table, which
// accountMessages hands out as a span. An entry joins a key to its Korean, English and Japanese
// text and, where needed, to its buttons, the behaviour of OK and a function to run. Those
// functions stand before the table and pass the work on to ConnectMgr, PopSetup, Game or the
// desktop. None of them reads the message's values, so no entry here keeps any. This text is
// shared by two entries, which differ in whether OK leaves the box open.
constexpr TrText kWeakSignal{"네트워크 접속이 원할하지 않습니다.\n잠시후에 다시 실행해주세요.",
                             "Network signal is weak. Please restart later.",
                             "ネットワーク接続がよくありません.\n後でもう一度お試しください"};

void backToTitle(Game& game, const MessageValues&)
{
    // Used when synchronizing fails: the box closes and the player starts over from the intro.
    game.gotoIntro();
}

// In this order: closing the box while the request is still unsent would offer it again.
void resave(Game&, const MessageValues&)
{
    ConnectMgr::getInstance().resave();
    PopMsg::getInstance().destroy();
}

void quit(Game&, const MessageValues&)
{
    // The box is set to stay open, so OK does not bring back a game whose user data is in error.
    device().desktop.quit();
}

void openStore(Game&, const MessageValues&)
{
    // The message stays open here as well, so a player who returns from the store without updating
    // still has it in front of them.
    ConnectMgr::getInstance().linkMarket();
}

void logOut(Game& game, const MessageValues&)
{
    // PopSetup carries out the logout, so this depends on that popup being available from the
    // game.
    game.getCustomPopup<PopSetup>().actLogout();
}

void askAgainToReset(Game&, const MessageValues&)
{
    // The second question goes into the same PopMsg instance as the first. The first has to be
    // closed before this runs, since closing it afterwards would take the new question away.
    PopMsg::getInstance().init("confirm_reset2");
}

void reset(Game& game, const MessageValues&)
{
    // Reached only through confirm_reset2, so the player has agreed twice by now: confirm_reset1
    // leads to the second question and deletes nothing.
    game.getCustomPopup<PopSetup>().actReset();
}

void getTransferCode(Game&, const MessageValues&)
{
    ConnectMgr::getInstance().getDataCode();
}

// clang-format off
constexpr Message kMessages[] = {
    // The link
    {.key = "network_err_continue",
     .text = kWeakSignal},
    {.key = "network_err_exit",
     .text = kWeakSignal,
     .ok = StayOpen},
    {.key = "network_err_intro",
     .text = {"데이터 동기화에 오류가 발생했습니다.\n잠시후에 다시 실행해주세요.",
              "An error has occurred while synchronizing the data. Please restart later.",
              "データ同期化エラーが発生しました.\n後でもう一度お試しください"},
     .ok = ClickAndClose,
     .then = backToTitle},
    {.key = "conn_resave",
     .text = {"네트워크 접속이 원활하지 않습니다.\nOK를 눌러 다시 저장해주세요.",
              "Network signal is weak.\n Press OK to save again.",
              "ネットワーク接続がよくありません。\nOKを押してもう一度保存してください。"},
     .ok = StayOpen,
     .then = resave},
    {.key = "err_custno_exit",
     .text = {"유저 데이터에 오류가 있습니다.\n 게임을 다시 실행해주세요.",
              "There is an error in user data.\n Please restrat the game.",
              "ユーザーデータにエラーがあります.\n ゲームを実行し直してください."},
     .ok = StayOpen,
     .then = quit},
    {.key = "ver_err",
     .text = {"새로운 버전으로 업데이트가 필요합니다.\n\"OK\"를 눌러서 확인해보세요.",
              "You need to upgrade your app. Press OK to check out.",
              "新しいバージョンにアップデートが必要です.\n OKを押して確認してみてください."},
     .ok = StayOpen,
     .then = openStore},

    // The account
    {.key = "confirm_logout",
     .text = {"로그아웃을 할까요?\n로그아웃시 일부 데이터가 저장이 안될 수 있습니다.",
              "Do you want to logout? If you logout, some data may not be saved.",
              "ログアウトしますか？ログアウトの際. 一部データが保存されない可能性があります."},
     .buttons = OkCancel,
     .ok = ClickAndClose,
     .then = logOut},
    {.key = "confirm_reset1",
     .text = {"초기화를 시작할까요?\n<font color='#ff9900'>초기화하면 골드, 먹이, 동물, 아이템 등 모든 진행 상황이 완전히 삭제됩니다.</font>",
              "Do you want to start initialization?\n<font color='#ff9900'>If you initialize, every progress of game such as gold, pet food, animal and item will be totally deleted.</font>",
              "初期化を始めますか？\n<font color='#ff9900'>初期化すると、ゴールド、餌、動物、アイテムなどすべての進行状況が完全に削除されます。</font>"},
     .buttons = OkCancel,
     .ok = ClickAndClose,
     .then = askAgainToReset},
    {.key = "confirm_reset2",
     .text = {"정말로 초기화할까요?\n<font color='#ff9900'>초기화된 데이터는\n복구할 수 없습니다.</font>",
              "Do you really want to initialize?\n<font color='#ff9900'>You can't recover initialized data.</font>",
              "本当に初期化しますか？\n<font color='#ff9900'>初期化したデータは復旧できません。</font>"},
     .buttons = OkCancel,
     .ok = ClickAndClose,
     .then = reset},
    {.key = "confirm_data_transper1",
     .text = {"데이터 이전 코드를 받을까요?\n<font color='#ff9900'>받은 코드를 입력하면 다른 기기로\n게임 데이터를 옮길 수 있습니다.</font>",
              "Do you want to get data relocation code?\n<font color='#ff9900'>If you type in obtained code, you can relocate game data to other device.</font>",
              "データ引き継ぎコードを取得しますか？\n<font color='#ff9900'>取得したコードを入力すると、別の端末に\nゲームデータを引き継げます。</font>"},
     .buttons = OkCancel,
     .ok = ClickAndClose,
     .then = getTransferCode},
    {.key = "err_data_code",
     .text = {"사용이 불가능한 코드입니다.",
              "Unavailable code",
              "使用不可能なコードです."}},
};
// clang-format on

} // namespace

std::span<const Message> accountMessages()
{
    // The table has static storage, so the span stays valid for the whole run. Entries leave out
    // the fields whose defaults suit them; err_data_code sets just its key and text.
    return kMessages;
}

} // namespace mirrowen
