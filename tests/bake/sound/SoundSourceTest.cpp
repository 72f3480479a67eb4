/*
 * Gives broken recipes and scores to parseRecipes() and compileScore() and checks that the
 * BakeError names the file, the line and the trouble. Both tests run a table of Faults through
 * failsAs(), which wants the place at the very start of the message and the text anywhere in it.
 */
#include "bake/common/BakeError.h"
#include "bake/common/Files.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Score.h"
#include "bake/sound/Tool.h"

#include <gmock/gmock.h>

namespace mirrowen::test {

namespace {

using namespace bake;
using testing::AllOf;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

struct Fault {
    std::string source;
    int line;
    std::string message;
};

auto failsAs(const std::string& file, const Fault& fault)
{
    return ThrowsMessage<BakeError>(
        AllOf(StartsWith(fmt::format("{}:{}: error: ", file, fault.line)), HasSubstr(fault.message)));
}

TEST(SoundSource, ABrokenRecipeFailsAtItsLine)
{
    const Fault faults[] = {
        {"tone pitch=440 length=1", 1, "must follow a 'sound' line"},
        {"sound ../a", 1, "only letters"},
        {"# none\nsound a\nsound b\nnotes harp C4", 2, "a has no layers"},
        {"sound a\n\nbeep", 3, "unknown layer 'beep'"},
        {"sound a\nnotes kazoo C4", 2, "unknown instrument 'kazoo'"},
        {"sound a\nnotes harp F#4 C4+H4", 2, "unknown note 'H4'"},
        {"sound a\nnotes harp", 2, "a note is missing"},
        {"sound a\ncry max pitch=440 length=1", 2, "unknown vowel 'x'"},
        {"sound a\ntone pitch=440", 2, "length= is missing"},
        {"sound a\ntone pitch=440,0 length=1", 2, "from 20 to 10000, not '0'"},
        {"sound a\ntone pitch=440 length=1s", 2, "not '1s'"},
        {"sound a\ntone pitch=440 length=1 vibrato=5", 2, "a rate and a depth"},
        {"sound a\ntone pitch=440 length=1 gian=3", 2, "unknown setting 'gian'"},
    };
    for (const Fault& fault : faults)
        EXPECT_THAT([&] { parseRecipes("a.recipe", fault.source); }, failsAs("a.recipe", fault)) << fault.source;
}

TEST(SoundSource, ABrokenScoreFailsAtItsLine)
{
    const std::string header = "X:1\nT:Test\nM:2/4\nL:1/4\nQ:1/4=120\nK:C\nV:1\n";
    const Fault faults[] = {
        {"CD|EF|\nG?A|Bc|]\n", 9, "Unrecognized character"},
        {"CD|EF|\nGAB|c|de|]\n", 9, "has 3 time units"},
        {"C|EF|GA|]\n", 1, "a first or last bar is short"},
        {"CD|EF|]\nV:2\nCD|EF|GA|]\n", 11, "quarter notes long"},
    };
    const Tool scratch;
    const std::string file = scratch.file("a.abc");
    for (const Fault& fault : faults) {
        writeFile(file, header + fault.source);
        EXPECT_THAT([&] { compileScore(file); }, failsAs(file, fault)) << fault.source;
    }
}

} // namespace

} // namespace mirrowen::test
