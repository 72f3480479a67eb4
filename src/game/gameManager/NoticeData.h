// One server notice: an announcement, a special offer or an event switch.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mirrowen {

struct NoticeData {
    static constexpr std::string_view kText = "notice_new";
    static constexpr std::string_view kImage = "notice_img";
    static constexpr std::string_view kAnimalGift = "sp_anim_1";
    static constexpr std::string_view kItemGift = "sp_item_1";
    static constexpr std::string_view kShareEvent = "share_evt";
    static constexpr std::string_view kFreeTimeEvent = "free_t_evt";

    std::string type;
    std::int64_t sdate = 0;
    std::int64_t edate = 0;
    std::string desc_k; // the Korean text, or the picture's file name
    std::string desc_e; // the same for every other language
    std::string data;
    double ver_min = 0; // the game versions it is meant for, both ends included
    double ver_max = 0;
};

} // namespace mirrowen
