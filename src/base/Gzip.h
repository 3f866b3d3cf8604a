#pragma once

#include <string>
#include <string_view>

namespace Gzip
{
inline constexpr std::size_t kMaxUnpackedSize = 64 << 20;

[[nodiscard]] std::string Compress(std::string_view bytes);
/// Throws when the bytes are no whole gzip stream or unpack to more than `maxSize`.
[[nodiscard]] std::string Decompress(std::string_view bytes, std::size_t maxSize = kMaxUnpackedSize);
} // namespace Gzip
