/*
 * Vets links before they reach the platform's launch(), and turns repeated requests to quit into a
 * single signal.
 */
#include "platform/Desktop.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace mirrowen {

namespace {

constexpr std::string_view kLinkSchemes[] = {"http://", "https://", "market://"};

bool hasScheme(std::string_view url, std::string_view scheme)
{
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return url.size() > scheme.size() && std::ranges::equal(url.substr(0, scheme.size()), scheme, {}, lower);
}

} // namespace

bool Desktop::openLink(std::string_view url)
{
    const bool known = std::ranges::any_of(kLinkSchemes, [&](auto scheme) { return hasScheme(url, scheme); });
    if (!known || std::ranges::any_of(url, [](unsigned char c) { return std::iscntrl(c); }))
        return false;
    launch(std::string(url));
    return true;
}

void Desktop::quit()
{
    if (!std::exchange(quitRequested_, true))
        quitting.emit();
}

} // namespace mirrowen
