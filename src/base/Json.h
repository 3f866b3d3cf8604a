#pragma once

#include "base/Value.h"

#include <string>
#include <string_view>

/// Reads and writes JSON text. Objects keep their order, and integers stay apart from reals.
namespace Json
{
inline constexpr int kMaxDepth = 128;

/// A null value when the text is malformed or nested deeper than kMaxDepth. Never throws. Skips a byte-order mark.
[[nodiscard]] Value Parse(std::string_view text);

/// The members of a top-level object up to where the text breaks off or goes wrong, to read back what a damaged file
/// still holds. A member that the damage may have cut short is left out; nothing is ever made up.
[[nodiscard]] Dictionary ParseLeadingMembers(std::string_view text);

// Without blanks. The result always parses: malformed UTF-8 is replaced, and NaN and infinity are written as null.
[[nodiscard]] std::string Write(const Value& value);
[[nodiscard]] std::string Write(const List& list);
[[nodiscard]] std::string Write(const Dictionary& dictionary);
} // namespace Json
