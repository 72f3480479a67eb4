/*
 * Parses a body once and hands out light views into the parsed tree. Reply owns the tree through a
 * shared pointer, while a Value is a bare pointer into it, null where something was missing.
 * Looking up a key in a null Value gives another null one, so a chain of lookups needs no checks
 * on the way.
 */
#include "game/net/Reply.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace mirrowen::net {

namespace {

constexpr double kIntegerLimit = 1e9;
constexpr double kAmountLimit = 1e12;

// The whole text has to be one finite number: "12" gives 12, while "12a", " 12" and an empty text
// give nothing.
std::optional<double> parseDecimal(std::string_view text)
{
    double number = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    if (error != std::errc() || stop != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

} // namespace

Value Value::operator[](std::string_view key) const
{
    if (!isObject())
        return {};
    const auto found = json_->find(key);
    return found == json_->end() ? Value() : Value(*found);
}

bool Value::isObject() const
{
    return json_ && json_->is_object();
}

bool Value::isList() const
{
    return json_ && json_->is_array();
}

std::optional<double> Value::number() const
{
    if (json_ && json_->is_number())
        return json_->get<double>();
    if (json_ && json_->is_string())
        return parseDecimal(json_->get_ref<const std::string&>());
    return std::nullopt;
}

int Value::integer() const
{
    // The clamp comes before the cast, since casting a double that int cannot hold is undefined.
    // 2.9 becomes 2.
    return static_cast<int>(std::clamp(real(), -kIntegerLimit, kIntegerLimit));
}

std::int64_t Value::amount() const
{
    return static_cast<std::int64_t>(std::clamp(real(), -kAmountLimit, kAmountLimit));
}

std::string Value::text() const
{
    if (!json_)
        return {};
    if (json_->is_string())
        return json_->get<std::string>();
    return json_->is_number() || json_->is_boolean() ? json_->dump() : std::string();
}

std::vector<Value> Value::items() const
{
    return isList() ? std::vector<Value>(json_->begin(), json_->end()) : std::vector<Value>();
}

std::optional<Reply> Reply::parse(std::string_view body)
{
    // With exceptions off, broken text yields a discarded value, which is no object, so the check
    // for "info" below turns it away too.
    Reply reply(std::make_shared<const nlohmann::json>(nlohmann::json::parse(body, nullptr, false)));
    if (!reply.root()["info"].isObject())
        return std::nullopt;
    return reply;
}

} // namespace mirrowen::net
