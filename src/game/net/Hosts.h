// Where the game's servers are, and the addresses of everything the game fetches from them.
// A path that a server sent becomes an address only here; one that would leave its folder gives nothing.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirrowen {

struct Hosts {
    // Each is a scheme and host, such as "http://127.0.0.1:8080".
    std::string game;
    std::string version;
    std::string image;
    std::string web;

    static Hosts allAt(std::string_view url);

    // A player's photo by its path. Nothing for a player without one.
    std::optional<std::string> photoUrl(std::string_view thumb) const;

    // The photo of a player known only by number, as on a cage where their heart waits.
    // Nothing for a number that is not all letters and digits.
    std::optional<std::string> profilePhotoUrl(std::string_view custno) const;

    std::optional<std::string> noticeImageUrl(std::string_view fileName) const;

    // A cross-promotion icon of the exit dialog, and the address that logs a tap on it.
    std::optional<std::string> exitIconUrl(std::string_view thumbnail) const;
    std::string iconClickLogUrl(std::string_view code) const;

    // The endpoints, each with a fresh cache-breaking query.
    std::string actionUrl() const;
    std::string versionUrl(std::string_view platform) const;
    std::string uploadUrl() const;
};

// The hosts in use. The program sets them before the version check.
Hosts& hosts();

} // namespace mirrowen
