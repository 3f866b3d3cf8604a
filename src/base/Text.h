#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Operations on UTF-8 text. None depends on the machine's locale.
namespace Text
{
inline constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Takes the first character off a text that is not empty. A malformed byte reads as the replacement character.
char32_t TakeCharacter(std::string_view& text);
void Append(std::string& text, char32_t character);
[[nodiscard]] std::u32string ToUtf32(std::string_view text);
[[nodiscard]] std::string FromUtf32(std::u32string_view characters);
[[nodiscard]] std::u16string ToUtf16(std::string_view text);
/// Half a surrogate pair becomes the replacement character.
[[nodiscard]] std::string FromUtf16(std::u16string_view units);
/// In UTF-16 code units, which is how length limits count.
[[nodiscard]] int Length(std::string_view text);
/// The first `length` UTF-16 code units, never ending inside a character.
[[nodiscard]] std::string Left(std::string_view text, int length);
[[nodiscard]] std::string_view WithoutByteOrderMark(std::string_view text);

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// The order of names: punctuation, digits, then letters whatever their case; lower case first among equals.
/// Negative, zero or positive.
[[nodiscard]] int Compare(std::string_view a, std::string_view b);

[[nodiscard]] inline bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != std::string_view::npos;
}
[[nodiscard]] std::string_view Trim(std::string_view text);
[[nodiscard]] std::string Replace(std::string_view text, std::string_view from, std::string_view to);
/// What stands before and after the first separator; the whole text and nothing when there is none.
[[nodiscard]] std::pair<std::string_view, std::string_view> Cut(std::string_view text, std::string_view separator);
/// Keeps empty pieces, so there is always at least one.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);

template <class Range>
[[nodiscard]] std::string Join(const Range& texts, std::string_view separator)
{
    std::string joined;
    std::string_view before;
    for (const auto& text : texts)
        joined.append(std::exchange(before, separator)).append(text);
    return joined;
}

/// Escapes all but letters, digits and "-._~", for a value inside a URL.
[[nodiscard]] std::string PercentEncode(std::string_view text);
[[nodiscard]] std::string PercentDecode(std::string_view text);

// A decimal number with an optional sign and blanks around it; nothing when it is anything else or out of range.
[[nodiscard]] std::optional<int> ParseInt(std::string_view text);
[[nodiscard]] std::optional<std::int64_t> ParseLong(std::string_view text);
[[nodiscard]] std::optional<float> ParseFloat(std::string_view text);
[[nodiscard]] std::optional<double> ParseDouble(std::string_view text);
} // namespace Text
