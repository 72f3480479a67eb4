// One line for the driver, taken apart: the command's name and the words after it. What does not fit throws.
#pragma once

#include "engine/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

namespace mirrowen::test {

class CommandArguments {
public:
    explicit CommandArguments(std::string_view line);

    const std::string& command() const { return command_; }

    std::size_t count() const { return words_.size(); }
    void expect(std::size_t count) const;

    const std::string& word(std::size_t index) const;
    int integer(std::size_t index) const;
    double number(std::size_t index) const;
    double seconds(std::size_t index) const; // not negative
    Point point(std::size_t index) const { return {number(index), number(index + 1)}; }

    // All that follows the name, with its inner blanks: a text or a path.
    const std::string& rest() const;

private:
    std::string command_;
    std::string rest_;
    std::vector<std::string> words_;
};

} // namespace mirrowen::test
