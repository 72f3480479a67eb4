// The nine kinds of decoration: what each pays, how much at each level, and how long it rests in between.
// An unknown kind or level pays nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace mirrowen {

struct DecoRules {
    static constexpr int kKindCount = 9;
    static constexpr int FREE_RUBY = 2; // the kind that pays rubies

    static constexpr bool isKind(int kind) { return kind >= 0 && kind < kKindCount; }

    // One of Const::AREA_*_DECO.
    static std::string_view decoArea(int kind);
    static int decoMaxLevel(int kind);

    static std::int64_t getReward(int kind, int lv);
    static std::int64_t coolDownSeconds(int kind);
    static int getCoolTime(int kind); // in whole hours
};

} // namespace mirrowen
