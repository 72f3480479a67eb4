// Every leg of the tour, in every language: each screen can be reached by touches, has its art, and holds its texts.
#include "support/Tour.h"

#include <gtest/gtest.h>

namespace mirrowen::test {
namespace {

class TourTest : public testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(TourTest, Walks)
{
    const auto& [leg, lang] = GetParam();
    Driver game({.start = Start::Developed, .lang = lang});
    Tour(game, {}).walk(leg);
}

INSTANTIATE_TEST_SUITE_P(Leg, TourTest,
                         testing::Combine(testing::ValuesIn(Tour::legNames()), testing::Values("ko", "en", "ja")),
                         [](const auto& test) { return std::get<0>(test.param) + "_" + std::get<1>(test.param); });

} // namespace
} // namespace mirrowen::test
