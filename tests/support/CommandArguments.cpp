/*
 * Splits a line into a command name, the raw text after it and that text's words, and converts a
 * word only when it is asked for. The constructor rejects nothing: a missing, malformed or
 * out-of-range word throws std::invalid_argument from the accessor that needs it.
 */
#include "support/CommandArguments.h"

#include <fmt/core.h>

#include <charconv>
#include <iterator>
#include <sstream>

namespace mirrowen::test {

namespace {

constexpr double kLargestNumber = 1e7; // in seconds, still a count of frames that fits an int

template <class Number>
Number parse(const std::string& word)
{
    Number value{};
    const char* const end = word.data() + word.size();
    const auto result = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character that does not fit, so "12x" gives 12 without an
    // error, and only the check against the end rejects it.
    if (result.ec != std::errc{} || result.ptr != end)
        throw std::invalid_argument(fmt::format("\"{}\" is not the number that is needed", word));
    return value;
}

} // namespace

CommandArguments::CommandArguments(std::string_view line)
{
    std::istringstream stream{std::string(line)};
    stream >> command_ >> std::ws;
    // Ending at '\r' keeps the carriage return of a CRLF line out of the last argument.
    std::getline(stream, rest_, '\r');
    std::istringstream words(rest_);
    words_.assign(std::istream_iterator<std::string>(words), {});
}

void CommandArguments::expect(std::size_t count) const
{
    if (words_.size() != count)
        throw std::invalid_argument(fmt::format("{} takes {} argument(s)", command_, count));
}

const std::string& CommandArguments::word(std::size_t index) const
{
    if (index >= words_.size())
        throw std::invalid_argument(fmt::format("{} lacks an argument", command_));
    return words_[index];
}

int CommandArguments::integer(std::size_t index) const
{
    return parse<int>(word(index));
}

double CommandArguments::number(std::size_t index) const
{
    const auto value = parse<double>(word(index));
    // from_chars also reads "inf" and "nan"; a NaN would pass the size comparison, so it needs the
    // check of its own.
    if (!std::isfinite(value) || std::abs(value) > kLargestNumber)
        throw std::invalid_argument(fmt::format("{} is out of range", word(index)));
    return value;
}

double CommandArguments::seconds(std::size_t index) const
{
    if (number(index) < 0)
        throw std::invalid_argument("time does not run backwards");
    return number(index);
}

const std::string& CommandArguments::rest() const
{
    // Called only for its throw when nothing follows the name.
    word(0);
    return rest_;
}

} // namespace mirrowen::test
