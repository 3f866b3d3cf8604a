/*
 * Reads and writes UTF-8 one character at a time: TakeCharacter shortens the caller's view, Append
 * encodes, and the conversions, case mapping and comparison are built on this pair. Malformed
 * input turns into the replacement character instead of an error, and each read takes at least one
 * byte, so the loops that run until the view is empty do end. Trim and Cut return views into the
 * caller's text, which must outlive them. The number parsers share one template that accepts a
 * text only as a whole.
 */
#include "base/Text.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cwctype>

namespace
{
constexpr char32_t kFirstHighSurrogate = 0xD800;
constexpr char32_t kFirstLowSurrogate = 0xDC00;
constexpr char32_t kLastSurrogate = 0xDFFF;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCharacter = 0x10FFFF;

bool IsCharacter(char32_t code)
{
    return code < kFirstHighSurrogate || (code > kLastSurrogate && code <= kLastCharacter);
}

int Utf8Size(char32_t character)
{
    return character < 0x80 ? 1 : character < 0x800 ? 2 : character < kFirstSupplementary ? 3 : 4;
}

/// The C library's Unicode tables, whatever the user's locale is.
locale_t Unicode()
{
    // Made once and kept for the life of the process. The plain C locale stands in where C.UTF-8
    // is not installed.
    static const locale_t unicode = [] {
        const locale_t wanted = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return wanted ? wanted : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return unicode;
}

// Maps one character to one character, so a letter never grows into several, though its size in
// bytes may change.
std::string MapCharacters(std::string_view text, wint_t (*map)(wint_t, locale_t))
{
    std::string mapped;
    mapped.reserve(text.size());
    while (!text.empty())
        Text::Append(mapped, map(Text::TakeCharacter(text), Unicode()));
    return mapped;
}

std::pair<int, wint_t> SortKey(char32_t character)
{
    // Pairs compare by group first, so "_" sorts before "7" and "7" before "a". The lowered
    // character then makes "a" and "A" equal here.
    const int group = iswdigit_l(character, Unicode()) ? 1 : iswalpha_l(character, Unicode()) ? 2 : 0;
    return {group, towlower_l(character, Unicode())};
}

template <class Number>
std::optional<Number> Parse(std::string_view text)
{
    text = Text::Trim(text);
    // from_chars takes no leading plus, so one is dropped. "+-5" keeps its plus and is therefore
    // refused.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    Number number{};
    const char* const begin = text.data();
    const char* const end = begin + text.size();
    const auto result = std::from_chars(begin, end, number);
    // Reaching the end matters: "12x" parses as 12 but stops early, and so yields nothing.
    return result.ec == std::errc() && result.ptr == end ? std::optional(number) : std::nullopt;
}
} // namespace

char32_t Text::TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text[0]);
    // Only the lead byte is taken before the checks, so after a broken sequence reading resumes at
    // the very next byte.
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;

    // The leading one bits give the length: 0xE2 is 11100010, so 3 bytes. A count of 1 marks a
    // continuation byte without a lead.
    const int size = std::countl_one(lead);
    if (size < 2 || size > 4 || std::ssize(text) < size - 1)
        return kReplacementCharacter;
    // Keeps the payload bits of the lead. For E2 82 AC this is 0x2, then 0x82 and finally 0x20AC,
    // the euro sign.
    char32_t character = lead & (0x7F >> size);
    for (const char byte : text.substr(0, size - 1))
    {
        if ((byte & 0xC0) != 0x80)
            return kReplacementCharacter;
        character = character << 6 | (byte & 0x3F);
    }
    text.remove_prefix(size - 1);
    // Refuses surrogates, codes past the last character and overlong forms: C0 80 decodes to 0,
    // which needs one byte, not two.
    return IsCharacter(character) && Utf8Size(character) == size ? character : kReplacementCharacter;
}

void Text::Append(std::string& text, char32_t character)
{
    if (!IsCharacter(character))
        character = kReplacementCharacter;
    const int size = Utf8Size(character);
    // The cast below keeps the low byte: for size 3, 0xFF00 >> 3 is 0x1FE0, which leaves the lead
    // mark 0xE0. One byte has no mark, hence the separate case.
    const int leadBits = size == 1 ? 0 : 0xFF00 >> size;
    text += static_cast<char>(leadBits | character >> 6 * (size - 1));
    // Starts at -6 for a single byte, so nothing follows it.
    for (int shift = 6 * (size - 2); shift >= 0; shift -= 6)
        text += static_cast<char>(0x80 | (character >> shift & 0x3F));
}

std::u32string Text::ToUtf32(std::string_view text)
{
    std::u32string characters;
    while (!text.empty())
        characters += TakeCharacter(text);
    return characters;
}

