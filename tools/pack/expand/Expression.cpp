/*
 * Works out the expressions in source attributes. `Interpolate` finds each `${...}` in a text and
 * passes its inside to `Evaluate`, which looks it up as a plain name or runs an `Evaluator` over
 * it. The evaluator descends from `Choice`, the loosest operator, to `Operand`, and each method
 * cuts what it reads off the front of `rest`. There is no syntax tree, so a branch that is not
 * taken is still read, with `live` switched off. A declared function runs in a new evaluator over
 * its body.
 */
#include "pack/expand/Expression.h"

#include <fmt/format.h>

#include <cctype>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "pack/expand/Functions.h"

namespace pack {
namespace {

// Ends runaway recursion with an error before the stack runs out; `depth` counts the calls under
// way.
constexpr int kDeepestCall = 200;

bool IsNameLetter(char letter) {
    return std::isalnum(static_cast<unsigned char>(letter)) != 0 || letter == '_';
}

/// Works an expression out while reading it, one function to a level of precedence.
class Evaluator {
public:
    Evaluator(std::string_view text, const Scope& scope, int depth)
        : rest(text), scope(scope), depth(depth) {}

    Value Whole() {
        Value value = Choice();
        SkipBlanks();
        // Text left over means that two values stand side by side: "2 3" fails before the 3.
        if (!rest.empty()) Fail("an operator");
        return value;
    }

private:
    // Both branches are read, since `rest` must move past them whichever is taken. The last part
    // is again a `Choice`, so a ? b : c ? d : e groups to the right.
    Value Choice() {
        Value test = Either();
        if (!Take("?")) return test;
        Value yes = ReadIf(test.IsTrue(), &Evaluator::Choice);
        Expect(":");
        Value no = ReadIf(!test.IsTrue(), &Evaluator::Choice);
        return test.IsTrue() ? yes : no;
    }

    // A value without `or` passes through as it is; with `or` the result is true or false. Once
    // the left side is true, the right side is read but not worked out.
    Value Either() {
        Value value = Both();
        while (TakeWord("or")) value = ReadIf(!value.IsTrue(), &Evaluator::Both).IsTrue() || value.IsTrue();
        return value;
    }

    // Mirrors `Either`: a false left side switches the right side off, and binds tighter than
    // `or`.
    Value Both() {
        Value value = Negation();
        while (TakeWord("and"))
            value = ReadIf(value.IsTrue(), &Evaluator::Negation).IsTrue() && value.IsTrue();
        return value;
    }

    // Takes a whole comparison, so "not a == b" means not (a == b).
    Value Negation() { return TakeWord("not") ? Value(!Negation().IsTrue()) : Comparison(); }

    Value Comparison() {
        Value left = Sum();
        if (Take("==")) return Equal(left, Sum());
        if (Take("!=")) return !Equal(left, Sum());
        // The two-character signs come before "<" and ">", which would otherwise match their first
        // half and leave the "=" behind. There is no loop, so "1 < 2 < 3" ends in an error.
        if (Take("<=")) return Number(left) <= Number(Sum());
        if (Take(">=")) return Number(left) >= Number(Sum());
        if (Take("<")) return Number(left) < Number(Sum());
        if (Take(">")) return Number(left) > Number(Sum());
        return left;
    }

    // The loop groups to the left: 7 - 2 - 1 is (7 - 2) - 1 = 4.
    Value Sum() {
        for (Value value = Product();;) {
            if (Take("+")) {
                value = Add(value, Product());
            } else if (Take("-")) {
                value = Number(value) - Number(Product());
            } else {
                return value;
            }
        }
    }

    Value Product() {
        for (Value value = Operand();;) {
            if (Take("*")) {
                value = Number(value) * Number(Operand());
            } else if (Take("/")) {
                value = Number(value) / Divisor();
            } else if (Take("%")) {
                const double divisor = Divisor();
                // Rounds down, so the result takes the sign of the divisor: -1 % 3 is -1 - 3 *
                // floor(-1 / 3) = -1 + 3 = 2.
                value = Number(value) - divisor * std::floor(Number(value) / divisor);
            } else {
                return value;
            }
        }
    }

    Value Operand() {
        if (Take("-")) return -Number(Operand());
        if (Take("(")) {
            Value value = Choice();
            Expect(")");
            return value;
        }
        if (Take("'")) {
            // Runs to the next quote, with no escapes, and keeps blanks inside. Without a closing
            // quote it takes all that is left, and `Expect` then fails at the end.
            std::string text(Cut(std::min(rest.find('\''), rest.size())));
            Expect("'");
            return text;
        }
        if (!rest.empty() && (std::isdigit(static_cast<unsigned char>(rest[0])) != 0 || rest[0] == '.')) {
            double number = 0;
            const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), number);
            if (error != std::errc()) Fail("a number");
            Cut(end - rest.data());
            return number;
        }
        // Names hold no hyphen here, so "a-b" is a subtraction.
        const std::string_view name = Cut(std::ranges::find_if_not(rest, IsNameLetter) - rest.begin());
        if (name.empty()) Fail("a value");
        return Take("(") ? Call(name) : Lookup(name);
    }

    Value Lookup(std::string_view name) const {
        // An unknown name is no error in a branch that is not taken.
        if (!live) return {};
        // Declared values come first, so one called "true" hides the literal.
        if (const Value* value = scope.FindValue(name)) return *value;
        if (name == "true" || name == "false") return name == "true";
        throw std::invalid_argument(fmt::format("unknown name {}", name));
    }

