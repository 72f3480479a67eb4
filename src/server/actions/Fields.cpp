/*
 * Turns the JSON of a request into checked values: a reader finds its key through at, tests type
 * and range, and throws before a bad value gets out.
 */
#include "server/actions/Fields.h"

#include "server/actions/Refusal.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace mirrowen::server {
namespace {

constexpr std::size_t kMaxNumberDigits = 8;

// Low enough that no sum of rewards overflows it.
constexpr std::int64_t kMaxAmount = 1'000'000'000'000'000;

std::int64_t within(const Json& value, std::int64_t low, std::int64_t high)
{
    require(value.is_number_integer());
    // Tested as unsigned first, since a value above the signed 64-bit maximum could turn negative
    // in the conversion below and slip under the upper limit.
    require(!value.is_number_unsigned() || value.get<std::uint64_t>() <= kMaxAmount);
    const auto number = value.get<std::int64_t>();
    require(number >= low && number <= high);
    return number;
}

int toInt(const Json& value)
{
    return static_cast<int>(within(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace

std::string Fields::text(const char* key) const
{
    require(at(key).is_string());
    return at(key);
}

Fields Fields::object(const char* key) const
{
    // Nothing checks here that the value is an object. If it is not, find meets no key in it, and
    // the first read is refused.
    return Fields(at(key));
}

int Fields::integer(const char* key) const
{
    return toInt(at(key));
}

int Fields::integer(const char* key, int low, int high) const
{
    return static_cast<int>(within(at(key), low, high));
}

std::int64_t Fields::amount(const char* key) const
{
    return within(at(key), 0, kMaxAmount);
}

std::vector<int> Fields::integers(const char* key) const
{
    require(at(key).is_array());
    std::vector<int> numbers;
    for (const Json& value : at(key))
        numbers.push_back(toInt(value));
    return numbers;
}

const Json& Fields::at(const char* key) const
{
    const auto found = object_.find(key);
    require(found != object_.end());
    return *found;
}

int playerNumber(std::string_view text)
{
    // Eight digits fit an int, so stoi cannot overflow. "42" gives 42, while "042", "4x" and an
    // empty text give 0.
    const bool isNumber = !text.empty() && text.size() <= kMaxNumberDigits && !text.starts_with('0') &&
                          text.find_first_not_of("0123456789") == std::string_view::npos;
    return isNumber ? std::stoi(std::string(text)) : 0;
}

} // namespace mirrowen::server
