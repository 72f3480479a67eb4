/*
 * Collects the legs in a table by name while static objects are constructed, then runs one or all
 * of them on the driver. After a leg the walk waits for a quiet town, so the next leg can start
 * there.
 */
#include "support/Tour.h"

#include <fmt/ranges.h>

namespace mirrowen::test {

namespace {

// The table is a static inside a function so that it exists whenever a Leg at file scope
// registers, whichever source file is initialised first.
std::map<std::string, Tour::Leg::Walk>& legs()
{
    static std::map<std::string, Tour::Leg::Walk> byName;
    return byName;
}

} // namespace

Tour::Leg::Leg(std::string name, Walk walk)
{
    // With a name that is already taken, emplace keeps the earlier leg.
    legs().emplace(std::move(name), walk);
}

std::vector<std::string> Tour::legNames()
{
    // The map yields its names sorted, so walkAll() goes alphabetically and not in order of
    // registration.
    std::vector<std::string> names;
    for (const auto& [name, walk] : legs())
        names.push_back(name);
    return names;
}

void Tour::walk(const std::string& leg)
{
    if (!legs().contains(leg))
        throw std::runtime_error(fmt::format("the tour's legs are {}", legNames()));
    legs().at(leg)(*this, driver_);

    // A quest's toast may still be up; it goes by itself.
    driver_.await(fmt::format("the town after the leg {}", leg), [this] {
        const Driver::State now = driver_.state();
        return now.screen == ScreenKey::kTown && now.popups.empty() && now.message.empty();
    });
}

void Tour::walkAll()
{
    for (const std::string& leg : legNames())
        walk(leg);
}

void Tour::look(std::string_view name)
{
    if (!folder_.empty()) {
        std::filesystem::create_directories(folder_);
        driver_.shot(folder_ / fmt::format("{}.png", name));
    }
    // The picture is written before this check, so a look that throws still leaves its image
    // behind.
    if (const auto texts = driver_.overflowingTexts(); !texts.empty())
        throw std::runtime_error(fmt::format("in {}, these texts overflow: {}", name, texts));
}

} // namespace mirrowen::test
