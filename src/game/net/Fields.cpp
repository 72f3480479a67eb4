#include "game/net/Fields.h"

#include <nlohmann/json.hpp>

namespace mirrowen::net {

namespace {

template <class Plain>
nlohmann::json toJson(const Plain& value)
{
    return value;
}

nlohmann::json toJson(const Fields& fields)
{
    auto object = nlohmann::json::object();
    for (const Field& field : fields)
        object[field.key] = std::visit([](const auto& value) { return toJson(value); }, field.value);
    return object;
}

} // namespace

std::string toJsonText(const Fields& fields)
{
    // Typed or pasted text need not be valid UTF-8.
    return toJson(fields).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

} // namespace mirrowen::net
