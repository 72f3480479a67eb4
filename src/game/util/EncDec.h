// Scrambles the stored player number so that it cannot be read at a glance. It is no protection beyond that.
// Each letter and digit is shifted within an alphabet by a repeating key; both are build settings.
#pragma once

#include <string>
#include <string_view>

namespace mirrowen {

struct EncDec {
    static std::string encrypt0(std::string_view text);
    static std::string decrypt0(std::string_view text);
};

} // namespace mirrowen
