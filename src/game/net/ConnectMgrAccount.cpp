// From the version check into the town, and everything that creates, renames, moves or closes an account.
#include "game/gameManager/AnimalMgr.h"
#include "game/gameManager/BoardMgr.h"
#include "game/gameManager/DataMgr.h"
#include "game/gameManager/FeedMgr.h"
#include "game/gameManager/FreeMgr.h"
#include "game/gameManager/ItemMgr.h"
#include "game/gameManager/QuestMgr.h"
#include "game/gameManager/SaveMgr.h"
#include "game/gameManager/TownMgr.h"
#include "game/main/MainConfig.h"
#include "game/net/ConnectMgr.h"
#include "game/net/Decode.h"
#include "game/net/Hosts.h"
#include "game/net/Link.h"
#include "game/views/AdMgrView.h"
#include "game/views/HouseAdMgrView.h"
#include "game/views/IntroView.h"
#include "game/views/PopDataCodeView.h"
#include "game/views/PopSetupView.h"
#include "game/views/Views.h"
#include "platform/Desktop.h"
#include "platform/Device.h"

#include <fmt/core.h>

#include <cstdio>

namespace mirrowen {

using namespace net;

namespace {

constexpr std::string_view kGameInfo = "gameinfo";
constexpr std::string_view kContinueGameInfo = "continue_user_db_gameinfo";

// "KR" of "ko_KR" or "ko-KR".
std::string deviceRegion()
{
    const std::string locale = device().desktop.localeName();
    const auto separator = locale.find_last_of("_-");
    return separator == std::string::npos ? std::string() : locale.substr(separator + 1);
}

void configureAdvertising(const Reply& reply)
{
    if (const auto& banner = views().houseAdMgr) {
        banner->init(reply["housead_list"].rows(decode::houseAd), reply["housead_path"].text(),
                     reply["housead_time"].integer(), reply["housealert_prob"].real());
    }
    if (const auto& ads = views().adMgr)
        ads->init(decode::adSettings(reply.result()));
}

// A success that names no account is none.
Handler withCustno(Message failure, std::function<void(const std::string& custno, const Reply&)> handler)
{
    return [failure, handler = std::move(handler)](const Reply& reply) {
        const std::string custno = reply["custno"].text();
        if (custno.empty())
            failure();
        else
            handler(custno, reply);
    };
}

void storeCustno(std::string_view custno)
{
    SaveMgr::getInstance().setCustno(custno);
    SaveMgr::getInstance().saveCustnoLocal();
}

std::vector<BoardMgr::ContestPoint> contestPoints(Value list)
{
    std::vector<BoardMgr::ContestPoint> points;
    for (const Value& row : list.items()) {
        const auto contest = decode::contestType(row["contest_type"]);
        if (contest && row["contest_type"].isNumber())
            points.push_back({*contest, row["total"].integer()});
    }
    return points;
}

// The clock comes before all that reads it, the town's level before its plots, and items before those who wear them.
void loadModel(std::string_view flag, const Reply& reply)
{
    auto& board = BoardMgr::getInstance();
    board.setSvrTime(reply["svrtime"].amount());
    DataMgr::getInstance().setUserInfo(flag, decode::userInfo(reply["user_info"]));
    FreeMgr::getInstance().setFreeInfo(decode::freeInfo(reply["free_info"]));
    QuestMgr::getInstance().initData(decode::questInfo(reply["quest_info"]));
    board.initMyTotalPoint(contestPoints(reply["contest_point"]));
    TownMgr::getInstance().initTownData(reply["town_list"].rows(decode::plot));
    ItemMgr::getInstance().initItemData(reply["item_list"].rows(decode::item));
    AnimalMgr::getInstance().initMyAnimalData(reply["animal_list"].rows(decode::listedAnimal));
    board.initFavList(decode::rankList(reply["fav_list"]));
    board.setNoticeData(reply["notice"].rows(decode::notice));
}

void enterGame(std::string_view flag, const std::string& custno, const Reply& reply)
{
    // Without these two there is no game to enter, and the local files would be overwritten with zeros.
    if (!reply["user_info"].isObject() || !reply["town_list"].isList()) {
        kCannotStart();
        return;
    }
    if (reply["user_info"]["reset_flag"].text() == "Y") {
        SaveMgr::getInstance().resetAllLocal();
        FeedMgr::getInstance().reset(); // they are in memory too, if the account was played earlier in this run
    }
    // A number stored any sooner would make the next start a plain load, which finds no gold or feed on the device.
    if (flag == kContinueGameInfo)
        storeCustno(custno);
    loadModel(flag, reply);
    SaveMgr::getInstance().forgetAccountFiles(); // from here on the loads read the files again
    if (const auto& intro = views().intro) {
        showCover(); // until the title screen has opened the town
        intro->chkAndGoGame();
    }
}

Action gameInfo(std::string_view flag, const std::string& custno)
{
    return {
        .flag = flag,
        .keys = {{"custno", custno}, {"platform", MainConfig::PLATFORM}, {"ver", MainConfig::GAME_VERSION}},
        .envelope = Envelope::Bare,
        .onSuccess = [flag, custno](const Reply& reply) { enterGame(flag, custno, reply); },
        .refusals = {{kRefused, wipeAccount}},
        .otherwise = kCannotStart,
        .onLost = kCannotStart,
    };
}

void applyProfile(const Reply& reply)
{
    SaveMgr::getInstance().setNick(reply["nick"].text());
    DataMgr::getInstance().userThumb = reply["user_thumb"].text();
}

void restoreProfile()
{
    if (const auto& setup = views().popSetup)
        setup->restoreProfile();
}

void reportLostProfile()
{
    restoreProfile();
    kStay();
}

void afterLogout(const Reply&)
{
    if (const auto& setup = views().popSetup)
        setup->afterLogout();
}

void afterReset(const Reply&)
{
    if (const auto& setup = views().popSetup)
        setup->afterReset();
}

void showDataCode(const Reply& reply)
{
    if (const auto& popup = views().popDataCode)
        popup->init(PopDataCodeView::Mode::GetCode, reply["data_code"].text());
}

} // namespace

void ConnectMgr::chkVersion()
{
    const Fields info{{"gid", MainConfig::GAME_ID},
                      {"flag", "verchk"},
                      {"platform", MainConfig::PLATFORM},
                      {"pub", MainConfig::GAME_PUB}};
    const Fields value{{"adid", MainConfig::AD_ID},
                       {"lang", langCode(MainConfig::LANG)},
                       {"country", deviceRegion()},
                       {"ver", MainConfig::GAME_VERSION}};
    link_->send(formPost(hosts().versionUrl(MainConfig::PLATFORM), {{"info", info}, {"value", value}}),
                {.otherwise = [this](const Reply& reply) { applyVersion(reply); }, .onLost = kCannotStart});
}

void ConnectMgr::applyVersion(const Reply& reply)
{
    moreGamesLink_ = reply["link_more_android"].text();
    const std::string newest = reply["version"].text();
    if (MainConfig::GAME_VERSION < MainConfig::getVersionNum(newest)) {
        showMessage("ver_err", newest);
        return;
    }
    configureAdvertising(reply);
    SaveMgr& saves = SaveMgr::getInstance();
    // A number that could not be read is not a device without an account: going on as one would offer the server's
    // save of the device, whose Continue writes it over the device's own. A save that could not be read would have the
    // run played on the server's gold and feed, and the next start bring the device's back over what it did. Before
    // the number is taken, so that the title screen offers nothing; the number is then taken from what the look read,
    // as another read could fail where it worked.
    if (!stoppedForUnreadFile() && !saves.loadCustnoLocal())
        chkUserDataDB();
}

bool ConnectMgr::stoppedForUnreadFile()
{
    const auto unread = SaveMgr::getInstance().findUnreadAccountFile();
    if (unread)
        stopForUnreadFile(*unread);
    return unread.has_value();
}

void ConnectMgr::stopForUnreadFile(const UnreadFile& file)
{
    fmt::print(stderr, "mirrowen: the game cannot start without {}, which cannot be {}; every file is kept as it is\n",
               file.name, file.reason == notUnderstood() ? "understood" : "read");
    hideCover(); // which the title screen raises for the game info
    kCannotStart();
    stoppedForUnread.emit(file);
}

void ConnectMgr::chkUserDataDB()
{
    const auto recordAccount = [](const std::string& custno, const Reply& reply) {
        SaveMgr::getInstance().setTempUser(custno, reply["nick"].text());
    };
    link_->send({
        .flag = "chk_user_db",
        .keys = {{"adid", MainConfig::AD_ID}},
        .envelope = Envelope::Bare,
        .onSuccess = withCustno(kCannotStart, recordAccount),
        .otherwise = kCannotStart,
        .onLost = kCannotStart,
    });
}

// It makes an account on the server, or renames a reset one, and stores its number: neither is done while a file of
// the account cannot be read. The game info that follows is loaded from what this look read: another look, after the
// account has changed, could only stop the start too late.
void ConnectMgr::newUserDataDB(std::string_view nick)
{
    if (stoppedForUnreadFile())
        return;
    const auto loadAccount = [this](const std::string& custno, const Reply&) {
        storeCustno(custno);
        link_->send(gameInfo(kGameInfo, custno));
    };
    link_->send({
        .flag = "new_user_db",
        .keys = {{"adid", MainConfig::AD_ID}, {"t_nick", nick}},
        .envelope = Envelope::Bare,
        .onSuccess = withCustno(kCannotStart, loadAccount),
        .otherwise = kCannotStart,
        .onLost = kCannotStart,
    });
}

// The files are looked at again before the game info is asked, which may be long after the version check: the title
// screen waits for a touch, and is come back to after a failed request or a logout. The server tells some things only
// once, in the game info, and its answer is loaded from what this look read, so that no later read can fail.
void ConnectMgr::continueUserDataDB()
{
    if (const auto& found = SaveMgr::getInstance().getTempUser(); found && !stoppedForUnreadFile())
        link_->send(gameInfo(kContinueGameInfo, found->custno));
}

void ConnectMgr::getGameInfo()
{
    if (!stoppedForUnreadFile())
        link_->send(gameInfo(kGameInfo, SaveMgr::getInstance().getCustno().value_or("")));
}

void ConnectMgr::saveUserNick(std::string_view nick, std::optional<std::string> photoPng)
{
    HttpRequest request{
        .url = hosts().uploadUrl(),
        .method = HttpRequest::Method::MultipartPost,
        .fields = {{"flag", "save_user_db"},
                   {"t_custno", SaveMgr::getInstance().getCustno().value_or("")},
                   {"t_nick", std::string(nick)}},
    };
    if (photoPng)
        request.file = {.field = "img", .fileName = "img", .contentType = "image/png", .bytes = std::move(*photoPng)};
    link_->send(std::move(request), {
                                        .onSuccess = applyProfile,
                                        .otherwise = [](const Reply&) { restoreProfile(); },
                                        .onLost = reportLostProfile,
                                    });
}

void ConnectMgr::saveTempStatus()
{
    link_->send({.flag = "save_temp_status", .envelope = Envelope::Wallet, .onSuccess = afterLogout});
}

void ConnectMgr::resetUser()
{
    link_->send({.flag = "reset_user", .onSuccess = afterReset});
}

void ConnectMgr::getDataCode()
{
    link_->send({
        .flag = "get_data_code",
        .envelope = Envelope::Wallet,
        .onSuccess = showDataCode,
        .refusals = {{kNoCode, kStay}}, // too broken an answer to wipe the device for
        .otherwise = wipeAccount,
    });
}

// The code moves the account to this device for good, so it is not sent while a file of the device cannot be read;
// the account's game info is then loaded from what this look read, as after a new game.
void ConnectMgr::setDataCode(std::string_view code)
{
    if (stoppedForUnreadFile())
        return;
    constexpr Message kWrongCode{"err_data_code"};
    const auto adoptAccount = [this](const std::string& custno, const Reply&) {
        SaveMgr::getInstance().setTempUser(custno, "");
        link_->send(gameInfo(kContinueGameInfo, custno));
    };
    link_->send({
        .flag = "set_data_code",
        .keys = {{"code", code}, {"adid", MainConfig::AD_ID}},
        .envelope = Envelope::Bare,
        .onSuccess = withCustno(kWrongCode, adoptAccount),
        .otherwise = kWrongCode,
    });
}

} // namespace mirrowen
