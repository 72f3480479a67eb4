/*
 * Turns a locale name into one of three languages and a dotted version into one comparable number.
 */
#include "game/main/MainConfig.h"

#include "game/util/TextParse.h"

namespace mirrowen {

const std::string_view MainConfig::APP_ID = MIRROWEN_APP_ID;

std::string_view langCode(Lang lang)
{
    switch (lang) {
    case Lang::Ko: return "ko";
    case Lang::Ja: return "ja";
    case Lang::En: break;
    }
    return "en";
}

Lang langForLocale(std::string_view localeName)
{
    // The code may stand anywhere in the name, and Korean is tried before Japanese.
    for (const Lang lang : {Lang::Ko, Lang::Ja})
        if (localeName.find(langCode(lang)) != std::string_view::npos)
            return lang;
    return Lang::En;
}

std::string_view MainConfig::getAppVersionStr()
{
    return MIRROWEN_VERSION;
}

std::int64_t MainConfig::getVersionNum(std::string_view text)
{
    auto parts = splitText(text, '.');
    parts.resize(3);
    std::int64_t number = 0;
    for (const auto part : parts)
        number = number * 1000 + parseInt(part);
    return number;
}

} // namespace mirrowen
