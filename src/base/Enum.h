#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <type_traits>
#include <utility>

/// The values among which an enumeration's names are sought. Specialise it for one that lies outside.
template <class E>
inline constexpr std::pair<int, int> kEnumRange{-1, 47};

namespace detail
{
/// The compiler spells an enumerator as "E::Name" and any other value as "(E)7".
template <auto kValue>
consteval std::string_view EnumeratorName()
{
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(":) ") + 1);
    return text[0] == '-' || (text[0] >= '0' && text[0] <= '9') ? std::string_view() : text;
}

template <class E>
inline constexpr auto kEnumNames = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
    return std::array{EnumeratorName<static_cast<E>(kEnumRange<E>.first + kIndex)>()...};
}(std::make_integer_sequence<int, kEnumRange<E>.second - kEnumRange<E>.first + 1>());
} // namespace detail

template <class E>
    requires std::is_enum_v<E>
[[nodiscard]] constexpr int ToInt(E value)
{
    return static_cast<int>(value);
}

/// The enumerator's name; empty for a value that has none.
template <class E>
[[nodiscard]] constexpr std::string_view EnumName(E value)
{
    const auto [first, last] = kEnumRange<E>;
    const int number = ToInt(value);
    return number < first || number > last ? std::string_view() : detail::kEnumNames<E>[number - first];
}

template <class E>
[[nodiscard]] constexpr bool IsDefined(E value)
{
    return !EnumName(value).empty();
}

template <class E>
[[nodiscard]] constexpr std::optional<E> ParseEnum(std::string_view name)
{
    for (int number = kEnumRange<E>.first; number <= kEnumRange<E>.second && !name.empty(); ++number)
        if (EnumName(static_cast<E>(number)) == name)
            return static_cast<E>(number);
    return std::nullopt;
}
