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

} // namespace
} // namespace mirrowen
