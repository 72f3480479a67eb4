// What an attribute or an expression comes to: a number or a text, each read as the other where that makes sense.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace mirrowen::bake {

// A fault found where the file and line are not known. The element being expanded adds them.
class ValueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Value {
public:
    Value(double number);
    Value(std::string text);

    std::optional<double> asNumber() const;
    double number() const;
    int whole() const;
    std::string text() const;

    // All but 0, "", "no" and "none".
    bool isTrue() const;

    // The items between bars or, in a text without bars, between blanks.
    std::vector<std::string> list() const;

    bool operator==(const Value& other) const;

private:
    std::variant<double, std::string> value_;
};

std::string_view trimmed(std::string_view text);

// The pieces between separators, trimmed. Empty pieces are kept.
std::vector<std::string> split(std::string_view text, char separator);

} // namespace mirrowen::bake
