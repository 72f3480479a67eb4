// What the server tells the model, decoded but not yet checked. The managers skip a row of an unknown kind and bring
// every level, grade and index into range, so one bad row never spoils the others.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace mirrowen {

struct ParkWalk {
    std::int64_t endTime = 0; // 0 while the course is free
    std::string animal;       // kind code, level and item kind joined by "|"
};

struct UserInfo {
    std::string nick;
    std::string thumb;
    std::int64_t ruby = 0;
    int heart = 0;
    std::int64_t user_gold = 0; // as last reported; used when continuing, or when the device has no record
    std::int64_t user_feed = 0;
    std::int64_t upgold = 0; // credited by the server and not yet added on the device
    std::int64_t upfeed = 0;
    std::int64_t town_exp = 0;
    int animal_slot_lv = 0;
    int item_slot_lv = 0;
    std::int64_t updt = 0;
    int free_a_g1 = 0;
    int free_a_g2 = 0;
    int free_a_r1 = 0;
    int free_i_g1 = 0;
    int free_i_g2 = 0;
    int free_i_r1 = 0;
    int powerup = 0;
    std::array<ParkWalk, 3> park;
    int likepoint = 0;
    bool tutoYN = false;
};

struct FreeInfo {
    std::int64_t free_a_t = 0;
    std::int64_t free_i_t = 0;
    std::int64_t free_ruby_t = 0;
};

struct QuestInfo {
    std::string qd_n;
    std::string qd_c;
};

struct TownRow {
    int idx = 0;
    int tidx = 0;
    std::string town_type; // kind letter and index, such as "F3"
    bool townYN = false;
    int lv = 0;
    int tx = 0;
    int ty = 0;
    std::string area;
    int va = 0;
    std::string help;
};

struct ItemRow {
    int idx = 0;
    int itemcode = 0;
    int grade = 0;
    int lv = 1;
    int exp = 0;
    int dp = 0;
    int de = 0;
    int ds = 0;
    std::int64_t regtime = 0;
};

struct AnimalRow {
    int idx = 0;
    std::string code;
    int lv = 1;
    int exp = 0;
    std::int64_t condt = 0;
    std::int64_t regtime = 0;
    int item_idx = -1;
    int farm_idx = -1;
};

struct CollectRow {
    std::string code;
    int maxLv = 0;
};

} // namespace mirrowen
