#pragma once

#include <string>
#include <string_view>

namespace Base64
{
[[nodiscard]] std::string Encode(std::string_view bytes);
/// Skips blanks and line breaks. Throws when the text is not padded Base64.
[[nodiscard]] std::string Decode(std::string_view text);
} // namespace Base64
