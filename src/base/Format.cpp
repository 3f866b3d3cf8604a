/*
 * Fills composite formats and spells numbers by pattern. FormatList copies plain text and hands
 * each braced item to FillItem, which has the argument spell itself and pads the result. Integers
 * with D or X go straight to fmt; other patterns turn the number into a Decimal, which Picture
 * rounds and draws, F and N being rewritten as pictures first. A malformed item, or D or X on a
 * real number, ends in std::invalid_argument.
 */
#include "base/Format.h"

#include "base/Text.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace
{
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMaxWidth = 999;

/// A number as its decimal digits, so that rounding sees 2.675f as it was written and not as 2.67499995.
struct Decimal
{
    bool negative = false;
    std::string whole;
    std::string fraction;

    /// Halves go away from zero. Leaves no leading zeros and exactly `places` digits in the fraction.
    [[nodiscard]] Decimal Rounded(std::size_t places) const
    {
        // The extra 0 gives a carry somewhere to go: 9.96 at 1 place is "0996", cut to "099", and
        // the dropped 6 turns that into "100", read as 10.0.
        std::string digits = "0" + whole + fraction;
        digits.resize(1 + whole.size() + places, '0');
        if (places < fraction.size() && fraction[places] >= '5')
        {
            auto digit = digits.rbegin();
            while (*digit == '9')
                *digit++ = '0';
            ++*digit;
        }
        const std::size_t point = digits.size() - places;
        const std::size_t first = std::min(digits.find_first_not_of('0'), point);
        return {negative, digits.substr(first, point - first), digits.substr(point)};
    }

    [[nodiscard]] bool IsZero() const { return (whole + fraction).find_first_not_of('0') == std::string::npos; }
};

Decimal DecimalOf(std::int64_t value)
{
    // Drops the sign from the text, since negating the lowest value would overflow.
    return {value < 0, std::to_string(value).substr(value < 0), ""};
}

Decimal DecimalOf(double value, int significant)
{
    // For 2.675f this is "2.675000e+00": the digits lie around the point at index 1, and the
    // exponent starts at significant + 2, after the e.
    const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significant - 1);
    std::string digits = scientific[0] + scientific.substr(2, significant - 1);
    const int point = std::stoi(scientific.substr(significant + 2)) + 1;
    // 0.05 has exponent -2 and so a point of -1: one zero goes before its digits.
    if (point <= 0)
        return {value < 0, "", std::string(-point, '0') + digits};
    digits.resize(std::max(point, significant), '0');
    return {value < 0, digits.substr(0, point), digits.substr(point)};
}

/// One section of a picture pattern: literal text around "0" (a digit), "#" (a digit if needed), "," and ".".
struct Picture
{
    explicit Picture(std::string_view section)
    {
        // "$#,0.00 each" splits into "$", "#,0", "00" and " each". With no digit places, all of it
        // is prefix.
        const std::size_t first = std::min(section.find_first_of("0#."), section.size());
        const std::size_t end = first == section.size() ? first : section.find_last_of("0#.") + 1;
        const std::string_view digits = section.substr(first, end - first);
        const std::size_t point = std::min(digits.find('.'), digits.size());
        prefix = section.substr(0, first);
        whole = digits.substr(0, point);
        fraction = digits.substr(std::min(point + 1, digits.size()));
        suffix = section.substr(end);
    }

    [[nodiscard]] std::string Draw(const Decimal& number) const
    {
        if (whole.empty() && fraction.empty())
            return std::string(prefix);
        Decimal rounded = number.Rounded(fraction.size());
        // Each 0 demands a digit and # does not: 7 under "00" is "07".
        const std::size_t zeros = std::ranges::count(whole, '0');
        std::string text = std::string(zeros - std::min(zeros, rounded.whole.size()), '0') + rounded.whole;
        if (Text::Contains(whole, ","))
            for (auto position = std::ssize(text) - 3; position > 0; position -= 3)
                text.insert(position, ",");
        // Trailing zeros stay only as far as the last 0 of the pattern: under "0.0##", 1.5 rounds
        // to a fraction of "500" and keeps "5". When nothing is found, npos + 1 wraps to 0.
        rounded.fraction.resize(std::max(fraction.rfind('0') + 1, rounded.fraction.find_last_not_of('0') + 1));
        return fmt::format("{}{}{}{}{}", prefix, text, rounded.fraction.empty() ? "" : ".", rounded.fraction, suffix);
    }

    // Views into the section, which must outlive the picture; DrawPicture keeps `sections` for
    // that.
    std::string_view prefix, whole, fraction, suffix;
};

/// The sections are for positive numbers, negative numbers and zero.
std::string DrawPicture(const Decimal& number, std::string_view pattern)
{
    const std::vector<std::string> sections = Text::Split(pattern, ';');
    // A negative section spells the sign itself: -5 under "+#;-#;0" is drawn by "-#" as "-5".
    const bool ownSign = number.negative && sections.size() > 1;
    const Picture picture(sections[ownSign ? 1 : 0]);
    // Zero is judged after rounding, so -0.04 under "0.0" is "0.0" without a minus.
    if (number.Rounded(picture.fraction.size()).IsZero())
        return Picture(sections[sections.size() > 2 ? 2 : 0]).Draw({});
    return (number.negative && !ownSign ? "-" : "") + picture.Draw(number);
}

