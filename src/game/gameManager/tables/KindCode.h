// What an animal kind code such as "ACH01" spells: "A", the grade letter, the habitat letter and a two-digit number.
// The letters point into the code. A text that is too short has empty letters and the number 0.
#pragma once

#include "game/main/Const.h"

#include <string_view>

namespace mirrowen::kindCode {

constexpr std::string_view grade(std::string_view code)
{
    return code.size() > 1 ? code.substr(1, 1) : "";
}

constexpr std::string_view area(std::string_view code)
{
    return code.size() > 2 ? code.substr(2, 1) : "";
}

constexpr int order(std::string_view code)
{
    const bool numbered = code.size() == 5 && code.find_first_not_of("0123456789", 3) == std::string_view::npos;
    return numbered ? (code[3] - '0') * 10 + (code[4] - '0') : 0;
}

constexpr int gradeNum(std::string_view gradeLetter)
{
    if (gradeLetter == Const::GRADE_C)
        return Const::GRADE_NUM_C;
    if (gradeLetter == Const::GRADE_B)
        return Const::GRADE_NUM_B;
    return gradeLetter == Const::GRADE_A ? Const::GRADE_NUM_A : Const::GRADE_NUM_S;
}

// Whether a letter is one of the four habitats, which a cage is built for.
constexpr bool isHabitat(std::string_view areaLetter)
{
    return areaLetter == Const::AREA_HOUSE || areaLetter == Const::AREA_LAND || areaLetter == Const::AREA_WOOD ||
           areaLetter == Const::AREA_WATER;
}

// The frame of the habitat-coloured level badge.
constexpr int areaNum(std::string_view areaLetter)
{
    if (areaLetter == Const::AREA_LAND)
        return 1;
    if (areaLetter == Const::AREA_WOOD)
        return 2;
    return areaLetter == Const::AREA_WATER ? 3 : 0;
}

} // namespace mirrowen::kindCode
