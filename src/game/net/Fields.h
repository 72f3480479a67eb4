// The keys of a request, written as they will be sent: {{"idx", 7}, {"dir", "in"}}.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mirrowen::net {

struct Field;
using Fields = std::vector<Field>;

struct Field {
    Field(std::string_view name, std::int64_t number) : key(name), value(number) {}
    Field(std::string_view name, std::string_view text) : key(name), value(std::string(text)) {}
    Field(std::string_view name, std::vector<int> numbers) : key(name), value(std::move(numbers)) {}
    Field(std::string_view name, Fields object) : key(name), value(std::move(object)) {}

    std::string key;
    std::variant<std::int64_t, std::string, std::vector<int>, Fields> value;
};

std::string toJsonText(const Fields& fields);

} // namespace mirrowen::net
