#include "game/net/UnreadFileNotice.h"

#include "game/main/MainConfig.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace mirrowen {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The reasons that a player meets are put in the game's language; any other is the system's own. Each is followed by
// what the player can do about it. The device's id, read but not understood, is said as such, with what the file
// should hold.
TEST(UnreadFileNotice, NamesTheFileAndTheReasonInTheGamesLanguage)
{
    constexpr std::string_view kFolder = "/home/player/.local/share/mirrowen/";
    const std::error_code notAnId = notUnderstood();
    const struct {
        Lang lang;
        std::error_code reason;
        const char* title;
        const char* cannot;
        const char* said;
        const char* advice;
        std::string_view name = "com.qor.mirwo.userdata";
    } cases[] = {
        {Lang::Ko, std::make_error_code(std::errc::io_error), "미로웬", "읽을 수 없어", "디스크 입출력 오류",
         "디스크 문제를 바로잡기 전에는 다시 시작해도 달라지지 않을 수 있습니다."},
        {Lang::Ko, std::make_error_code(std::errc::permission_denied), "미로웬", "읽을 수 없어", "읽기 권한이 없습니다",
         "파일의 권한을 바로잡은 뒤 다시 시작해 주세요."},
        {Lang::Ja, std::make_error_code(std::errc::operation_not_permitted), "ミロウェン", "読み込めない",
         "読み込む権限がありません", "ファイルの権限を直してから、起動し直してください。"},
        {Lang::En, std::make_error_code(std::errc::io_error), "Mirrowen", "cannot be read", "input/output error",
         "Until the disk is put right, starting again may not help."},
        {Lang::Ja, std::make_error_code(std::errc::is_a_directory), "ミロウェン", "読み込めない",
         "ファイルの代わりにフォルダがあります", "そのフォルダを別の場所に移してから、起動し直してください。"},
        {Lang::En, std::make_error_code(std::errc::invalid_argument), "Mirrowen", "cannot be read",
         "it is not a plain file", "Move that file elsewhere, then start again."},
        {Lang::En, std::make_error_code(std::errc::file_too_large), "Mirrowen", "cannot be read",
         "far larger than a save can be",
         "Until the file is put right or moved elsewhere, starting again may not help."},
        {Lang::En, std::make_error_code(std::errc::device_or_resource_busy), "Mirrowen", "cannot be read",
         "Device or resource busy", "Until the disk or the file is put right, starting again may not help."},
        {Lang::Ko, notAnId, "미로웬", "내용을 해석할 수 없어", "36자의 기기 ID가 들어 있어야 합니다.",
         "그때까지는 다시 시작해도 달라지지 않습니다.", "advertising-id"},
        {Lang::En, notAnId, "Mirrowen", "cannot be understood", "36 characters of digits, the small letters a to f",
         "until then, starting again will not help.", "advertising-id"},
        {Lang::Ja, notAnId, "ミロウェン", "内容を解釈できない", "36 文字のデバイス ID が入っているはずです。",
         "それまでは、起動し直しても変わりません。", "advertising-id"},
    };
    for (const auto& [lang, reason, title, cannot, said, advice, name] : cases) {
        MainConfig::LANG = lang;
        const std::string place = fmt::format("{}{}", kFolder, name);
        const auto notice = unreadFileNotice({std::string(name), reason}, place);
        EXPECT_EQ(notice.title, title);
        EXPECT_THAT(notice.text, HasSubstr(place)) << notice.text;
        EXPECT_THAT(notice.text, HasSubstr(cannot)) << notice.text;
        EXPECT_THAT(notice.text, HasSubstr(said)) << notice.text;
        EXPECT_THAT(notice.text, EndsWith(advice)) << notice.text;
    }
    MainConfig::LANG = Lang::En;
}

