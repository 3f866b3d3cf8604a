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

// Without blanks. The result always parses: malformed UTF-8 is replaced, and NaN and infinity are written as null.
[[nodiscard]] std::string Write(const Value& value);
[[nodiscard]] std::string Write(const List& list);
[[nodiscard]] std::string Write(const Dictionary& dictionary);
} // namespace Json
