/*
 * Splits a recipe line into words, kept in order, and settings, kept by name, and hands them out
 * with checks. Taking removes: words come off the front, settings in whatever order the parser
 * asks for them. checkAllTaken therefore has to be called last, when what remains is something
 * that no parser asked for.
 */
#include "bake/sound/RecipeLine.h"

#include <fmt/core.h>

#include <charconv>
#include <sstream>
#include <stdexcept>

namespace mirrowen::bake {

// An empty text gives no pieces and a trailing separator adds none, but 'a,,b' has an empty piece
// in the middle.
std::vector<std::string> splitAt(char separator, const std::string& text)
{
    std::vector<std::string> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);)
        pieces.push_back(piece);
    return pieces;
}

RecipeLine::RecipeLine(const std::string& line)
{
    std::istringstream stream(line);
    // Only a '#' at the start of a word opens a comment, so F#5 stays whole.
    for (std::string word; stream >> word && !word.starts_with('#');) {
        text_ += word + ' ';
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos)
            words_.push_back(word);
        else if (equals + 1 == word.size())
            throw std::invalid_argument(word + " has no value");
        else if (!settings_.emplace(word.substr(0, equals), word.substr(equals + 1)).second)
            throw std::invalid_argument(word.substr(0, equals) + "= is given twice");
    }
}

std::string RecipeLine::takeWord(std::string_view what)
{
    if (words_.empty())
        throw std::invalid_argument(fmt::format("{} is missing", what));
    std::string word = std::move(words_.front());
    words_.pop_front();
    return word;
}

std::string RecipeLine::takeSetting(const std::string& name)
{
    const auto setting = settings_.extract(name);
    if (!setting)
        throw std::invalid_argument(name + "= is missing");
    return setting.mapped();
}

std::vector<double> RecipeLine::takeNumbers(const std::string& name, Range range, std::vector<double> fallback)
{
    // An empty fallback marks a setting that must be there, and takeSetting throws if it is not.
    if (!fallback.empty() && !settings_.contains(name))
        return fallback;
    std::vector<double> numbers;
    for (const std::string& piece : splitAt(',', takeSetting(name))) {
        double number = 0;
        const char* end = piece.data() + piece.size();
        const auto [stop, error] = std::from_chars(piece.data(), end, number);
        // Stopping short of the end refuses '3x'. The negated comparison refuses 'nan', which
        // from_chars can read and which is neither below nor above the range.
        if (error != std::errc{} || stop != end || !(number >= range.least && number <= range.most))
            throw std::invalid_argument(
                fmt::format("{}= takes numbers from {} to {}, not '{}'", name, range.least, range.most, piece));
        numbers.push_back(number);
    }
    return numbers;
}

double RecipeLine::takeNumber(const std::string& name, Range range, std::optional<double> fallback)
{
    if (fallback && !settings_.contains(name))
        return *fallback;
    const std::vector<double> numbers = takeNumbers(name, range);
    if (numbers.size() != 1)
        throw std::invalid_argument(name + "= takes one number");
    return numbers.front();
}

void RecipeLine::checkAllTaken() const
{
    if (!words_.empty())
        throw std::invalid_argument(fmt::format("unexpected '{}'", words_.front()));
    // A focus= on a tone ends up here, since only the noise layer takes it.
    if (!settings_.empty())
        throw std::invalid_argument(fmt::format("unknown setting '{}'", settings_.begin()->first));
}

} // namespace mirrowen::bake
