// The game's shared vocabulary: grades, habitats, buildings, popup keys, price kinds, sort orders and text colours.
// Many of these values travel to the server or index picture sequences, so none is ever renumbered.
#pragma once

#include <string_view>

namespace mirrowen {

struct Const {
    // Grades. Animals go up to S, items up to SSS.
    static constexpr std::string_view GRADE_C = "C";
    static constexpr std::string_view GRADE_B = "B";
    static constexpr std::string_view GRADE_A = "A";
    static constexpr std::string_view GRADE_S = "S";
    static constexpr int GRADE_NUM_C = 0;
    static constexpr int GRADE_NUM_B = 1;
    static constexpr int GRADE_NUM_A = 2;
    static constexpr int GRADE_NUM_S = 3;
    static constexpr int GRADE_NUM_SS = 4;
    static constexpr int GRADE_NUM_SSS = 5;

    // Habitats of cages and animals, and what a decoration pays.
    static constexpr std::string_view AREA_NONE{}; // an empty cage plot
    static constexpr std::string_view AREA_HOUSE = "H";
    static constexpr std::string_view AREA_LAND = "L";
    static constexpr std::string_view AREA_WOOD = "W";
    static constexpr std::string_view AREA_WATER = "S"; // the sea
    static constexpr std::string_view AREA_GOLD_DECO = "G";
    static constexpr std::string_view AREA_FEED_DECO = "F";
    static constexpr std::string_view AREA_RUBY_DECO = "R";

    // Kinds of town plot.
    static constexpr std::string_view TOWN_NONE = "N";
    static constexpr std::string_view TOWN_FARM = "F"; // an animal cage
    static constexpr std::string_view TOWN_FEED = "E"; // a feed mill
    static constexpr std::string_view TOWN_SHOP = "S";
    static constexpr std::string_view TOWN_CONTEST = "C";
    static constexpr std::string_view TOWN_PARK = "P";
    static constexpr std::string_view TOWN_DECO = "D";

    // Frames of the bubble over a building and of the plus-amount icon.
    static constexpr int TOWN_POP_GOLD = 0;
    static constexpr int TOWN_POP_RUBY = 1;
    static constexpr int TOWN_POP_FEED = 2;
    static constexpr int TOWN_POP_BOX = 3;   // a walk's reward; as a plus-amount icon, a heart
    static constexpr int TOWN_POP_THUMB = 6; // the photo of the player who left a heart
    static constexpr int TOWN_POP_HELP1 = 7;
    static constexpr int TOWN_POP_HELP2 = 8;
    static constexpr int TOWN_POP_HELP3 = 9;
    static constexpr int TOWN_POP_HELP4 = 10;
    static constexpr int TOWN_POP_HEART = 11; // a heart for watching a video

    // Popup keys.
    static constexpr std::string_view POPUP_SHOP = "popup_shop";
    static constexpr std::string_view POPUP_INFO = "popup_info";
    static constexpr std::string_view POPUP_HELP = "popup_help";
    static constexpr std::string_view POPUP_TOWN = "popup_town";
    static constexpr std::string_view POPUP_UPG = "popup_upg";
    static constexpr std::string_view POPUP_SETUP = "popup_setup";
    static constexpr std::string_view POPUP_CONTEST = "popup_contest";
    static constexpr std::string_view POPUP_CONTEST_SHOP = "popup_contest_shop";
    static constexpr std::string_view POPUP_PARK = "popup_park";
    static constexpr std::string_view POPUP_RANK = "popup_rank";
    static constexpr std::string_view POPUP_COLLECT = "popup_collect";
    static constexpr std::string_view POPUP_EVOL = "popup_evol";
    static constexpr std::string_view POPUP_QUEST = "popup_quest";
    static constexpr std::string_view POPUP_TOWNUP = "popup_townup";
    static constexpr std::string_view POPUP_ATTEND = "popup_attend";
    static constexpr std::string_view POPUP_REWARD_POP = "popup_reward_pop";
    static constexpr std::string_view POPUP_TOWN_LV = "popup_town_lv";
    static constexpr std::string_view POPUP_NEW = "popup_new";
    static constexpr std::string_view POPUP_SHARE = "popup_share";
    static constexpr std::string_view POPUP_IMG_NOTI = "notice_img_data";
    static constexpr std::string_view POPUP_DATA_CODE = "popup_data_code";
    static constexpr std::string_view POPUP_LIKE = "popup_like";
    static constexpr std::string_view POPUP_MAIL = "popup_mail";

    // Shop tabs and the modes of the management popup.
    static constexpr std::string_view SHOP_ANIMAL = "shop_animal";
    static constexpr std::string_view SHOP_ITEM = "shop_item";
    static constexpr std::string_view SHOP_FEED = "shop_feed";
    static constexpr std::string_view SHOP_GOLD = "shop_gold";
    static constexpr std::string_view SHOP_HEART = "shop_heart";
    static constexpr std::string_view INFO_ANIMAL = "info_animal";
    static constexpr std::string_view INFO_ITEM = "info_item";

    // What a price or a reward is counted in; also the frame of its currency mark.
    static constexpr int PRICE_GOLD = 0;
    static constexpr int PRICE_RUBY = 1;
    static constexpr int PRICE_MAX = 4;  // shown in place of a price when a mill's queue is full
    static constexpr int PRICE_TIME = 5; // free after a wait; the price is the wait in seconds
    static constexpr int PRICE_EXP = 6;
    static constexpr int PRICE_FEED = 7;
    static constexpr int PRICE_HEART = 8;

    // Sort orders, as the sort control lists them.
    static constexpr std::string_view ORDER_LEVEL_DN = "order_level_dn";
    static constexpr std::string_view ORDER_LEVEL_UP = "order_level_up";
    static constexpr std::string_view ORDER_GRADE_DN = "order_grade_dn";
    static constexpr std::string_view ORDER_GRADE_UP = "order_grade_up";

    // Colours of amounts in texts.
    static constexpr std::string_view COLOR_GOLD = "#ff9900";
    static constexpr std::string_view COLOR_RUBY = "#ff1100";
    static constexpr std::string_view COLOR_FEED = "#009900";
    static constexpr std::string_view COLOR_EXP = "#ff6600";
    static constexpr std::string_view COLOR_POWER = "#ff00ff";
    static constexpr std::string_view COLOR_COUPON = "#0000ff";

    // Angels of the cage screen.
    static constexpr int ANGEL_FEVER = 0;
    static constexpr int ANGEL_EVENT = 1;

    // Like lists.
    static constexpr int LIKE_CATE_FAV = 0;
    static constexpr int LIKE_CATE_RANK = 1;
};

} // namespace mirrowen
