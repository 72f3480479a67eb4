/*
 * Builds every address from four host strings. Endpoints are host, fixed path and a random query;
 * file paths go through fileUrl and joinUrl and may yield nothing, so callers must handle an empty
 * optional. All callers share the one Hosts that hosts() returns, which has to be filled in before
 * an address is asked for.
 */
#include "game/net/Hosts.h"

#include "platform/Device.h"
#include "platform/ProcessState.h"
#include "platform/Url.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

namespace mirrowen {

namespace {

constexpr std::string_view ACT_URL = "/game/mirwo/game_action_v1.2.0.php";
constexpr std::string_view VER_URL_ANDROID = "/manager/game_action_v1.1.php";
constexpr std::string_view VER_URL_IOS = "/manager/game_action_v1.0.php";
constexpr std::string_view UPLOAD_URL = "/game/mirwo/user_upload.php";
constexpr std::string_view kClickLogPath = "/minigame/house_icon_log.php";

// Photos are filed in folders by the end of the player number.
constexpr std::size_t kPhotoFolderDigits = 3;

std::string cacheBreaker()
{
    return fmt::format("{:.16f}", rng().next());
}

// Plain ASCII ranges, independent of locale. Slashes, dots and percent signs fail, so a number
// that passes cannot alter the path it is put into.
bool isLetterOrDigit(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

std::optional<std::string> fileUrl(std::string_view base, std::string_view path)
{
    return path.empty() ? std::nullopt : joinUrl(base, path);
}

} // namespace

Hosts Hosts::allAt(std::string_view url)
{
    // The paths added later begin with a slash, so all trailing ones are removed here: "host//"
    // becomes "host".
    while (url.ends_with('/'))
        url.remove_suffix(1);
    const std::string host(url);
    return {.game = host, .version = host, .image = host, .web = host};
}

std::optional<std::string> Hosts::photoUrl(std::string_view thumb) const
{
    return fileUrl(image + "/fileupload", thumb);
}

std::optional<std::string> Hosts::profilePhotoUrl(std::string_view custno) const
{
    // It comes from another player, by way of the server.
    if (custno.empty() || !std::ranges::all_of(custno, isLetterOrDigit))
        return std::nullopt;
    // The min keeps the start from going below zero for short numbers: "12345" gives "345", "12"
    // stays "12".
    const std::string_view digits = custno.substr(custno.size() - std::min(custno.size(), kPhotoFolderDigits));
    int folder = 0;
    // Parsing stops at the first character that is not a digit, and folder stays 0 if there is
    // none before it: "045" gives 45, "1a2" gives 1, "a12" gives 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), folder);
    return photoUrl(fmt::format("/game/mirwo/profile/{}/{}.img", folder, custno));
}

std::optional<std::string> Hosts::noticeImageUrl(std::string_view fileName) const
{
    return fileUrl(web + "/upload/notice", fileName);
}

std::optional<std::string> Hosts::exitIconUrl(std::string_view thumbnail) const
{
    return fileUrl(web, thumbnail);
}

std::string Hosts::iconClickLogUrl(std::string_view code) const
{
    return fmt::format("{}{}?gid={}&c_type=icon&ran={}", web, kClickLogPath, percentEncode(code), cacheBreaker());
}

std::string Hosts::actionUrl() const
{
    return fmt::format("{}{}?ran={}", game, ACT_URL, cacheBreaker());
}

std::string Hosts::versionUrl(std::string_view platform) const
{
    // Any platform other than "ios" gets the Android path.
    return fmt::format("{}{}?ran={}", version, platform == "ios" ? VER_URL_IOS : VER_URL_ANDROID, cacheBreaker());
}

std::string Hosts::uploadUrl() const
{
    return fmt::format("{}{}?nocashe={}", game, UPLOAD_URL, cacheBreaker());
}

Hosts& hosts()
{
    static std::optional<Hosts> inUse;
    if (!inUse) {
        inUse.emplace();
        // Registered each time the object is created, so a later run starts with blank hosts. A
        // reference kept across a reset would dangle; call hosts() again instead.
        undoOnProcessReset([] { inUse.reset(); });
    }
    return *inUse;
}

} // namespace mirrowen
