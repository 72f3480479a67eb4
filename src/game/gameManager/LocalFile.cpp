#include "game/gameManager/LocalFile.h"

#include "platform/Device.h"
#include "platform/Storage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace mirrowen {

using nlohmann::json;

std::optional<json> LocalFile::read() const
{
    if (!exists())
        return std::nullopt;
    auto record = json::parse(device().storage.read(name_).value_or(""), nullptr, false);
    if (isUsable(record))
        return std::make_optional(std::move(record));
    if (!record.is_null()) // a stored "nothing" is understood
        device().storage.setAside(name_);
    return std::nullopt;
}

std::optional<json> LocalFile::readMain() const
{
    auto record = read();
    return record ? std::make_optional(std::move(record->at(mainField_))) : std::nullopt;
}

void LocalFile::write(const json& record) const
{
    device().storage.write(name_, record.dump(-1, ' ', false, json::error_handler_t::replace));
}

void LocalFile::writeMain(json value) const
{
    json record;
    record[mainField_] = std::move(value);
    write(record);
}

bool LocalFile::exists() const
{
    return device().storage.exists(name_);
}

void LocalFile::remove() const
{
    device().storage.remove(name_);
}

std::int64_t LocalFile::int64Of(const json& value)
{
    constexpr double kLimit = 0x1p53;
    return value.is_number() ? static_cast<std::int64_t>(std::clamp(value.get<double>(), -kLimit, kLimit)) : 0;
}

int LocalFile::intOf(const json& value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(int64Of(value), Limits::min(), Limits::max()));
}

bool LocalFile::flagOf(const json& value)
{
    return value.is_boolean() && value.get<bool>();
}

std::string LocalFile::textOf(const json& value)
{
    return value.is_string() ? value.get<std::string>() : "";
}

const json& LocalFile::field(const json& record, std::string_view key)
{
    static const json kAbsent;
    const auto found = record.find(key);
    return found == record.end() ? kAbsent : *found;
}

bool LocalFile::isUsable(const json& record) const
{
    const auto& main = field(record, mainField_);
    switch (holds_) {
    case Holds::Number: return main.is_number();
    case Holds::Text: return !textOf(main).empty();
    case Holds::List: return main.is_array();
    case Holds::Record: break;
    }
    return main.is_object();
}

} // namespace mirrowen
