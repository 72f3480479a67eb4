// The two gates through which outside text reaches a URL.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace mirrowen {

// For one query value: everything but letters, digits and "-._~" is escaped.
std::string percentEncode(std::string_view text);

// Joins a server-sent path to a base URL with one "/", percent-encoded with "/" kept. Nothing if a segment is "..".
std::optional<std::string> joinUrl(std::string_view base, std::string_view path);

} // namespace mirrowen
