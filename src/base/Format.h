#pragma once

#include "base/Enum.h"

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

/// One argument of Format(): a number, a text, a boolean ("True", "False"), an enumerator (its name) or anything with
/// a ToString().
class FormatArgument
{
public:
    FormatArgument(std::same_as<bool> auto value) : m_Value(value ? "True" : "False") {}
    template <std::integral T>
        requires(!std::same_as<T, bool>)
    FormatArgument(T value) : m_Value(static_cast<std::int64_t>(value))
    {}
    FormatArgument(char value) : m_Value(std::string(1, value)) {}
    FormatArgument(float value) : m_Value(value) {}
    FormatArgument(double value) : m_Value(value) {}
    FormatArgument(const char* text) : m_Value(text) {}
    FormatArgument(std::string_view text) : m_Value(std::string(text)) {}
    FormatArgument(std::string text) : m_Value(std::move(text)) {}
    template <class E>
        requires std::is_enum_v<E>
    FormatArgument(E value) : FormatArgument(IsDefined(value) ? FormatArgument(EnumName(value)) : ToInt(value))
    {}
    template <class T>
        requires requires(const T& value) { value.ToString(); }
    FormatArgument(const T& value) : FormatArgument(value.ToString())
    {}

    [[nodiscard]] std::string Spell(std::string_view pattern) const;

private:
    std::variant<std::int64_t, float, double, std::string> m_Value;
};

/// The text of a value. Without a pattern a float has 7 significant digits and a double 15. Patterns for numbers are
/// "D6" (the sign before the zeros), "X2", "F1", "N0", or pictures such as "00", "0.##" and "+#;-#;0".
[[nodiscard]] inline std::string ToText(const FormatArgument& value, std::string_view pattern = {})
{
    return value.Spell(pattern);
}

[[nodiscard]] std::string FormatList(std::string_view format, std::span<const FormatArgument> arguments);

/// Fills a composite format such as "{0} of {1:D2}" or "{0,-8}"; "{{" and "}}" are braces. The format may come from a
/// text table. Throws when it is malformed or names a missing argument.
template <class... Args>
[[nodiscard]] std::string Format(std::string_view format, const Args&... arguments)
{
    return FormatList(format, std::initializer_list<FormatArgument>{FormatArgument(arguments)...});
}
