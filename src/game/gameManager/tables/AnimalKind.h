// The catalogue of the 40 animal kinds: names, stat growth, and where the worn item and the level bar sit.
// Its order is fixed: it is the order of the collection book and the numbering of the collection quests.
#pragma once

#include "game/gameManager/tables/KindCode.h"
#include "game/gameManager/tables/Stats.h"
#include "game/main/Tr.h"

#include <span>

namespace mirrowen {

struct AnimalKind {
    struct Gain {
        double power;
        double energy;
        double speed;
    };

    std::string_view code;
    TrText names;

    Stats base;    // at level 1
    Gain perLevel; // at every level from 2
    Gain perTier;  // on top of that, once for each completed tier

    // The worn item on the still picture.
    int thumeqp_pos_x;
    int thumeqp_pos_y;
    double thumeqp_pos_s;

    // The worn item on the skeleton's item bone; the offset is before scaling.
    int eqp_pos_x;
    int eqp_pos_y;
    double con_scale;

    int bar_pos_y;

    std::string_view grade = kindCode::grade(code);
    std::string_view area = kindCode::area(code);
    int order = kindCode::order(code);
    int gradeNum = kindCode::gradeNum(grade);
};

inline constexpr int kAnimalKindCount = 40;

std::span<const AnimalKind> animalKinds();

// Null for a code that the catalogue lacks.
const AnimalKind* findAnimalKind(std::string_view code);

} // namespace mirrowen
