// The configuration that the whole game reads: language, platform, version and identifiers.
// Main derives from it and sets the changing values once, at start-up.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace mirrowen {

// The numbers are the frame suffixes of art that differs by language.
enum class Lang { Ko = 0, En = 1, Ja = 2 };

// "ko", "en" or "ja".
std::string_view langCode(Lang lang);

// The language for a locale name such as "ko-KR" or "ja_JP"; English for all others.
Lang langForLocale(std::string_view localeName);

struct MainConfig {
    static constexpr std::string_view ANDROID = "android";
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view PC = "pc";
    static constexpr std::string_view PLATFORM = ANDROID;

    static constexpr std::string_view GAME_ID = "mirwo";
    static constexpr std::string_view GAME_PUB = "QAV";
    static const std::string_view APP_ID;

    static constexpr int SAFE_WIDTH = 0;
    static constexpr bool debug = false;
    static constexpr bool adFlag = true;

    static inline Lang LANG = Lang::En;
    static inline std::int64_t GAME_VERSION = 1;
    static inline std::string GAME_VERSION_STR = "1.0.0";
    static inline std::string AD_ID;

    // The version that this program was built as, "a.b.c".
    static std::string_view getAppVersionStr();

    // "a.b.c" as a * 1000000 + b * 1000 + c. A missing or non-numeric part counts as 0.
    static std::int64_t getVersionNum(std::string_view text);
};

} // namespace mirrowen
