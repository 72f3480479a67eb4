// Reads what the server sent without trusting its shape. A number may come as text, an absent or unreadable value is
// 0 or empty, and anything but a list has no rows, so no handler has to check before it reads.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen::net {

// A view of one value inside a Reply, which must outlive it.
class Value {
public:
    Value() = default;
    explicit Value(const nlohmann::json& json) : json_(&json) {}

    Value operator[](std::string_view key) const;

    bool isObject() const;
    bool isList() const;
    bool isNumber() const { return number().has_value(); }

    // Fractions are dropped. Both are bounded far beyond any honest value, and far enough inside their type for sums.
    int integer() const;         // a row id, level or count
    std::int64_t amount() const; // money, experience or a time
    double real() const { return number().value_or(0); }
    std::string text() const;
    std::vector<Value> items() const;

    // The objects of a list, each through `decode`.
    template <class Decode>
    auto rows(Decode decode) const
    {
        std::vector<decltype(decode(*this))> decoded;
        for (const Value& item : items())
            if (item.isObject())
                decoded.push_back(decode(item));
        return decoded;
    }

private:
    std::optional<double> number() const;

    const nlohmann::json* json_ = nullptr;
};

class Reply {
public:
    // Nothing for a body that is not a reply, such as a proxy's error page.
    static std::optional<Reply> parse(std::string_view body);

    std::string code() const { return root()["info"]["errcode"].text(); }
    std::string flag() const { return root()["info"]["flag"].text(); }

    Value result() const { return root()["result"]; }
    Value operator[](std::string_view key) const { return result()[key]; }

private:
    explicit Reply(std::shared_ptr<const nlohmann::json> json) : json_(std::move(json)) {}

    Value root() const { return Value(*json_); }

    std::shared_ptr<const nlohmann::json> json_;
};

} // namespace mirrowen::net