    Value Call(std::string_view name) {
        std::vector<Value> arguments;
        if (!Take(")")) {
            do {
                arguments.push_back(Choice());
            } while (Take(","));
            Expect(")");
        }
        // The arguments had to be read to get past them, but the call is left out. This is what
        // ends a recursion: in "n <= 1 ? 1 : n * f(n - 1)" with n = 1, the inner f is not run.
        if (!live) return {};

        // A declared function hides a built-in one of the same name.
        const Scope::Function* function = scope.FindFunction(name);
        if (function == nullptr) return CallBuiltIn(name, arguments);
        if (arguments.size() != function->arguments.size()) {
            throw std::invalid_argument(
                fmt::format("{} takes {} arguments", name, function->arguments.size()));
        }
        if (depth >= kDeepestCall)
            throw std::invalid_argument(fmt::format("{} calls itself without end", name));
        // The body sees its arguments and the names where the function was declared, not those of
        // the caller.
        Scope inside(function->home);
        for (std::size_t i = 0; i < arguments.size(); ++i)
            inside.values[function->arguments[i]] = arguments[i];
        return Evaluator(function->body, inside, depth + 1).Whole();
    }

    /// A branch that is not taken is read but not worked out, so it may divide by zero or recurse.
    Value ReadIf(bool taken, Value (Evaluator::*read)()) {
        // Joined with the old state, so a taken branch inside one that is not taken stays off.
        const bool wasLive = std::exchange(live, live && taken);
        Value value = (this->*read)();
        live = wasLive;
        return value;
    }

    // Stands in with 1 while not live, so that `Divisor` does not see a zero and text causes no
    // error.
    double Number(const Value& value) const { return live ? value.Number() : 1; }

    double Divisor() {
        const double divisor = Number(Operand());
        if (divisor == 0) throw std::invalid_argument("division by zero");
        return divisor;
    }

    // Adds when both sides have a number and otherwise joins their texts, so 'a' + 1 does not
    // fail.
    static Value Add(const Value& left, const Value& right) {
        if (left.AsNumber() && right.AsNumber()) return left.Number() + right.Number();
        return left.Text() + right.Text();
    }

    static bool Equal(const Value& left, const Value& right) {
        if (left.AsNumber() && right.AsNumber()) return left.Number() == right.Number();
        return left.Text() == right.Text();
    }

    // `find_first_not_of` gives `npos` when just blanks or nothing remain; `min` turns that into
    // the full length, as `Cut` may not go past the end.
    void SkipBlanks() { Cut(std::min(rest.find_first_not_of(" \t\r\n"), rest.size())); }

    std::string_view Cut(std::size_t length) {
        const std::string_view head = rest.substr(0, length);
        rest.remove_prefix(length);
        return head;
    }

    bool Take(std::string_view token) {
        SkipBlanks();
        if (!rest.starts_with(token)) return false;
        Cut(token.size());
        return true;
    }

    bool TakeWord(std::string_view word) {
        SkipBlanks();
        // The letter after the word is checked first, so "order" is not read as `or` followed by
        // "der". The size test keeps the index within `rest`.
        return (rest.size() <= word.size() || !IsNameLetter(rest[word.size()])) && Take(word);
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail(token);
    }

    [[noreturn]] void Fail(std::string_view expected) const {
        throw std::invalid_argument(rest.empty() ? fmt::format("expected {} at the end", expected)
                                                 : fmt::format("expected {} before \"{}\"", expected, rest));
    }

    std::string_view rest;
    const Scope& scope;
    int depth;
    bool live = true;
};

/// The brace that ends an expression; one inside 'text' does not.
std::size_t ClosingBrace(std::string_view text) {
    // For the text "'}'}" the first brace lies between quotes and is passed over, and the result
    // is 3.
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\'') quoted = !quoted;
        if (text[i] == '}' && !quoted) return i;
    }
    throw std::invalid_argument(fmt::format("\"${{{}\" is not closed", text));
}

}  // namespace

// Tries the whole text as one name before parsing it, so "item-size" finds a value of that name,
// and is a subtraction only if there is none. Errors are given the expression they came from.
Value Evaluate(std::string_view expression, const Scope& scope) {
    // A name on its own may hold a hyphen.
    if (const Value* value = scope.FindValue(expression)) return *value;
    try {
        return Evaluator(expression, scope, 0).Whole();
    } catch (const std::invalid_argument& error) {
        throw std::invalid_argument(fmt::format("{} in \"{}\"", error.what(), expression));
    }
}

Value Interpolate(std::string_view text, const Scope& scope) {
    constexpr std::string_view kOpening = "${";
    // Kept because `text` shrinks from the front in the loop.
    const std::size_t length = text.size();
    std::string result;
    for (std::size_t start; (start = text.find(kOpening)) != std::string_view::npos;) {
        result += text.substr(0, start);
        text.remove_prefix(start + kOpening.size());
        const std::size_t end = ClosingBrace(text);
        Value value = Evaluate(text.substr(0, end), scope);
        // When the expression is the whole text, its value is returned as it is and not turned
        // into text. "${n}" has length 4 = 2 + 1 + 1 and returns n itself; "x${n}" has length 5
        // and becomes a text.
        if (kOpening.size() + end + 1 == length) return value;
        // The inserted text is not searched again, so a "${" inside a value stays as it is.
        result += value.Text();
        text.remove_prefix(end + 1);
    }
    return result.append(text);
}

}  // namespace pack
