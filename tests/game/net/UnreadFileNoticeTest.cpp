#include "game/net/UnreadFileNotice.h"

#include "game/main/MainConfig.h"

#include <gmock/gmock.h>

namespace mirrowen {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The reasons that a player meets are put in the game's language; any other is the system's own. Each is followed by
// what the player can do about it.
TEST(UnreadFileNotice, NamesTheFileAndTheReasonInTheGamesLanguage)
{
    constexpr std::string_view kPlace = "/home/player/.local/share/mirrowen/com.qor.mirwo.userdata";
    const struct {
        Lang lang;
        std::errc reason;
        const char* title;
        const char* said;
        const char* advice;
    } cases[] = {
        {Lang::Ko, std::errc::io_error, "미로웬", "디스크 입출력 오류",
         "디스크 문제를 바로잡기 전에는 다시 시작해도 달라지지 않을 수 있습니다."},
        {Lang::Ko, std::errc::permission_denied, "미로웬", "읽기 권한이 없습니다",
         "파일의 권한을 바로잡은 뒤 다시 시작해 주세요."},
        {Lang::Ja, std::errc::operation_not_permitted, "ミロウェン", "読み込む権限がありません",
         "ファイルの権限を直してから、起動し直してください。"},
        {Lang::En, std::errc::io_error, "Mirrowen", "input/output error",
         "Until the disk is put right, starting again may not help."},
        {Lang::Ja, std::errc::is_a_directory, "ミロウェン", "ファイルの代わりにフォルダがあります",
         "そのフォルダを別の場所に移してから、起動し直してください。"},
        {Lang::En, std::errc::invalid_argument, "Mirrowen", "it is not a plain file",
         "Move that file elsewhere, then start again."},
        {Lang::En, std::errc::file_too_large, "Mirrowen", "far larger than a save can be",
         "Until the file is put right or moved elsewhere, starting again may not help."},
        {Lang::En, std::errc::device_or_resource_busy, "Mirrowen", "Device or resource busy",
         "Until the disk or the file is put right, starting again may not help."},
    };
    for (const auto& [lang, reason, title, said, advice] : cases) {
        MainConfig::LANG = lang;
        const auto notice = unreadFileNotice({"com.qor.mirwo.userdata", std::make_error_code(reason)}, kPlace);
        EXPECT_EQ(notice.title, title);
        EXPECT_THAT(notice.text, HasSubstr(kPlace)) << notice.text;
        EXPECT_THAT(notice.text, HasSubstr(said)) << notice.text;
        EXPECT_THAT(notice.text, EndsWith(advice)) << notice.text;
    }
    MainConfig::LANG = Lang::En;
}

// The device's id, read but not understood, is said as such, with what the file should hold.
TEST(UnreadFileNotice, SaysThatADeviceIdCannotBeUnderstood)
{
    constexpr std::string_view kPlace = "/home/player/.local/share/mirrowen/advertising-id";
    const struct {
        Lang lang;
        const char* said;
        const char* holds;
    } cases[] = {
        {Lang::Ko, "내용을 해석할 수 없어", "36자의 기기 ID"},
        {Lang::En, "cannot be understood", "36 characters"},
        {Lang::Ja, "内容を解釈できない", "36 文字のデバイス ID"},
    };
    for (const auto& [lang, said, holds] : cases) {
        MainConfig::LANG = lang;
        const auto notice = unreadFileNotice({"advertising-id", notUnderstood()}, kPlace);
        EXPECT_THAT(notice.text, testing::AllOf(HasSubstr(kPlace), HasSubstr(said), HasSubstr(holds))) << notice.text;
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