// The game has not chosen its language when its server's store cannot be opened, and this run never will: the locale
// or the --lang that stands in for it says which. Where the system gave no reason, a damaged file or one of another
// version is said as such, and anything else in the store's own words. The advice fits the reason: a folder in the
// store's way is moved, a full disk is given room.
TEST(UnreadFileNotice, SaysThatTheServersStoreCannotBeOpenedInTheLanguageOfTheLocale)
{
    constexpr std::string_view kPlace = "/home/player/.local/share/mirrowen/server/server.sqlite";
    const struct {
        const char* locale;
        std::error_code reason;
        BrokenStore broken;
        const char* title;
        const char* opening;
        const char* said;
        const char* advice;
    } cases[] = {
        {"ko_KR", std::make_error_code(std::errc::is_a_directory), BrokenStore::No, "미로웬", "미로웬 서버의 저장 파일",
         "그 자리에 파일 대신 폴더가 있습니다", "그 폴더를 다른 곳으로 옮긴 뒤 다시 시작해 주세요."},
        {"ko", std::make_error_code(std::errc::permission_denied), BrokenStore::No, "미로웬", "미로웬 서버의 저장 파일",
         "읽기나 쓰기 권한이 없습니다", "파일과 그 폴더의 권한을 바로잡은 뒤 다시 시작해 주세요."},
        {"ko",
         {},
         BrokenStore::NotAStore,
         "미로웬",
         "미로웬 서버의 저장 파일",
         "손상되었거나 서버의 저장 파일이 아닙니다",
         "손상되지 않은 사본이 있다면 그것으로 바꾼 뒤 다시 시작해 주세요."},
        {"ja_JP", std::make_error_code(std::errc::io_error), BrokenStore::No, "ミロウェン",
         "ミロウェンのサーバーの保存ファイル", "ディスクの入出力エラーです",
         "ディスクの問題を直すまでは、起動し直しても変わらないことがあります。"},
        {"ja", std::make_error_code(std::errc::no_space_on_device), BrokenStore::No, "ミロウェン",
         "ミロウェンのサーバーの保存ファイル", "ディスクがいっぱいです",
         "ディスクに空きを作ってから、起動し直してください。"},
        {"ja",
         {},
         BrokenStore::OtherVersion,
         "ミロウェン",
         "ミロウェンのサーバーの保存ファイル",
         "別のバージョンのサーバーが書いたファイルです",
         "このファイルを書いたバージョンのミロウェンで起動してください。"},
        {"en", std::make_error_code(std::errc::not_a_directory), BrokenStore::No, "Mirrowen",
         "Mirrowen cannot start, as its server's", "a file stands in the folder's place",
         "Move that file elsewhere, then start again."},
        {"en", std::make_error_code(std::errc::read_only_file_system), BrokenStore::No, "Mirrowen",
         "Mirrowen cannot start, as its server's", "the disk is read-only",
         "Make the disk writable, then start again."},
        {"de_DE",
         {},
         BrokenStore::No,
         "Mirrowen",
         "Mirrowen cannot start, as its server's",
         "database is locked",
         "Until the disk or the file is put right, starting again may not help."},
        {"en", std::make_error_code(std::errc::device_or_resource_busy), BrokenStore::No, "Mirrowen",
         "Mirrowen cannot start", "Device or resource busy",
         "Until the disk or the file is put right, starting again may not help."},
    };
    MainConfig::LANG = Lang::Ja; // which is not asked
    for (const auto& [locale, reason, broken, title, opening, said, advice] : cases) {
        const auto notice = unopenedStoreNotice(locale, kPlace, reason, broken, "database is locked");
        EXPECT_EQ(notice.title, title) << locale;
        EXPECT_THAT(notice.text, testing::StartsWith(opening)) << notice.text;
        EXPECT_THAT(notice.text, HasSubstr(kPlace)) << notice.text;
        EXPECT_THAT(notice.text, HasSubstr(said)) << notice.text;
        EXPECT_THAT(notice.text, EndsWith(advice)) << notice.text;
    }
    MainConfig::LANG = Lang::En;
}

} // namespace
} // namespace mirrowen