/// A pattern of one letter and an optional count, such as "D6".
struct Standard
{
    explicit Standard(std::string_view pattern)
    {
        // The pattern must not be empty, as substr(1) would throw; callers deal with that case
        // first. A picture such as "0" also passes for a letter, but matches no case and is still
        // drawn as a picture.
        count = Text::ParseInt(pattern.substr(1));
        if (pattern.size() == 1 || (count && *count >= 0 && *count <= kMaxWidth))
            letter = pattern[0];
    }

    char letter = 0;
    std::optional<int> count;
};

std::string SpellDecimal(const Decimal& number, std::string_view pattern)
{
    const Standard standard(pattern);
    const std::string places(standard.letter ? standard.count.value_or(2) : 0, '0');
    switch (standard.letter)
    {
    case 'F':
    case 'f': return DrawPicture(number, "0." + places);
    case 'N':
    case 'n': return DrawPicture(number, "#,0." + places);
    case 'D':
    case 'd':
    case 'X':
    case 'x': throw std::invalid_argument(fmt::format("The pattern \"{}\" is for integers", pattern));
    default: return DrawPicture(number, pattern);
    }
}

std::string SpellInteger(std::int64_t value, std::string_view pattern)
{
    if (pattern.empty())
        return std::to_string(value);
    const Standard standard(pattern);
    const int width = standard.count.value_or(1);
    switch (standard.letter)
    {
    case 'D':
    // The width counts the sign, so a negative number gets one place more: -5 with D3 is "-005".
    case 'd': return fmt::format("{:0{}}", value, width + (value < 0));
    case 'X': return fmt::format("{:0{}X}", static_cast<std::uint64_t>(value), width);
    case 'x': return fmt::format("{:0{}x}", static_cast<std::uint64_t>(value), width);
    default: return SpellDecimal(DecimalOf(value), pattern);
    }
}

std::string SpellReal(double value, int significant, std::string_view pattern)
{
    if (!std::isfinite(value))
        return std::isnan(value) ? "NaN" : value < 0 ? "-Infinity" : "Infinity";
    if (!pattern.empty())
        return SpellDecimal(DecimalOf(value, significant), pattern);
    // Negative zero also comes out as plain 0.
    return value == 0 ? "0" : fmt::format("{:.{}G}", value, significant);
}

/// Fills what stands between two braces: "index[,width][:pattern]".
std::optional<std::string> FillItem(std::string_view item, std::span<const FormatArgument> arguments)
{
    // The colon is cut first, so the comma in "{0:#,0}" belongs to the pattern and not to a width.
    const auto [head, pattern] = Text::Cut(item, ":");
    const auto [indexText, widthText] = Text::Cut(head, ",");
    const std::optional<int> index = Text::ParseInt(indexText);
    const std::optional<int> width = widthText.empty() ? 0 : Text::ParseInt(widthText);
    if (!index || *index < 0 || *index >= std::ssize(arguments) || !width || *width < -kMaxWidth || *width > kMaxWidth)
        return std::nullopt;
    const std::string text = arguments[*index].Spell(pattern);
    // Text longer than the width is kept whole.
    const std::string padding(std::max(std::abs(*width) - Text::Length(text), 0), ' ');
    return *width < 0 ? text + padding : padding + text;
}
} // namespace

std::string FormatArgument::Spell(std::string_view pattern) const
{
    if (const auto* integer = std::get_if<std::int64_t>(&m_Value))
        return SpellInteger(*integer, pattern);
    if (const auto* single = std::get_if<float>(&m_Value))
        return SpellReal(static_cast<double>(*single), kFloatDigits, pattern);
    if (const auto* real = std::get_if<double>(&m_Value))
        return SpellReal(*real, kDoubleDigits, pattern);
    return std::get<std::string>(m_Value);
}

std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments)
{
    std::string result;
    for (std::string_view rest = format; !rest.empty();)
    {
        const bool doubled = rest.starts_with("{{") || rest.starts_with("}}");
        if (doubled || (rest[0] != '{' && rest[0] != '}'))
        {
            result += rest[0];
            rest.remove_prefix(doubled ? 2 : 1);
            continue;
        }
        const std::size_t close = rest.find('}');
        // A lone } is found at 0 and is refused like a { that is never closed.
        const bool whole = close != 0 && close != std::string_view::npos;
        const auto item = whole ? FillItem(rest.substr(1, close - 1), arguments) : std::nullopt;
        if (!item)
            throw std::invalid_argument(fmt::format("Bad format for {} arguments: {}", arguments.size(), format));
        result += *item;
        rest.remove_prefix(close + 1);
    }
    return result;
}
