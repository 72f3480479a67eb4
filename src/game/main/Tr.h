// Texts stay where they are used, with their three languages side by side: Korean, English, Japanese.
#pragma once

#include "game/main/MainConfig.h"

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace mirrowen {

// Whichever of three values belongs to the device's language.
template <class T>
T byLang(T ko, T en, T ja)
{
    if (MainConfig::LANG == Lang::Ko)
        return ko;
    return MainConfig::LANG == Lang::Ja ? ja : en;
}

inline std::string tr(std::string_view ko, std::string_view en, std::string_view ja)
{
    return std::string(byLang(ko, en, ja));
}

// A text for constant tables. Its language is chosen when it is read.
struct TrText {
    std::string_view ko;
    std::string_view en;
    std::string_view ja;

    std::string str() const { return tr(ko, en, ja); }

    // Fills the text's {} fields. A language may reorder them ({1} {0}) or leave some out.
    template <class... Values>
    std::string format(const Values&... values) const
    {
        return fmt::format(fmt::runtime(byLang(ko, en, ja)), values...);
    }
};

} // namespace mirrowen
