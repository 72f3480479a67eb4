#include "game/main/AlreadyRunning.h"

#include <gtest/gtest.h>

namespace mirrowen {
namespace {

// The language is the one that the game would choose, from a locale or from the --lang that stands in for it.
TEST(AlreadyRunning, IsSaidInTheGamesLanguage)
{
    const std::pair<const char*, AlreadyRunning> cases[] = {
        {"ko_KR", {"미로웬", "미로웬이 이미 이 데이터 폴더로 실행 중입니다.\n/home/a b"}},
        {"ja", {"ミロウェン", "ミロウェンはすでにこのデータフォルダで起動しています。\n/home/a b"}},
        {"en", {"Mirrowen", "Mirrowen is already running with this data folder:\n/home/a b"}},
        {"de_DE", {"Mirrowen", "Mirrowen is already running with this data folder:\n/home/a b"}},
    };
    for (const auto& [locale, said] : cases) {
        const auto [title, text] = alreadyRunning(locale, "/home/a b");
        EXPECT_EQ(title, said.title) << locale;
        EXPECT_EQ(text, said.text) << locale;
    }
}

} // namespace
} // namespace mirrowen
