/*
 * Evaluates expressions straight from their text, without building a tree first, and fills the
 * results into texts. Interpolate finds each `$name` and `${...}` and hands it to ReadReference or
 * EvaluateExpression. The latter runs an Evaluator, a recursive descent parser whose methods call
 * the next tighter level of precedence and share the reading position m_At. Helpers such as
 * Member, Apply and CallBuiltIn work on the values and throw a Mistake, which EvaluateExpression
 * turns into a SourceError with its place.
 */
#include "bake/source/Expression.h"

#include <glm/trigonometric.hpp>

#include <charconv>

namespace
{
/// What is wrong with an expression; whoever knows its place turns it into a SourceError.
struct Mistake
{
    std::string reason;
};

bool IsNameStart(char c)
{
    // The cast is needed because isalpha is undefined for a negative char, which a byte of UTF-8
    // text can be.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

// Empty if no name begins at `start`, which may equal the size of the text but not exceed it, or
// substr throws.
std::string_view NameAt(std::string_view text, size_t start)
{
    size_t end = start;
    if (end < text.size() && IsNameStart(text[end]))
        while (end < text.size() && (IsNameStart(text[end]) || std::isdigit(static_cast<unsigned char>(text[end]))))
            ++end;
    return text.substr(start, end - start);
}

double Number(const Json& value)
{
    if (!value.is_number())
        throw Mistake{fmt::format("{} is not a number", value.dump())};
    return value.get<double>();
}

// A missing key, an index out of range and any member of null give null, so `next.name` can be
// read on the last row. The result refers into `value` or to the static null, so `value` must
// outlive it.
const Json& Member(const Json& value, const Json& key)
{
    static const Json kNull;
    if (value.is_array())
    {
        const double index = Number(key);
        return index >= 0 && index < value.size() ? value[static_cast<size_t>(index)] : kNull;
    }
    if (!value.is_object() && !value.is_null())
        throw Mistake{fmt::format("{} has no member {}", value.dump(), key.dump())};
    const auto found = value.find(ToText(key));
    return found == value.end() ? kNull : *found;
}

// One text makes both sides text ('a' + 1 is a1), two lists are joined, and two maps are merged
// with the right one winning. Everything else must be numbers.
Json Add(Json left, const Json& right)
{
    if (left.is_string() || right.is_string())
        return ToText(left) + ToText(right);
    if (left.is_array() && right.is_array())
        left.insert(left.end(), right.begin(), right.end());
    else if (left.is_object() && right.is_object())
        left.update(right);
    else
        return ToNumber(Number(left) + Number(right));
    return left;
}

// Both ends are included, and a last below the first gives an empty list. The steps count from the
// first: 0.5..2 gives 0.5 and 1.5.
Json Range(double first, double last)
{
    Json range = Json::array();
    for (double i = first; i <= last; ++i)
        range.push_back(ToNumber(i));
    return range;
}

Json Apply(std::string_view op, const Json& left, const Json& right)
{
    if (op == "+")
        return Add(left, right);
    // Stands before the calls to Number, because values of any kind can be compared for equality.
    if (op == "==" || op == "!=")
        return (left == right) == (op == "==");
    const double a = Number(left), b = Number(right);
    if ((op == "/" || op == "%") && b == 0)
        throw Mistake{"division by zero"};
    if (op == "..")
        return Range(a, b);
    if (op == "**")
        return ToNumber(std::pow(a, b));
    switch (op[0])
    {
    case '-': return ToNumber(a - b);
    case '*': return ToNumber(a * b);
    case '/': return ToNumber(a / b);
    // The result takes the sign of the divisor, unlike std::fmod: -1 % 4 is -1 - 4 * floor(-0.25)
    // = 3.
    case '%': return ToNumber(a - b * std::floor(a / b));
    case '<': return op == "<" ? a < b : a <= b;
    default: return op == ">" ? a > b : a >= b;
    }
}

// Gives nothing for an unknown name and also for a call without arguments; Call reports both as an
// unknown function. Angles are in degrees.
std::optional<Json> CallBuiltIn(std::string_view name, const std::vector<Json>& arguments, const Scope& scope)
{
    static const std::map<std::string_view, double (*)(double)> kMaths = {
        {"abs", [](double x) { return std::abs(x); }},
        {"floor", [](double x) { return std::floor(x); }},
        {"ceil", [](double x) { return std::ceil(x); }},
        {"sqrt", [](double x) { return std::sqrt(x); }},
        {"sin", [](double x) { return std::sin(glm::radians(x)); }},
        {"cos", [](double x) { return std::cos(glm::radians(x)); }}};

    if (arguments.empty())
        return std::nullopt;
    const Json& first = arguments[0];
    if (const auto maths = kMaths.find(name); maths != kMaths.end())
        return ToNumber(maths->second(Number(first)));
    if (name == "round")
    {
        const double step = arguments.size() > 1 ? Number(arguments[1]) : 1;
        const double steps = std::round(Number(first) / step);
        // Dividing by the inverse keeps decimal steps exact: round(0.33, 0.1) is 3 / 10 = 0.3,
        // where 3 * 0.1 would give 0.30000000000000004. With whole steps, round(7, 5) is 1 * 5 =
        // 5.
        return ToNumber(step < 1 ? steps / (1 / step) : steps * step);
    }
    if (name == "min" || name == "max" || name == "sum")
    {
        std::vector<double> numbers;
        // Takes one list or separate arguments: min([3, 1]) and min(3, 1) are both 1.
        for (const Json& value : first.is_array() ? first : Json(arguments))
            numbers.push_back(Number(value));
        // An empty list gives 0 for min and max too, as std::ranges::min must not be called on an
        // empty range.
        if (name == "sum" || numbers.empty())
            return ToNumber(std::accumulate(numbers.begin(), numbers.end(), 0.0));
        return ToNumber(name == "min" ? std::ranges::min(numbers) : std::ranges::max(numbers));
    }
    // Counts the bytes of a text, not its letters. JSON's own size() would be 1 for any text.
    if (name == "len")
        return first.is_string() ? ToText(first).size() : first.size();
    if (name == "lower" || name == "upper")
    {
        std::string text = ToText(first);
        for (char& c : text)
            c = static_cast<char>(name == "lower" ? std::tolower(c) : std::toupper(c));
        return text;
    }
    if (name != "constant")
        return std::nullopt;
    if (const Json* value = scope.GetConstants().Find(ToText(first)))
        return *value;
    throw Mistake{fmt::format("unknown constant '{}'", ToText(first))};
}

/// Evaluates an expression as it reads it. The branch of a condition that is not taken is read but not evaluated.
class Evaluator
{
public:
    Evaluator(std::string_view text, const Scope& scope, const Location& where)
        : m_Text(text), m_Scope(scope), m_Where(where)
    {}

    Json Run()
    {
        Json value = Conditional();
        // A `:` after the whole expression pads it with zeros: `7:3` gives the text 007. The `:`
        // of a condition is already taken by Conditional. A width held in a variable needs
        // brackets, since Primary does not look up variables.
        if (Accept(":"))
            value = Padded(value, static_cast<int>(Number(Primary())));
        SkipSpaces();
        // Whatever is left over, as in `1 2`, is an error and not silently dropped.
        if (m_At < m_Text.size())
            throw Mistake{fmt::format("unexpected '{}'", m_Text.substr(m_At))};
        return value;
    }

private:
    static Json Padded(const Json& value, int width)
    {
        return fmt::format("{:0{}}", static_cast<int64_t>(Number(value)), width);
    }

    Json Conditional()
    {
        Json condition = Logical(0);
        if (!Accept("?"))
            return condition;
        // Both sides are read, since m_At must get past them, but only one is evaluated: `n == 0 ?
        // 0 : 1 / n` never divides by zero. As each side is a Conditional itself, conditions can
        // be chained.
        Json yes = Branch(IsTrue(condition), [&] { return Conditional(); });
        Expect(":");
        Json no = Branch(!IsTrue(condition), [&] { return Conditional(); });
        return IsTrue(condition) ? yes : no;
    }

    Json Logical(size_t level)
    {
        static constexpr std::string_view kOperators[] = {"??", "or", "and"};
        // `not` binds looser than a comparison, so `not a == b` negates the whole comparison.
        if (level == std::size(kOperators))
            return Accept("not") ? Json(!IsTrue(Logical(level))) : Binary(0);
        Json left = Logical(level + 1);
        const std::string_view op = kOperators[level];
        while (Accept(op))
        {
            const bool needsRight = op == "??" ? left.is_null() : IsTrue(left) == (op == "and");
            Json right = Branch(needsRight, [&] { return Logical(level + 1); });
            if (needsRight)
                left = std::move(right);
        }
        return left;
    }

    Json Binary(size_t level)
    {
        // From loosest to tightest, so `1..n + 1` ends at n + 1. Within a level `<=` must stand
        // before `<`, as the first token that fits is taken and the `=` would be left behind.
        static const std::vector<std::string_view> kLevels[] = {
            {"==", "!=", "<=", ">=", "<", ">"}, {".."}, {"+", "-"}, {"*", "/", "%"}};
        if (level == std::size(kLevels))
            return Unary();
        Json left = Binary(level + 1);
        for (;;)
        {
            const auto op = std::ranges::find_if(kLevels[level], [&](std::string_view text) { return Accept(text); });
            if (op == kLevels[level].end())
                return left;
            // The loop groups to the left: 10 - 2 - 3 is 8 - 3 = 5.
            left = Combine(*op, left, Binary(level + 1));
        }
    }

    Json Unary()
    {
        // The minus covers the whole power, so -2 ** 2 is -4. Powers group to the right: 2 ** 3 **
        // 2 is 2 ** 9 = 512. `**` is taken here, before Binary could read its first star as a
        // product.
        if (Accept("-"))
            return Combine("-", 0, Unary());
        Json base = Postfix();
        return Accept("**") ? Combine("**", base, Unary()) : base;
    }

    /// Walks by pointer, so that reading one cell of a large table does not copy the table.
    Json Postfix()
    {
        // Holds the result of Primary while `value` points at it or into it; a variable is pointed
        // at in the scope instead.
        Json temporary;
        const Json* value = Variable();
        if (!value)
            value = &(temporary = Primary());
        for (;;)
        {
            Json key;
            if (Accept("["))
            {
                key = Conditional();
                Expect("]");
            }
            else if (m_Text.substr(m_At).starts_with('.') && !NameAt(m_Text, m_At + 1).empty())
            {
                ++m_At;
                key = TakeName();
            }
            else
                return *value;
            // In a branch that is not taken the key may be null, and looking it up in a list would
            // throw.
            if (!m_Skipping)
                value = &Member(*value, key);
        }
    }

    // Gives null if no variable is meant, with m_At set back so that Primary reads the same text
    // again. The `$` is optional here, and a name followed by `(` counts as a function even if a
    // variable has that name.
    const Json* Variable()
    {
        Accept("$");
        const size_t start = m_At;
        const std::string_view name = TakeName();
        if (const Json* value = name.empty() || Accept("(") ? nullptr : m_Scope.Find(name))
            return value;
        m_At = start;
        return nullptr;
    }

    Json Primary()
    {
        if (Accept("("))
        {
            Json value = Conditional();
            Expect(")");
            return value;
        }
        if (Accept("["))
            return Sequence("]");
        if (Accept("{"))
            return MapLiteral();
        if (Accept("'"))
            return Quoted();
        const std::string_view name = TakeName();
        if (name.empty())
            return NumberLiteral();
        if (Accept("("))
            return Call(name, Sequence(")"));
        if (name == "true" || name == "false")
            return name == "true";
        // In a branch that is not taken an unknown name is no mistake.
        if (name == "null" || m_Skipping)
            return {};
        throw Mistake{fmt::format("unknown name '{}'", name)};
    }

    Json NumberLiteral()
    {
        // Stops before "..", whose first dot would pass for a decimal point.
        const char* end = m_Text.data() + std::min(m_Text.find("..", m_At), m_Text.size());
        double number = 0;
        const auto [next, error] = std::from_chars(m_Text.data() + m_At, end, number);
        // Primary tries a number last, so whatever cannot start a value ends up here, such as the
        // end of the text in `2 *`.
        if (error != std::errc())
            throw Mistake{"a value is missing"};
        m_At = next - m_Text.data();
        return ToNumber(number);
    }

    // The opening quote is already taken. There is no escape sign, so the text cannot contain a
    // single quote.
    Json Quoted()
    {
        const size_t end = m_Text.find('\'', m_At);
        if (end == std::string::npos)
            throw Mistake{"a quote is not closed"};
        const size_t start = std::exchange(m_At, end + 1);
        return m_Text.substr(start, end - start);
    }

    // The opening sign is already taken. An empty sequence is fine, but after a trailing comma
    // Conditional finds no value and throws.
    std::vector<Json> Sequence(std::string_view close)
    {
        std::vector<Json> items;
        while (!Accept(close))
        {
            if (!items.empty())
                Expect(",");
            items.push_back(Conditional());
        }
        return items;
    }

    Json MapLiteral()
    {
        Json map = Json::object();
        while (!Accept("}"))
        {
            if (!map.empty())
                Expect(",");
            const std::string_view name = TakeName();
            // A bare name is the key itself and not a variable: `{w: 1}` has the key w, while
            // `{(w): 1}` uses the value of w.
            const std::string key = name.empty() ? ToText(Primary()) : std::string(name);
            Expect(":");
            map[key] = Conditional();
        }
        return map;
    }

    Json Call(std::string_view name, const std::vector<Json>& arguments) const
    {
        if (m_Skipping)
            return {};
        // Asked before the built-ins, so a function found there wins over a built-in of the same
        // name.
        if (auto value = m_Scope.GetConstants().Call(name, arguments, m_Where))
            return *value;
        if (auto value = CallBuiltIn(name, arguments, m_Scope))
            return *value;
        throw Mistake{fmt::format("unknown function '{}'", name)};
    }

    Json Combine(std::string_view op, const Json& left, const Json& right) const
    {
        // Skipped operands may be null, on which Number would throw.
        return m_Skipping ? Json() : Apply(op, left, right);
    }

    Json Branch(bool taken, const std::function<Json()>& read)
    {
        // Inside a skipped branch everything stays skipped, even a nested branch that counts as
        // taken. The old state returns afterwards; after a Mistake it need not, as that ends the
        // whole run.
        const bool wasSkipping = std::exchange(m_Skipping, m_Skipping || !taken);
        Json value = read();
        m_Skipping = wasSkipping;
        return value;
    }

    void SkipSpaces() { m_At = std::min(m_Text.find_first_not_of(" \n", m_At), m_Text.size()); }

    std::string_view TakeName()
    {
        SkipSpaces();
        const std::string_view name = NameAt(m_Text, m_At);
        m_At += name.size();
        return name;
    }

    bool Accept(std::string_view token)
    {
        SkipSpaces();
        // A word must match a whole name, so that `order` is not read as `or`; signs match as a
        // prefix. Without a match only spaces are passed over.
        if (IsNameStart(token[0]) ? NameAt(m_Text, m_At) != token : !m_Text.substr(m_At).starts_with(token))
            return false;
        m_At += token.size();
        return true;
    }

    void Expect(std::string_view token)
    {
        if (!Accept(token))
            throw Mistake{fmt::format("'{}' is missing", token)};
    }

    std::string_view m_Text;
    const Scope& m_Scope;
    const Location& m_Where;
    size_t m_At = 0;
    // Set inside a branch that is not taken: the text is still read and checked for form, but
    // operators and calls give null.
    bool m_Skipping = false;
};

/// Reads `name.field...` at `at`. A dot after something that is no map belongs to the text around it: "$name.svg".
Json ReadReference(std::string_view text, size_t& at, const Scope& scope, const Location& where)
{
    std::string_view name = NameAt(text, at);
    const Json* value = scope.Find(name);
    if (!value)
        throw SourceError(where, fmt::format("unknown name '{}'", name));
    // Dots after null are followed too: if `item` is null, `$item.name.first` gives null and
    // leaves no `.first` in the text.
    for (at += name.size(); text.substr(at).starts_with('.') && (value->is_object() || value->is_null());
         at += name.size() + 1)
    {
        name = NameAt(text, at + 1);
        if (name.empty())
            break;
        value = &Member(*value, name);
    }
    return *value;
}
} // namespace

Json EvaluateExpression(std::string_view expression, const Scope& scope, const Location& where)
{
    try
    {
        return Evaluator(expression, scope, where).Run();
    }
    catch (const Mistake& mistake)
    {
        throw SourceError(where, fmt::format("{} in \"{}\"", mistake.reason, expression));
    }
}

Json Interpolate(std::string_view text, const Scope& scope, const Location& where)
{
    std::string result;
    for (size_t at = 0; at < text.size();)
    {
        const size_t start = at++;
        const char next = at < text.size() ? text[at] : '\0';
        if (text[start] != '$' || (next != '{' && !IsNameStart(next)))
        {
            result += text[start];
            // `$$` stands for one dollar sign, so the second is passed over. A `$` before anything
            // but a name or a brace stays as it is.
            at += text[start] == '$' && next == '$';
            continue;
        }
        Json value;
        if (next == '{')
        {
            const size_t end = FindClosingBrace(text, at);
            if (end == std::string::npos)
                throw SourceError(where, "an expression must end on the line where it starts");
            value = EvaluateExpression(text.substr(at + 1, end - at - 1), scope, where);
            at = end + 1;
        }
        else
            value = ReadReference(text, at, scope, where);
        // Nothing surrounds the reference, so its value keeps its kind: with n = 3, `$n` is the
        // number 3 and `$n px` the text `3 px`.
        if (start == 0 && at == text.size())
            return value;
        result += ToText(value);
    }
    return result;
}

bool IsTrue(const Json& value)
{
    // JSON does not hold false equal to 0, so the last line would take it for true.
    if (value.is_boolean())
        return value.get<bool>();
    // NOLINTNEXTLINE(readability-container-size-empty): to JSON a text is never empty()
    return !value.empty() && value != 0 && value != "";
}

std::string ToText(const Json& value)
{
    // dump() would put quotes around a text. Lists and maps do appear as JSON.
    if (value.is_string())
        return value.get<std::string>();
    return value.is_null() ? "" : value.dump();
}

Json ToNumber(double number)
{
    // Just below 2^53 = 9007199254740992, beyond which a double skips whole numbers. Infinity and
    // NaN fail the test as well and never reach the cast.
    constexpr double kLargestExact = 9e15;
    if (number == std::floor(number) && std::abs(number) < kLargestExact)
        return static_cast<int64_t>(number);
    return number;
}
