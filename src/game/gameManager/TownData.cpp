/*
 * Turns a town row into a plot whose type, level and area agree with each other. The constructor
 * settles the type and its number first, because setLv and setArea choose their limits and
 * fallbacks by them. Later changes go through the same two setters, and setArea also reads the
 * level, so the level has to be set before the area.
 */
#include "game/gameManager/TownData.h"

#include "game/gameManager/tables/DecoRules.h"
#include "game/gameManager/tables/KindCode.h"
#include "game/gameManager/tables/MillRules.h"
#include "game/gameManager/tables/TownRules.h"
#include "game/main/Const.h"
#include "game/util/TextParse.h"

#include <algorithm>

namespace mirrowen {
namespace {

constexpr int kBonusLimit = 1000; // percent

// Reads the one character after the letter, so "x3" gives 3 and "x12" gives 1. A text without a
// second character gives 0.
int indexOf(std::string_view townType)
{
    return townType.size() > 1 ? parseInt(townType.substr(1, 1)) : 0;
}

// The answer may be a view into the argument; the constructor copies it into the plot's own string
// at once.
std::string_view typeOf(std::string_view townType)
{
    const auto letter = townType.substr(0, 1);
    const int index = indexOf(townType);
    const bool exists = letter == Const::TOWN_FARM || letter == Const::TOWN_SHOP || letter == Const::TOWN_CONTEST ||
                        letter == Const::TOWN_PARK ||
                        (letter == Const::TOWN_FEED && index < MillRules::FEED_TOWN_NUM) ||
                        (letter == Const::TOWN_DECO && DecoRules::isKind(index));
    return exists ? letter : Const::TOWN_NONE;
}

bool isDecoArea(std::string_view area)
{
    return area == Const::AREA_GOLD_DECO || area == Const::AREA_FEED_DECO || area == Const::AREA_RUBY_DECO;
}

} // namespace

TownData::TownData(const TownRow& row)
    : idx(row.idx), tidx(row.tidx), type(typeOf(row.town_type)), type_idx(indexOf(row.town_type)),
      va(std::clamp(row.va, 0, kBonusLimit)), townYN(row.townYN), tx(row.tx), ty(row.ty), help(row.help)
{
    // The level comes before the area: with lv_ still 0, a built cage of unknown habitat would get
    // AREA_NONE and not AREA_HOUSE.
    setLv(row.lv);
    setArea(row.area);
}

// Mills and decorations never fall below level 1, so a row's 0 becomes 1 for them. Elsewhere 0 is
// allowed, and for a cage it means an empty plot.
void TownData::setLv(int lv)
{
    if (type == Const::TOWN_FEED)
        lv_ = std::clamp(lv, 1, TownRules::FEED_UPG_MAX);
    else if (type == Const::TOWN_DECO)
        lv_ = std::clamp(lv, 1, DecoRules::decoMaxLevel(type_idx));
    else
        lv_ = std::clamp(lv, 0, TownRules::FARM_UPG_MAX);
}

void TownData::setArea(std::string_view area)
{
    // A decoration keeps any of the three paying areas it is given; anything else falls back to
    // the area of its kind.
    if (type == Const::TOWN_DECO && !isDecoArea(area))
        area_ = DecoRules::decoArea(type_idx);
    else if (type == Const::TOWN_FARM && !kindCode::isHabitat(area))
        area_ = lv_ > 0 ? Const::AREA_HOUSE : Const::AREA_NONE; // a built cage must look like something
    else
        area_ = area;
}

bool TownData::movable() const
{
    return type == Const::TOWN_FARM || type == Const::TOWN_DECO;
}

int TownData::farmFrm() const
{
    // Level 0 is answered apart, without asking for a capacity. A built cage that holds just the
    // minimum count also gives 0.
    return lv_ == 0 ? 0 : TownRules::getMaxFarmAnimalCnt(lv_) - TownRules::FARM_MIN_ANIMAL_CNT;
}

} // namespace mirrowen
