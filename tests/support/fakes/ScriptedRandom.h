// Chance under a test's control: scripted draws first, then a fixed value if one is set, else the seeded sequence.
#pragma once

#include "platform/Random.h"

#include <deque>
#include <initializer_list>
#include <optional>

namespace mirrowen::test {

class ScriptedRandom : public Random {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : Random(seed) {}

    void script(std::initializer_list<double> draws) { scripted_.insert(scripted_.end(), draws); }
    void always(std::optional<double> draw) { fixed_ = draw; }
    int drawCount() const { return drawCount_; }

    double next() override
    {
        ++drawCount_;
        if (scripted_.empty())
            return fixed_ ? *fixed_ : Random::next();
        const double draw = scripted_.front();
        scripted_.pop_front();
        return draw;
    }

private:
    std::deque<double> scripted_;
    std::optional<double> fixed_;
    int drawCount_ = 0;
};

} // namespace mirrowen::test
