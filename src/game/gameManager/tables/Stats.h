// Power, Energy and Speed: the three stats of an animal, and what an item adds to them.
#pragma once

namespace mirrowen {

struct Stats {
    int power = 0;
    int energy = 0;
    int speed = 0;

    static constexpr Stats all(int value) { return {value, value, value}; }

    bool operator==(const Stats&) const = default;

    constexpr Stats operator+(const Stats& other) const
    {
        return {power + other.power, energy + other.energy, speed + other.speed};
    }

    constexpr Stats operator-(const Stats& other) const
    {
        return {power - other.power, energy - other.energy, speed - other.speed};
    }
};

} // namespace mirrowen
