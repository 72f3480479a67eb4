/*
 * Puts text with expressions in braces through interpolate() and compares the result as text. Both
 * tests go through evaluate(), which knows two variables, each given as text, and throws
 * ValueError for any other name.
 */
#include "bake/source/Expression.h"

#include <gtest/gtest.h>

namespace mirrowen::bake {
namespace {

std::string evaluate(std::string_view text)
{
    const auto variables = [](std::string_view name) -> Value {
        if (name == "w")
            return std::string("150");
        if (name == "order")
            return std::string("red dark | blue");
        throw ValueError("unknown variable");
    };
    return interpolate(text, variables).text();
}

TEST(Expression, WorksOut)
{
    // Text that holds a number compares as a number: as words, '150' > '9' would be false. Angles
    // are in degrees, and -1 % 3 is 2, not -1. A branch not taken must not be worked out, or
    // 'missing / 0' would throw.
    const std::pair<const char*, const char*> cases[] = {
        {"M{w / 2 - 5 * 3} {-w}z", "M60 -150z"},
        {"{10 - 3 - 2} {12 / 3 / 2} {(1 + 2) * -.5} {-1 % 3}", "5 2 -1.5 2"},
        {"{1 / 3} {sin(180)} {cos(60)} {-0}", "0.3333 0 0.5 0"},
        {"{w == 150.0} {'a' != 'b'} {w <= 149} {w > 9}", "1 1 0 1"},
        {"{w < 9 ? 'small' : w < 200 ? 'middle' : 'large'}", "middle"},
        {"{not 'none' and 2} {'' or 'fallback'}", "2 fallback"},
        {"{w ? 1 : missing / 0} {0 and pick(9, 1)}", "1 0"},
        {"{min(w, 20, 100)} {pick(1, 'a', 'b')} {item(order, 0)} {count(order)} {pad(7, 3)}", "20 b red dark 2 007"},
        {"{mix(#000, #ff8040, .5)} {tint(#f00, 1)} {shade(#abc, 0)} {alpha(#fff, .5)}",
         "#804020 #ffffff #aabbcc #ffffff80"},
        {"{rand(1, 2) == rand(1, 2)} {rand(1, 2) == rand(2, 1)}", "1 0"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(evaluate(source), expected) << source;
}

TEST(Expression, RefusesNonsense)
{
    // pick() counts from 0, so 2 is past its two choices.
    for (const char* source :
         {"{w", "{}", "{1 +}", "{1 2}", "{(1}", "{'open}", "{1 / 0}", "{order * 2}", "{h}", "{nope(1)}", "{sin(1, 2)}",
          "{pick(2, 1, 1)}", "{shade(#12345g, .1)}", "{tint('red', .1)}"})
        EXPECT_THROW(evaluate(source), ValueError) << source;
}

} // namespace
} // namespace mirrowen::bake
