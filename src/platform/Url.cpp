/*
 * Turns outside text into URL text byte by byte: joinUrl() splits a path at its slashes and sends
 * each segment through percentEncode(), so no reserved character but the slash gets through
 * unescaped.
 */
#include "platform/Url.h"

#include <fmt/core.h>

namespace mirrowen {

namespace {

bool isUnreserved(char c)
{
    const bool letter = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
    return letter || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

} // namespace

std::string percentEncode(std::string_view text)
{
    std::string encoded;
    for (const char c : text) {
        // UTF-8 is escaped per byte, "é" as "%C3%A9"; the cast below keeps bytes from 0x80 up from
        // being formatted as negative numbers.
        if (isUnreserved(c))
            encoded += c;
        else
            encoded += fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

std::optional<std::string> joinUrl(std::string_view base, std::string_view path)
{
    while (base.ends_with('/'))
        base.remove_suffix(1);
    while (path.starts_with('/'))
        path.remove_prefix(1);

    std::string url(base);
    while (true) {
        const auto slash = path.find('/');
        const auto segment = path.substr(0, slash);
        if (segment == "..")
            return std::nullopt;
        // Empty segments stay: "a//b" adds "/a//b", and an empty path adds "/".
        url += '/' + percentEncode(segment);
        if (slash == std::string_view::npos)
            return url;
        path.remove_prefix(slash + 1);
    }
}

} // namespace mirrowen
