/*
 * Reads the operator's JSON into a Config and rejects what it does not recognise. parse() wraps
 * the document in a Settings, fill() takes out the known keys, and finish() objects to whatever
 * remains. The entries of a list go through the same steps, so a misspelt key inside a notice is
 * caught as well. A missing key keeps the struct's default, and bad input ends in a
 * std::runtime_error, to which load() adds the file's name.
 */
#include "server/Config.h"

#include "platform/Files.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace mirrowen::server {
namespace {

using Json = nlohmann::json;

// Takes the settings out of one JSON object, so that whatever is left over is a misspelt key.
class Settings {
public:
    explicit Settings(Json object) : object_(std::move(object))
    {
        // Without this check an empty array or a null would be accepted: contains() finds no key
        // in it, and finish() sees it as empty.
        if (!object_.is_object())
            throw std::runtime_error("expected an object in { }");
    }

    template <class T>
    void take(const char* key, T& value)
    {
        if (!object_.contains(key))
            return;
        if (!read(object_[key], value))
            throw std::runtime_error(fmt::format("\"{}\" has the wrong type or is out of range", key));
        // Erasing is what marks a key as known; a key left in place would be reported by finish().
        object_.erase(key);
    }

    void finish() const
    {
        if (!object_.empty())
            throw std::runtime_error(fmt::format("unknown setting \"{}\"", object_.begin().key()));
    }

private:
    // Checks type and range before get_to(), which would convert silently, for instance 1.5 to the
    // int 1. Whole numbers must be unsigned, so -1 is refused, and a 32-bit int takes 2147483647
    // but not 2147483648.
    template <class T>
    static bool fits(const Json& json)
    {
        if constexpr (std::is_same_v<T, std::string>)
            return json.is_string();
        else if constexpr (std::is_same_v<T, bool>)
            return json.is_boolean();
        else if constexpr (std::is_same_v<T, double>) // all of them are chances
            return json.is_number() && json >= 0 && json <= 1;
        else
            return json.is_number_unsigned() && json.get<std::uint64_t>() <= std::numeric_limits<T>::max();
    }

    template <class T>
    static bool read(const Json& json, T& value)
    {
        if (!fits<T>(json))
            return false;
        json.get_to(value);
        return true;
    }

    // Overload resolution prefers this one for vectors, so take() handles lists and single values
    // alike.
    template <class Row>
    static bool read(const Json& json, std::vector<Row>& rows)
    {
        if (!json.is_array())
            return false;
        for (const Json& entry : json) {
            Settings settings(entry);
            // The fill() for each row type is declared further down and is found through its
            // Settings argument, so it must stay in the same namespace as Settings.
            fill(settings, rows.emplace_back());
            settings.finish();
        }
        return true;
    }

    // What has not been taken yet.
    Json object_;
};

void fill(Settings& settings, Notice& notice)
{
    settings.take("type", notice.type);
    settings.take("sdate", notice.start);
    settings.take("edate", notice.end);
    settings.take("desc_k", notice.textKorean);
    settings.take("desc_e", notice.textOther);
    settings.take("data", notice.data);
    settings.take("ver_min", notice.minVersion);
    settings.take("ver_max", notice.maxVersion);
}

void fill(Settings& settings, Promotion& promotion)
{
    settings.take("code", promotion.code);
    settings.take("url", promotion.url);
    settings.take("img", promotion.picture);
    settings.take("title", promotion.titleKorean);
    settings.take("title_e", promotion.titleOther);
    settings.take("score", promotion.weight);
}

void fill(Settings& settings, ExitIcon& icon)
{
    settings.take("code", icon.code);
    settings.take("url", icon.url);
    settings.take("thumbnail", icon.thumbnail);
}

void fill(Settings& settings, Config& config)
{
    settings.take("version", config.version);
    settings.take("link_more_android", config.moreGamesLink);
    settings.take("full_banner_prob", config.interstitialChance);
    settings.take("full_banner_prob2", config.secondInterstitialChance);
    settings.take("video_unity", config.unityWeight);
    settings.take("video_admob", config.admobWeight);
    settings.take("video_vungle", config.vungleWeight);
    settings.take("housead_list", config.promotions);
    settings.take("housead_path", config.promotionPath);
    settings.take("housead_time", config.promotionSeconds);
    settings.take("housealert_prob", config.promotionAlertChance);
    settings.take("exit_house", config.exitIcons);
    settings.take("attend_event", config.attendanceEvent);
    settings.take("notice", config.notices);
}

} // namespace

Config Config::load(const std::filesystem::path& file)
{
    const std::optional<std::string> text = readFile(file);
    if (!text)
        throw std::runtime_error(fmt::format("cannot read the settings in {}", file.string()));
    try {
        return parse(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(fmt::format("bad settings in {}: {}", file.string(), error.what()));
    }
}

Config Config::parse(std::string_view text)
{
    Json json;
    try {
        json = Json::parse(text);
    } catch (const Json::exception& error) {
        // The JSON library's exceptions do not derive from std::runtime_error, so without this
        // translation load() would not catch them to add the file's name.
        throw std::runtime_error(error.what());
    }
    Config config;
    Settings settings(std::move(json));
    fill(settings, config);
    settings.finish();
    return config;
}

const Notice* Config::runningNotice(std::string_view type, std::int64_t now) const
{
    // The end is exclusive: a notice from 100 to 200 is found at 199 but not at 200. Where two of
    // a type overlap, the one listed first wins.
    auto found = std::ranges::find_if(notices, [&](const Notice& n) { return n.type == type && n.runsAt(now); });
    // The pointer leads into notices and is valid only while that vector is left unchanged.
    return found == notices.end() ? nullptr : &*found;
}

} // namespace mirrowen::server
