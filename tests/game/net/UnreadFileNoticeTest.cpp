#include "game/net/UnreadFileNotice.h"

#include "game/main/MainConfig.h"

#include <gmock/gmock.h>

namespace mirrowen {
namespace {

using testing::HasSubstr;

// The reasons that a player meets are put in the game's language; any other is the system's own.
TEST(UnreadFileNotice, NamesTheFileAndTheReasonInTheGamesLanguage)
{
    constexpr std::string_view kPlace = "/home/player/.local/share/mirrowen/com.qor.mirwo.userdata";
    const struct {
        Lang lang;
        std::errc reason;
        const char* title;
        const char* said;
    } cases[] = {
        {Lang::Ko, std::errc::io_error, "미로웬", "디스크 입출력 오류"},
        {Lang::Ko, std::errc::permission_denied, "미로웬", "읽기 권한이 없습니다"},
        {Lang::Ja, std::errc::operation_not_permitted, "ミロウェン", "読み込む権限がありません"},
        {Lang::En, std::errc::io_error, "Mirrowen", "input/output error"},
        {Lang::Ja, std::errc::is_a_directory, "ミロウェン", "ファイルの代わりにフォルダがあります"},
        {Lang::En, std::errc::invalid_argument, "Mirrowen", "it is not a plain file"},
        {Lang::En, std::errc::device_or_resource_busy, "Mirrowen", "Device or resource busy"},
    };
    for (const auto& [lang, reason, title, said] : cases) {
        MainConfig::LANG = lang;
        const auto notice = unreadFileNotice({"com.qor.mirwo.userdata", std::make_error_code(reason)}, kPlace);
        EXPECT_EQ(notice.title, title);
        EXPECT_THAT(notice.text, HasSubstr(kPlace)) << notice.text;
        EXPECT_THAT(notice.text, HasSubstr(said)) << notice.text;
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
// version is said as such, and anything else in the store's own words.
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
    } cases[] = {
        {"ko_KR", std::make_error_code(std::errc::is_a_directory), BrokenStore::No, "미로웬", "미로웬 서버의 저장 파일",
         "그 자리에 파일 대신 폴더가 있습니다"},
        {"ko", std::make_error_code(std::errc::permission_denied), BrokenStore::No, "미로웬", "미로웬 서버의 저장 파일",
         "읽기나 쓰기 권한이 없습니다"},
        {"ko",
         {},
         BrokenStore::NotAStore,
         "미로웬",
         "미로웬 서버의 저장 파일",
         "손상되었거나 서버의 저장 파일이 아닙니다"},
        {"ja_JP", std::make_error_code(std::errc::io_error), BrokenStore::No, "ミロウェン",
         "ミロウェンのサーバーの保存ファイル", "ディスクの入出力エラーです"},
        {"ja", std::make_error_code(std::errc::no_space_on_device), BrokenStore::No, "ミロウェン",
         "ミロウェンのサーバーの保存ファイル", "ディスクがいっぱいです"},
        {"ja",
         {},
         BrokenStore::OtherVersion,
         "ミロウェン",
         "ミロウェンのサーバーの保存ファイル",
         "別のバージョンのサーバーが書いたファイルです"},
        {"en", std::make_error_code(std::errc::not_a_directory), BrokenStore::No, "Mirrowen",
         "Mirrowen cannot start, as its server's", "a file stands in the folder's place"},
        {"en", std::make_error_code(std::errc::read_only_file_system), BrokenStore::No, "Mirrowen",
         "Mirrowen cannot start, as its server's", "the disk is read-only"},
        {"de_DE", {}, BrokenStore::No, "Mirrowen", "Mirrowen cannot start, as its server's", "database is locked"},
        {"en", std::make_error_code(std::errc::device_or_resource_busy), BrokenStore::No, "Mirrowen",
         "Mirrowen cannot start", "Device or resource busy"},
    };
    MainConfig::LANG = Lang::Ja; // which is not asked
    for (const auto& [locale, reason, broken, title, opening, said] : cases) {
        const auto notice = unopenedStoreNotice(locale, kPlace, reason, broken, "database is locked");
        EXPECT_EQ(notice.title, title) << locale;
        EXPECT_THAT(notice.text, testing::StartsWith(opening)) << notice.text;
        EXPECT_THAT(notice.text, HasSubstr(kPlace)) << notice.text;
        EXPECT_THAT(notice.text, HasSubstr(said)) << notice.text;
    }
    MainConfig::LANG = Lang::En;
}

} // namespace
} // namespace mirrowen
