/*
 * Evaluates expressions straight from their text, with no syntax tree in between. interpolate()
 * cuts out each {...} and hands it to a fresh Parser, whose levels call one another from the
 * loosest binding down to single operands. They share one cursor, rest_, which moves forward as
 * tokens are accepted, and one flag, live_, which is off inside a branch that was not taken. While
 * it is off the syntax is still checked, but no variable is looked up, no function is called and
 * no value is turned into a number.
 */
#include "bake/source/Expression.h"

#include "bake/source/Functions.h"

#include <fmt/core.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

namespace mirrowen::bake {

namespace {

bool isWordLetter(char letter)
{
    return std::isalnum(static_cast<unsigned char>(letter)) || letter == '_';
}

// Evaluates while it parses, one function for each level of precedence.
class Parser {
public:
    Parser(std::string_view source, const Variables& variables) : rest_(source), variables_(variables) {}

    Value parse()
    {
        Value result = conditional();
        if (!trimmed(rest_).empty())
            throw ValueError(fmt::format("unexpected '{}' in an expression", trimmed(rest_)));
        return result;
    }

private:
    using Level = Value (Parser::*)();

    // Skips blanks even when the token does not match; operand() relies on this when it looks at
    // the first letter of rest_ directly.
    bool accept(std::string_view token)
    {
        rest_ = trimmed(rest_);
        if (!rest_.starts_with(token))
            return false;
        // A keyword must end where the word ends, so that "or" is not found at the start of
        // "order".
        if (isWordLetter(token[0]) && rest_.size() > token.size() && isWordLetter(rest_[token.size()]))
            return false;
        rest_.remove_prefix(token.size());
        return true;
    }

    void expect(std::string_view token)
    {
        if (!accept(token))
            throw ValueError(fmt::format("expected '{}' in an expression, before '{}'", token, rest_));
    }

    // The branch not taken is parsed but not worked out, so that a condition can guard against a fault.
    Value branch(bool taken, Level level)
    {
        // The old flag is part of the new one, so a taken branch inside a dead one stays dead.
        const bool wasLive = std::exchange(live_, live_ && taken);
        Value result = (this->*level)();
        live_ = wasLive;
        return result;
    }

    // In a dead branch the value may be a placeholder or a text, so it must not be converted.
    double number(const Value& value) const { return live_ ? value.number() : 0; }
    Value result(double value) const { return live_ ? value : 0; }

    Value conditional()
    {
        Value test = either();
        if (!accept("?"))
            return test;
        Value yes = branch(test.isTrue(), &Parser::conditional);
        expect(":");
        Value no = branch(!test.isTrue(), &Parser::conditional);
        return test.isTrue() ? yes : no;
    }

    // Gives one of its operands, not a truth value: the left if that is true, else the right.
    Value either()
    {
        Value left = both();
        while (accept("or")) {
            Value right = branch(!left.isTrue(), &Parser::both);
            left = left.isTrue() ? left : right;
        }
        return left;
    }

    Value both()
    {
        Value left = negation();
        while (accept("and")) {
            Value right = branch(left.isTrue(), &Parser::negation);
            left = left.isTrue() ? right : left;
        }
        return left;
    }

    // Binds more loosely than a comparison: "not a == b" means not (a == b).
    Value negation() { return accept("not") ? result(!negation().isTrue()) : comparison(); }

    // Comparisons do not chain: after "a < b" a second "<" stays unread and ends in an error. The
    // two-letter signs are tried first, since accept("<") would also match the start of "<=".
    Value comparison()
    {
        Value left = sum();
        if (accept("=="))
            return result(left == sum());
        if (accept("!="))
            return result(left != sum());
        if (accept("<="))
            return result(number(left) <= number(sum()));
        if (accept(">="))
            return result(number(left) >= number(sum()));
        if (accept("<"))
            return result(number(left) < number(sum()));
        if (accept(">"))
            return result(number(left) > number(sum()));
        return left;
    }

    // Loops rather than recursing, so that 10 - 4 - 3 groups from the left and gives 3.
    Value sum()
    {
        for (Value left = product();;) {
            if (accept("+"))
                left = result(number(left) + number(product()));
            else if (accept("-"))
                left = result(number(left) - number(product()));
            else
                return left;
        }
    }

    Value product()
    {
        for (Value left = operand();;) {
            if (accept("*"))
                left = result(number(left) * number(operand()));
            else if (accept("/"))
                left = result(number(left) / number(operand()));
            else if (accept("%"))
                left = result(wrapped(number(left), number(operand())));
            else
                return left;
        }
    }

    // The result takes the sign of the period, unlike std::fmod: -30 % 360 gives 330.
    static double wrapped(double value, double period) { return value - period * std::floor(value / period); }

    Value operand()
    {
        if (accept("-"))
            return result(-number(operand()));
        if (accept("(")) {
            Value inner = conditional();
            expect(")");
            return inner;
        }
        // A colour needs no quotes: #fa0 becomes the text "#fa0".
        if (accept("#"))
            return "#" + std::string(word());
        if (rest_.starts_with('\''))
            return quoted();
        if (rest_.starts_with('.') || (!rest_.empty() && std::isdigit(static_cast<unsigned char>(rest_[0]))))
            return literal();
        const auto name = word();
        if (accept("("))
            return call(name);
        // A dead branch may name a variable that does not exist.
        return live_ ? variables_(name) : 0.0;
    }

    std::string_view word()
    {
        std::size_t length = 0;
        while (length < rest_.size() && isWordLetter(rest_[length]))
            ++length;
        if (length == 0)
            throw ValueError(fmt::format("expected a value in an expression, before '{}'", rest_));
        return std::exchange(rest_, rest_.substr(length)).substr(0, length);
    }

    // There are no escapes: the next quote ends the text.
    Value quoted()
    {
        const auto end = rest_.find('\'', 1);
        if (end == std::string_view::npos)
            throw ValueError("a quoted text is not closed");
        return std::string(std::exchange(rest_, rest_.substr(end + 1)).substr(1, end - 1));
    }

    Value literal()
    {
        double value = 0;
        const auto [end, error] = std::from_chars(rest_.begin(), rest_.end(), value);
        if (error != std::errc())
            throw ValueError(fmt::format("'{}' is not a number", rest_));
        rest_ = {end, rest_.end()};
        return value;
    }

    // At least one argument is required, because the first is parsed before any ")" is looked for.
    Value call(std::string_view name)
    {
        std::vector<Value> arguments;
        do
            arguments.push_back(conditional());
        while (accept(","));
        expect(")");
        return live_ ? callFunction(name, arguments, variables_) : 0.0;
    }

    std::string_view rest_;
    const Variables& variables_;
    bool live_ = true;
};

} // namespace

Value interpolate(std::string_view text, const Variables& variables)
{
    std::string done;
    for (auto open = text.find('{'); open != std::string_view::npos; open = text.find('{')) {
        const auto close = text.find('}', open);
        if (close == std::string_view::npos)
            throw ValueError("'{' is not closed");
        Value value = Parser(text.substr(open + 1, close - open - 1), variables).parse();
        // Returns the Value itself, so a number is not rounded by a trip through text and a list
        // stays a list. done is checked too, because in the last round of "{a}{b}" the remaining
        // text is also one whole expression.
        if (done.empty() && open == 0 && close + 1 == text.size())
            return value;
        done.append(text.substr(0, open)).append(value.text());
        // Scanning goes on behind the expression, so braces within an inserted value are not
        // evaluated again.
        text.remove_prefix(close + 1);
    }
    return done.append(text);
}

} // namespace mirrowen::bake
