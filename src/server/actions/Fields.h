// Reads the keys of a request object. A key that is missing, of the wrong type or out of range is a refusal.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen::server {

using Json = nlohmann::json;

class Fields {
public:
    // Keeps a reference to the object.
    explicit Fields(const Json& object) : object_(object) {}

    std::string text(const char* key) const;
    Fields object(const char* key) const;

    int integer(const char* key) const;
    int integer(const char* key, int low, int high) const;
    std::int64_t amount(const char* key) const; // of gold or feed
    std::vector<int> integers(const char* key) const;

private:
    const Json& at(const char* key) const;

    const Json& object_;
};

// 0, which is nobody's, for a text that is not a player number.
int playerNumber(std::string_view text);

} // namespace mirrowen::server
