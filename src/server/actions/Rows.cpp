/*
 * Turns the server's records into the JSON that replies carry. The functions for a single record
 * only map fields to keys, and the list functions build arrays out of such rows. Plot rows also
 * need the plots' owner, because the ruby decoration's level is worked out from the player.
 * Profile and score rows start from bare player numbers, so they look each profile up in the
 * store.
 */
#include "server/actions/Rows.h"

#include "server/Config.h"
#include "server/Photos.h"
#include "server/Town.h"

#include <nlohmann/json.hpp>

namespace mirrowen::server {

Json totals(const Player& player)
{
    // Both ruby keys carry the same balance. The coupon keys end like the offers' codes: g1 is the
    // normal tier, g2 premium and r1 platinum, with "a" for animal draws and "i" for item draws.
    return {{"ruby", player.rubies},
            {"real_ruby", player.rubies},
            {"heart", player.hearts},
            {"powerup", player.powerUps},
            {"animal_slot_lv", player.animalSlotLv},
            {"item_slot_lv", player.itemSlotLv},
            {"free_a_g1", player.animalDraws.coupons[kNormal]},
            {"free_a_g2", player.animalDraws.coupons[kPremium]},
            {"free_a_r1", player.animalDraws.coupons[kPlatinum]},
            {"free_i_g1", player.itemDraws.coupons[kNormal]},
            {"free_i_g2", player.itemDraws.coupons[kPremium]},
            {"free_i_r1", player.itemDraws.coupons[kPlatinum]},
            {"free_a_t", player.animalDraws.lastFree},
            {"free_i_t", player.itemDraws.lastFree}};
}

Json totalsWith(const Player& player, const Json& more)
{
    Json result = totals(player);
    // update overwrites, so a key in `more` that totals also sets takes the value from `more`.
    result.update(more);
    return result;
}

Json plotRows(const std::vector<Plot>& plots, const Player& owner)
{
    Json rows = Json::array();
    for (const Plot& plot : plots) {
        // The ruby decoration's level comes from the owner and not from the plot, so `owner` must
        // be the player who has these plots, as the host is in visitTown. The "townYN" flag still
        // goes by the stored level. The heart's sender is sent as text, so a cage without a heart
        // sends "0".
        rows.push_back({{"idx", plot.id},
                        {"tidx", plot.order},
                        {"town_type", plot.kind + std::to_string(plot.number)},
                        {"townYN", plot.lv > 0 ? "Y" : "N"},
                        {"lv", isRubyDecoration(plot) ? rubyDecorationLevel(owner) : plot.lv},
                        {"tx", plot.x},
                        {"ty", plot.y},
                        {"area", plot.area},
                        {"va", productionBonus(plot)},
                        {"help", std::to_string(plot.heartFrom)}});
    }
    return rows;
}

Json animalRow(const Animal& animal)
{
    return {{"idx", animal.id},     {"code", animal.code},     {"lv", animal.lv},        {"condt", animal.busyUntil},
            {"regdt", animal.born}, {"item_idx", animal.item}, {"farm_idx", animal.cage}};
}

Json newAnimalRow(const Animal& animal)
{
    return {{"idx", animal.id}, {"animal_code", animal.code}, {"lv", animal.lv},
            {"exp", 0},         {"regtime", animal.born},     {"f_idx", animal.cage}};
}

Json itemRow(const Item& item)
{
    return {{"idx", item.id},    {"itemcode", item.kind}, {"grade", item.grade},
            {"lv", item.lv},     {"exp", item.exp},       {"dp", item.power},
            {"de", item.energy}, {"ds", item.speed},      {"regtime", item.made}};
}

std::string thumbOf(int custno, bool hasPhoto)
{
    // A player without a photo gets an empty text, so the key is present in every profile row.
    return hasPhoto ? photoPath(custno) : "";
}

Json profileRow(const Profile& profile)
{
    Json row;
    row["custno"] = std::to_string(profile.custno);
    row["nick"] = profile.nick;
    row["user_thumb"] = thumbOf(profile.custno, profile.hasPhoto);
    row["town_exp"] = profile.townExp;
    row["likepoint"] = profile.likes;
    return row;
}

Json profileRows(Store& store, const std::vector<int>& players)
{
    Json rows = Json::array();
    // value() throws for a number without a profile, so callers may pass only numbers of players
    // who have one.
    for (const int custno : players)
        rows.push_back(profileRow(store.social().profile(custno).value()));
    return rows;
}

Json scoreRows(Store& store, const std::vector<Score>& scores)
{
    Json rows = Json::array();
    // emplace_back returns the row it has just added, which then gets its score in place. The rows
    // keep the order of `scores`.
    for (const Score& score : scores)
        rows.emplace_back(profileRow(store.social().profile(score.custno).value()))["score"] = score.points;
    return rows;
}

std::string giftName(const Notice& notice)
{
    // The name is made of type and start, so a start of 500 gives the type followed by "@500". Two
    // notices of the same type and start share a name, and a gift taken from one counts as taken
    // from the other.
    const bool isGift = notice.data == "Y" && (notice.type == Notice::kAnimalGift || notice.type == Notice::kItemGift);
    return isGift ? notice.type + "@" + std::to_string(notice.start) : "";
}

} // namespace mirrowen::server
