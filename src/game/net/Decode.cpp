/*
 * Copies named keys of a reply's objects into plain structs, one function for each kind of object.
 * The functions share no state and can be called in any order. Callers pass a single object, or
 * hand a function to rows() to decode a list one element at a time. Most fields are straight
 * copies; the exceptions are flags, waiting hearts, contest numbers and ranking positions, which
 * are converted on the way.
 */
#include "game/net/Decode.h"

#include <fmt/core.h>

namespace mirrowen::net::decode {

namespace {

// The course number is part of both keys: course 1 reads "park_t1" and "park_d1".
ParkWalk parkWalk(Value info, int course)
{
    return {info[fmt::format("park_t{}", course)].amount(), info[fmt::format("park_d{}", course)].text()};
}

// Anything but "0" reads as a waiting heart, so a missing value must not stay empty.
std::string waitingHeart(Value help)
{
    // An empty text becomes "0", "0" stays "0", and a player number such as "123" passes through
    // unchanged.
    const std::string custno = help.text();
    return custno.empty() ? "0" : custno;
}

// Takes just the row so that standing() can pass it to rows() by name.
ContestStanding::Neighbour neighbour(Value row)
{
    return {
        .custno = row["custno"].text(),
        .nick = row["nick"].text(),
        .user_thumb = row["user_thumb"].text(),
        .score = row["score"].integer(),
    };
}

ExitIcon exitIcon(Value row)
{
    return {
        .thumbnail = row["thumbnail"].text(),
        .code = row["code"].text(),
        .url = row["url"].text(),
    };
}

} // namespace

// The initialisers here and below must follow the order in which the struct declares its fields,
// or the code does not compile. A flag such as tutoYN is true only for exactly "Y"; "y" or "1"
// reads as false. The three park walks are stored by course number, 0 to 2.
UserInfo userInfo(Value info)
{
    return {
        .nick = info["nick"].text(),
        .thumb = info["thumb"].text(),
        .ruby = info["ruby"].amount(),
        .heart = info["heart"].integer(),
        .user_gold = info["user_gold"].amount(),
        .user_feed = info["user_feed"].amount(),
        .upgold = info["upgold"].amount(),
        .upfeed = info["upfeed"].amount(),
        .town_exp = info["town_exp"].amount(),
        .animal_slot_lv = info["animal_slot_lv"].integer(),
        .item_slot_lv = info["item_slot_lv"].integer(),
        .updt = info["updt"].amount(),
        .free_a_g1 = info["free_a_g1"].integer(),
        .free_a_g2 = info["free_a_g2"].integer(),
        .free_a_r1 = info["free_a_r1"].integer(),
        .free_i_g1 = info["free_i_g1"].integer(),
        .free_i_g2 = info["free_i_g2"].integer(),
        .free_i_r1 = info["free_i_r1"].integer(),
        .powerup = info["powerup"].integer(),
        .park = {parkWalk(info, 0), parkWalk(info, 1), parkWalk(info, 2)},
        .likepoint = info["likepoint"].integer(),
        .tutoYN = info["tutoYN"].text() == "Y",
    };
}

// Covers only the keys ending in "_t"; the similar free_a_g1 group belongs to userInfo.
FreeInfo freeInfo(Value info)
{
    return {
        .free_a_t = info["free_a_t"].amount(),
        .free_i_t = info["free_i_t"].amount(),
        .free_ruby_t = info["free_ruby_t"].amount(),
    };
}

// Both values stay as text; splitting or interpreting them is left to the user of the struct.
QuestInfo questInfo(Value info)
{
    return {
        .qd_n = info["qd_n"].text(),
        .qd_c = info["qd_c"].text(),
    };
}

// The version bounds are read as floating-point numbers, not as dotted text, so 1.10 and 1.1 are
// the same bound.
NoticeData notice(Value row)
{
    return {
        .type = row["type"].text(),
        .sdate = row["sdate"].amount(),
        .edate = row["edate"].amount(),
        .desc_k = row["desc_k"].text(),
        .desc_e = row["desc_e"].text(),
        .data = row["data"].text(),
        .ver_min = row["ver_min"].real(),
        .ver_max = row["ver_max"].real(),
    };
}

// help is the one field that is not a plain copy or flag: it goes through waitingHeart, so code
// that compares it with "0" never meets an empty text.
TownRow plot(Value row)
{
    return {
        .idx = row["idx"].integer(),
        .tidx = row["tidx"].integer(),
        .town_type = row["town_type"].text(),
        .townYN = row["townYN"].text() == "Y",
        .lv = row["lv"].integer(),
        .tx = row["tx"].integer(),
        .ty = row["ty"].integer(),
        .area = row["area"].text(),
        .va = row["va"].integer(),
        .help = waitingHeart(row["help"]),
    };
}

ItemRow item(Value row)
{
    return {
        .idx = row["idx"].integer(),
        .itemcode = row["itemcode"].integer(),
        .grade = row["grade"].integer(),
        .lv = row["lv"].integer(),
        .exp = row["exp"].integer(),
        .dp = row["dp"].integer(),
        .de = row["de"].integer(),
        .ds = row["ds"].integer(),
        .regtime = row["regtime"].amount(),
    };
}

// Reads only the index and the code. The grade is fixed at 1 and the remaining fields keep the
// defaults of ItemRow, so the result does not describe the owner's real upgrades.
ItemRow visitedItem(Value row)
{
    return {.idx = row["idx"].integer(), .itemcode = row["itemcode"].integer(), .grade = 1};
}

// The registration time comes from "regdt" here but from "regtime" in newAnimal; both fill the
// same field. exp is not read and keeps its default.
AnimalRow listedAnimal(Value row)
{
    return {
        .idx = row["idx"].integer(),
        .code = row["code"].text(),
        .lv = row["lv"].integer(),
        .condt = row["condt"].amount(),
        .regtime = row["regdt"].amount(),
        .item_idx = row["item_idx"].integer(),
        .farm_idx = row["farm_idx"].integer(),
    };
}

// The code is under "animal_code" here, not "code". The condition time, item and farm are not
// read, so they keep the defaults of AnimalRow.
AnimalRow newAnimal(Value row)
{
    return {
        .idx = row["idx"].integer(),
        .code = row["animal_code"].text(),
        .lv = row["lv"].integer(),
        .exp = row["exp"].integer(),
        .regtime = row["regtime"].amount(),
    };
}

// Same keys as newAnimal plus the cage, which arrives as "f_idx" and not as the "farm_idx" of a
// town listing.
AnimalRow newCagedAnimal(Value row)
{
    AnimalRow animal = newAnimal(row);
    animal.farm_idx = row["f_idx"].integer();
    return animal;
}

std::optional<ContestType> contestType(Value number)
{
    // The cast alone would let any number through as a ContestType. A new contest has to be added
    // to this test, or its replies are treated as unknown.
    const auto contest = static_cast<ContestType>(number.integer());
    if (contest != ContestType::Slam && contest != ContestType::Run)
        return std::nullopt;
    return contest;
}

// The three animals keep the order a, b, c and stay as unsplit text.
ContestOpponent opponent(Value row)
{
    return {
        .nick = row["nick"].text(),
        .user_thumb = row["user_thumb"].text(),
        .animals = {row["animal_a"].text(), row["animal_b"].text(), row["animal_c"].text()},
    };
}

ContestStanding standing(Value result)
{
    return {
        .nowrank = result["nowrank"].integer(),
        .afterrank = result["afterrank"].integer(),
        .afterpoint = result["afterpoint"].integer(),
        .updown = result["updown"].rows(neighbour),
    };
}

// The position is counted from the order of the rows, not read from a key. Three rows get 1, 2 and
// 3 even when their scores are equal, so the list must arrive already sorted.
RankList rankList(Value list)
{
    // Local to the call, so every list starts again at 1. The lambda may hold it by reference
    // because rows() finishes before this function returns.
    int position = 0;
    return list.rows([&position](Value row) {
        return RankData{
            .idx = ++position,
            .custno = row["custno"].text(),
            .nick = row["nick"].text(),
            .thumb = row["user_thumb"].text(),
            .score = row["score"].integer(),
            .town_exp = row["town_exp"].amount(),
            .likepoint = row["likepoint"].integer(),
        };
    });
}

// The caller names the key of the player number because it differs between replies: "custno" in
// the list of random players, "fcustno" in a search result. The other keys are the same in both.
FriData player(Value row, std::string_view numberKey)
{
    return {
        .custno = row[numberKey].text(),
        .nick = row["nick"].text(),
        .thumb = row["user_thumb"].text(),
        .exp = row["town_exp"].amount(),
        .likepoint = row["likepoint"].integer(),
    };
}

// The first four go through amount() because their fields are 64 bits wide; the counts are plain
// ints.
RewardSummary rewardSummary(Value result)
{
    return {
        .gold = result["gold"].amount(),
        .feed = result["feed"].amount(),
        .exp = result["exp"].amount(),
        .ruby = result["ruby"].amount(),
        .p = result["p"].integer(),
        .a1 = result["a1"].integer(),
        .a2 = result["a2"].integer(),
        .i1 = result["i1"].integer(),
        .i2 = result["i2"].integer(),
    };
}

HouseAd houseAd(Value row)
{
    return {
        .code = row["code"].text(),
        .url = row["url"].text(),
        .img = row["img"].text(),
        .title = row["title"].text(),
        .title_e = row["title_e"].text(),
        .score = row["score"].real(),
    };
}

// The priorities are passed on as sent, without clamping or sorting. Each exit_house row becomes
// an icon through exitIcon.
AdSettings adSettings(Value result)
{
    return {
        .full_banner_prob = result["full_banner_prob"].real(),
        .full_banner_prob2 = result["full_banner_prob2"].real(),
        .video_unity = result["video_unity"].integer(),
        .video_admob = result["video_admob"].integer(),
        .video_vungle = result["video_vungle"].integer(),
        .exit_house = result["exit_house"].rows(exitIcon),
    };
}

} // namespace mirrowen::net::decode
