/*
 * Stores one JSON record per file, with its chief value under mainField_. read() returns a record
 * only if that value is of the kind the file should hold, so its users can rely on the field being
 * there. The static helpers turn a JSON value into a plain one and answer a wrong type with zero,
 * false or empty text.
 */
#include "game/gameManager/LocalFile.h"

#include "platform/Device.h"
#include "platform/Files.h"
#include "platform/Storage.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <limits>

namespace mirrowen {

using nlohmann::json;

std::optional<json> LocalFile::read() const
{
    const FileRead stored = device().storage.load(name_);
    if (stored.error) // which says nothing of the content: the file stays where it is for a later run
        reportFileError("read", name_, stored.error);
    if (!stored.bytes)
        return std::nullopt;
    // With exceptions turned off, broken text yields a discarded value. That is neither usable nor
    // null, so it ends up set aside below.
    auto record = json::parse(*stored.bytes, nullptr, false);
    if (isUsable(record))
        return std::make_optional(std::move(record));
    if (record.is_null()) // a stored "nothing" is understood
        return std::nullopt;
    if (const FileResult aside = device().storage.setAside(name_); !aside)
        reportFileError("set aside", name_, aside.error());
    return std::nullopt;
}

std::optional<json> LocalFile::readMain() const
{
    return mainOf(read());
}

std::optional<json> LocalFile::mainOf(std::optional<json> record) const
{
    // at() throws if the field is missing. Records from read() have passed isUsable() and contain
    // it; one from elsewhere must contain it too.
    return record ? std::make_optional(std::move(record->at(mainField_))) : std::nullopt;
}

json LocalFile::recordOf(json value) const
{
    json record;
    record[mainField_] = std::move(value);
    return record;
}

bool LocalFile::write(const json& record) const
{
    // Invalid UTF-8 is written as a replacement character; with the default handler dump() would
    // throw. The -1 keeps the text on one line.
    const std::string bytes = record.dump(-1, ' ', false, json::error_handler_t::replace);
    const FileResult written = device().storage.write(name_, bytes);
    if (!written)
        reportFileError("write", name_, written.error());
    return bool(written);
}

bool LocalFile::writeMain(json value) const
{
    return write(recordOf(std::move(value)));
}

bool LocalFile::exists() const
{
    return device().storage.exists(name_);
}

std::error_code LocalFile::readError() const
{
    return device().storage.readError(name_);
}

bool LocalFile::remove() const
{
    const FileResult removed = device().storage.remove(name_);
    if (!removed)
        reportFileError("remove", name_, removed.error());
    return bool(removed);
}

// Goes through double, so fractions are cut off: 3.9 becomes 3. Up to 2^53 a double holds every
// whole number exactly, and clamping before the cast matters because casting a double beyond the
// integer's range is undefined.
std::int64_t LocalFile::int64Of(const json& value)
{
    constexpr double kLimit = 0x1p53;
    return value.is_number() ? static_cast<std::int64_t>(std::clamp(value.get<double>(), -kLimit, kLimit)) : 0;
}

int LocalFile::intOf(const json& value)
{
    using Limits = std::numeric_limits<int>;
    // Stops at the limits instead of wrapping round: 3000000000 becomes 2147483647.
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
    // Static, so the reference returned for a missing key stays valid. A reference to a found
    // value lasts only as long as the record, so don't pass a temporary one. The null itself reads
    // as 0, false or empty text in the helpers above.
    static const json kAbsent;
    const auto found = record.find(key);
    return found == record.end() ? kAbsent : *found;
}

bool LocalFile::isUsable(const json& record) const
{
    // A record that is not an object finds no field here, gets the null and fails every test
    // below.
    const auto& main = field(record, mainField_);
    switch (holds_) {
    case Holds::Number: return main.is_number();
    // Empty text counts as unusable, just like a value of the wrong type.
    case Holds::Text: return !textOf(main).empty();
    case Holds::List: return main.is_array();
    case Holds::Record: break;
    }
    return main.is_object();
}

} // namespace mirrowen