std::string Text::FromUtf32(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

std::u16string Text::ToUtf16(std::string_view text)
{
    std::u16string units;
    // Enough without growing, as no character takes more UTF-16 units than UTF-8 bytes.
    units.reserve(text.size());
    while (!text.empty())
    {
        const char32_t character = TakeCharacter(text);
        // Wraps around for characters below 0x10000, where it is not used. U+1F600 gives 0xF600,
        // which splits into D83D and DE00.
        const char32_t beyond = character - kFirstSupplementary;
        if (character < kFirstSupplementary)
            units += static_cast<char16_t>(character);
        else
            units += {char16_t(kFirstHighSurrogate + (beyond >> 10)), char16_t(kFirstLowSurrogate + (beyond & 0x3FF))};
    }
    return units;
}

std::string Text::FromUtf16(std::u16string_view units)
{
    // The top six bits tell a high half from a low one.
    const auto half = [](char32_t unit) { return unit & 0xFC00; };
    std::string text;
    text.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i)
    {
        char32_t character = units[i];
        // The bound is tested before the next unit is read, and ++i consumes the low half. A lone
        // half falls through to Append, which replaces it.
        if (half(character) == kFirstHighSurrogate && i + 1 < units.size() && half(units[i + 1]) == kFirstLowSurrogate)
            character = kFirstSupplementary + ((character & 0x3FF) << 10 | (units[++i] & 0x3FF));
        Append(text, character);
    }
    return text;
}

int Text::Length(std::string_view text)
{
    return static_cast<int>(ToUtf16(text).size());
}

std::string Text::Left(std::string_view text, int length)
{
    std::string left;
    while (!text.empty())
    {
        const char32_t character = TakeCharacter(text);
        // The cost is taken off before appending, so a character of two units is left out when one
        // unit remains. A negative length gives an empty text.
        length -= character < kFirstSupplementary ? 1 : 2;
        if (length < 0)
            break;
        Append(left, character);
    }
    return left;
}

std::string_view Text::WithoutByteOrderMark(std::string_view text)
{
    return text.starts_with(kByteOrderMark) ? text.substr(kByteOrderMark.size()) : text;
}

std::string Text::ToLower(std::string_view text)
{
    return MapCharacters(text, towlower_l);
}

std::string Text::ToUpper(std::string_view text)
{
    return MapCharacters(text, towupper_l);
}

bool Text::EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return ToLower(a) == ToLower(b);
}

int Text::Compare(std::string_view a, std::string_view b)
{
    // Remembers the first difference in case alone, which counts only if nothing else differs:
    // "ab" comes before "Ab", yet "Aa" before "ab".
    int byCase = 0;
    while (!a.empty() && !b.empty())
    {
        const char32_t left = TakeCharacter(a);
        const char32_t right = TakeCharacter(b);
        if (left == right)
            continue;
        const auto order = SortKey(left) <=> SortKey(right);
        if (order != 0)
            return order < 0 ? -1 : 1;
        if (byCase == 0)
            byCase = left > right ? -1 : 1;
    }
    // A longer text follows its own beginning, and this outranks case: "A" comes before "ab".
    return !a.empty() ? 1 : !b.empty() ? -1 : byCase;
}

std::string_view Text::Trim(std::string_view text)
{
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    // In a text of blanks alone the search gives npos; min turns that into the size, leaving an
    // empty view.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string Text::Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string replaced;
    // An empty `from` is found everywhere and would never shorten the text, so it replaces
    // nothing. The search goes on behind each match, so `to` is not searched again.
    while (!from.empty() && Contains(text, from))
    {
        const auto [before, after] = Cut(text, from);
        replaced.append(before).append(to);
        text = after;
    }
    return replaced.append(text);
}

std::pair<std::string_view, std::string_view> Text::Cut(std::string_view text, std::string_view separator)
{
    const std::size_t at = text.find(separator);
    // "a" and "a=" cut at "=" both give "a" and an empty rest; callers who must tell them apart
    // need Contains.
    if (at == std::string_view::npos)
        return {text, {}};
    return {text.substr(0, at), text.substr(at + separator.size())};
}

std::vector<std::string> Text::Split(std::string_view text, char separator)
{
    // Starts with one piece, so an empty text gives one empty piece and "a,,b" gives three.
    std::vector<std::string> pieces(1);
    for (const char byte : text)
        if (byte == separator)
            pieces.emplace_back();
        else
            pieces.back() += byte;
    return pieces;
}

std::string Text::PercentEncode(std::string_view text)
{
    std::string encoded;
    // The range test comes first because a byte of a longer character is no character itself. "é"
    // is C3 A9 and becomes "%C3%A9".
    for (const unsigned char byte : text)
        if ((byte < 0x80 && iswalnum_l(byte, Unicode())) || byte == '-' || byte == '.' || byte == '_' || byte == '~')
            encoded += static_cast<char>(byte);
        else
            encoded += fmt::format("%{:02X}", byte);
    return encoded;
}

std::string Text::PercentDecode(std::string_view text)
{
    std::string decoded;
    while (!text.empty())
    {
        unsigned char byte = 0;
        // Both digits must be read, so "%4G" and a final "%" stay as they are. A plus is not
        // turned into a blank.
        const bool escaped = text[0] == '%' && text.size() >= 3 &&
                             std::from_chars(text.data() + 1, text.data() + 3, byte, 16).ptr == text.data() + 3;
        decoded += escaped ? static_cast<char>(byte) : text[0];
        text.remove_prefix(escaped ? 3 : 1);
    }
    return decoded;
}

// 2147483648 is one too many for an int and yields nothing rather than wrapping.
std::optional<int> Text::ParseInt(std::string_view text)
{
    return Parse<int>(text);
}

std::optional<std::int64_t> Text::ParseLong(std::string_view text)
{
    return Parse<std::int64_t>(text);
}

std::optional<float> Text::ParseFloat(std::string_view text)
{
    return Parse<float>(text);
}

std::optional<double> Text::ParseDouble(std::string_view text)
{
    return Parse<double>(text);
}
