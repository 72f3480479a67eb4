/*
 * Holds the cage levels as one constant table and lends it out as a read-only span. Rows stand in
 * level order from 0, so a level is also the index of its row. Price and text look ahead while the
 * other columns describe the row's own level: row 1 asks 500 and announces towel level 2, which
 * row 2 then has. From level 1 up, each step raises either the capacity by one or a single care
 * object's level and reward, so a changed row needs its predecessor's text changed too.
 */
#include "game/gameManager/tables/FarmUpgData.h"

#include <array>

namespace mirrowen {
namespace {

// clang-format off
constexpr std::array<FarmUpgData, 21> kLevels{{
    // level, capacity; level and reward of towel, pill, gold toy and feed toy; price; what the next level brings
    { 0, 0, 0,   0, 0,   0, 0,    0, 0,    0,   1000, {}},
    { 1, 3, 1, 100, 1, 100, 1,  500, 1,  600,    500,
        {"세면타올 Lv.2 획득", "Acquired toilet towel Lv.2", "洗面タオルLv.2獲得"}},
    { 2, 3, 2, 200, 1, 100, 1,  500, 1,  600,   1000,
        {"우리확장 4칸 획득", "Acquired 4 spaces for cage expansion", "ケージ拡張4間獲得"}},
    { 3, 4, 2, 200, 1, 100, 1,  500, 1,  600,   2000,
        {"알약 Lv.2 획득", "Acquired Pill Lv.2", "錠剤Lv.2獲得"}},
    { 4, 4, 2, 200, 2, 200, 1,  500, 1,  600,   4000,
        {"골드장난감 Lv.2 획득", "Acquired Gold Toy Lv.2", "ゴールドおもちゃLv.2獲得"}},
    { 5, 4, 2, 200, 2, 200, 2, 1000, 1,  600,   7000,
        {"사료장난감 Lv.2 획득", "Acquired Feed Toy Lv.2", "飼料おもちゃLv.2獲得"}},
    { 6, 4, 2, 200, 2, 200, 2, 1000, 2, 1200,  11000,
        {"우리확장 5칸 획득", "Acquired 5 spaces for cage expansion", "ケージ拡張5間獲得"}},
    { 7, 5, 2, 200, 2, 200, 2, 1000, 2, 1200,  16000,
        {"세면타올 Lv.3 획득", "Acquired toilet towel Lv.3", "洗面タオルLv.3獲得"}},
    { 8, 5, 3, 300, 2, 200, 2, 1000, 2, 1200,  22000,
        {"알약 Lv.3 획득", "Acquired Pill Lv.3", "錠剤Lv.3獲得"}},
    { 9, 5, 3, 300, 3, 300, 2, 1000, 2, 1200,  30000,
        {"골드장난감 Lv.3 획득", "Acquired Gold Toy Lv.3", "ゴールドおもちゃLv.3獲得"}},
    {10, 5, 3, 300, 3, 300, 3, 2000, 2, 1200,  40000,
        {"사료장난감 Lv.3 획득", "Acquired Feed Toy Lv.3", "飼料おもちゃLv.3獲得"}},
    {11, 5, 3, 300, 3, 300, 3, 2000, 3, 2400,  60000,
        {"우리확장 6칸 획득", "Acquired 6 spaces for cage expansion", "ケージ拡張6間獲得"}},
    {12, 6, 3, 300, 3, 300, 3, 2000, 3, 2400,  90000,
        {"세면타올 Lv.4 획득", "Acquired toilet towel Lv.4", "洗面タオルLv.4獲得"}},
    {13, 6, 4, 400, 3, 300, 3, 2000, 3, 2400, 130000,
        {"알약 Lv.4 획득", "Acquired Pill Lv.4", "錠剤Lv.4獲得"}},
    {14, 6, 4, 400, 4, 400, 3, 2000, 3, 2400, 180000,
        {"골드장난감 Lv.4 획득", "Acquired Gold Toy Lv.4", "ゴールドおもちゃLv.4獲得"}},
    {15, 6, 4, 400, 4, 400, 4, 3000, 3, 2400, 240000,
        {"사료장난감 Lv.4 획득", "Acquired Feed Toy Lv.4", "飼料おもちゃLv.4獲得"}},
    {16, 6, 4, 400, 4, 400, 4, 3000, 4, 3600, 320000,
        {"세면타올 Lv.5 획득", "Acquired toilet towel Lv.5", "洗面タオルLv.5獲得"}},
    {17, 6, 5, 500, 4, 400, 4, 3000, 4, 3600, 400000,
        {"알약 Lv.5 획득", "Acquired Pill Lv.5", "錠剤Lv.5獲得"}},
    {18, 6, 5, 500, 5, 500, 4, 3000, 4, 3600, 500000,
        {"골드장난감 Lv.5 획득", "Acquired Gold Toy Lv.5", "ゴールドおもちゃLv.5獲得"}},
    {19, 6, 5, 500, 5, 500, 5, 4000, 4, 3600, 650000,
        {"사료장난감 Lv.5 획득", "Acquired Feed Toy Lv.5", "飼料おもちゃLv.5獲得"}},
    {20, 6, 5, 500, 5, 500, 5, 4000, 5, 4800,      0, {}},
}};
// clang-format on

} // namespace

std::span<const FarmUpgData> farmLevels()
{
    // The span points at static storage, so it and pointers into it stay valid for the whole run.
    // The last row has price 0 and an empty text because no step follows it; that 0 marks the end,
    // not a free upgrade.
    return kLevels;
}

} // namespace mirrowen
