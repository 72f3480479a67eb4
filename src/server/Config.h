// What the server's operator may set: the settings of the version reply and the notices.
// The defaults suit a lone player. docs/server.md describes the file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen::server {

struct Notice {
    static constexpr int kAnyVersion = 999'999'999;

    // The types that the server acts on. The others it only passes along.
    static constexpr std::string_view kAnimalGift = "sp_anim_1";
    static constexpr std::string_view kItemGift = "sp_item_1";
    static constexpr std::string_view kShareEvent = "share_evt";
    static constexpr std::string_view kFreeDrawEvent = "free_t_evt";

    std::string type;
    std::int64_t start = 0; // seconds since 1970
    std::int64_t end = 0;   // 0: it never ends
    std::string textKorean;
    std::string textOther;
    std::string data;
    int minVersion = 0;
    int maxVersion = kAnyVersion;

    bool runsAt(std::int64_t now) const { return start <= now && (end == 0 || now < end); }
};

// Another game, shown in the title screen's banner.
struct Promotion {
    std::string code;
    std::string url;
    std::string picture;
    std::string titleKorean;
    std::string titleOther;
    int weight = 1;
};

// Another game, shown in the exit dialog.
struct ExitIcon {
    std::string code;
    std::string url;
    std::string thumbnail;
};

struct Config {
    // Both throw std::runtime_error, saying what is wrong.
    static Config load(const std::filesystem::path& file);
    static Config parse(std::string_view text);

    // The first notice of that type which is running, or null.
    const Notice* runningNotice(std::string_view type, std::int64_t now) const;

    std::string version = "1.0.0"; // older games are sent to the store
    std::string moreGamesLink;

    double interstitialChance = 0;
    double secondInterstitialChance = 0;
    int unityWeight = 1; // of the rewarded-video networks; 0 switches one off
    int admobWeight = 1;
    int vungleWeight = 1;

    std::vector<Promotion> promotions;
    std::string promotionPath; // empty: this server's own pictures
    int promotionSeconds = 10;
    double promotionAlertChance = 0;
    std::vector<ExitIcon> exitIcons;

    bool attendanceEvent = false;
    std::vector<Notice> notices;
};

} // namespace mirrowen::server
