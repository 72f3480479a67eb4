// One line of a recipe: plain words and name=value settings. Each is taken once, so that what is left over is a typo.
// Faults are thrown as std::invalid_argument, for the caller to place in its file.
#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mirrowen::bake {

std::vector<std::string> splitAt(char separator, const std::string& text);

class RecipeLine {
public:
    struct Range {
        double least;
        double most;
    };

    explicit RecipeLine(const std::string& line);

    const std::string& text() const { return text_; }
    bool hasWords() const { return !words_.empty(); }

    std::string takeWord(std::string_view what);
    std::string takeSetting(const std::string& name);

    // Without a fallback the setting must be there.
    std::vector<double> takeNumbers(const std::string& name, Range range, std::vector<double> fallback = {});
    double takeNumber(const std::string& name, Range range, std::optional<double> fallback = {});

    void checkAllTaken() const;

private:
    std::string text_;
    std::deque<std::string> words_;
    std::map<std::string, std::string> settings_;
};

} // namespace mirrowen::bake
