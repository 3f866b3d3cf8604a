#pragma once

#include "base/Value.h"

#include <cstdint>
#include <filesystem>
#include <optional>

/// A document in a file, as scrambled JSON. The scrambling only discourages casual editing.
namespace JSONStorage
{
/// The setting TARNWICK_CRYPT_KEY, else a fixed default. Files written under one key are unreadable under another.
[[nodiscard]] std::string CRYPT_KEY();

void Store(const std::filesystem::path& filename, const Dictionary& data);
/// Empty when there is no file; nothing when its text is no document.
[[nodiscard]] std::optional<Dictionary> Restore(const std::filesystem::path& filename);
/// A document from plain or scrambled JSON.
[[nodiscard]] std::optional<Dictionary> Parse(std::string_view text);
} // namespace JSONStorage

/// Combines each UTF-16 code unit of a text with the repeated key. The operation is its own inverse.
namespace XorCrypt
{
[[nodiscard]] std::string Encrypt(std::string_view data, std::string_view key);
[[nodiscard]] std::string Decrypt(std::string_view data, std::string_view key);
} // namespace XorCrypt

namespace IOUtils
{
/// The most that the game reads of a file of the data folder. A profile of a long game is a small part of it.
inline constexpr std::uintmax_t MAX_FILE_SIZE = 16 * 1024 * 1024;

/// A kill or a failure at any step leaves the old file or the new, and no temporary file. A failure is logged, told
/// to the player once until that file is written again, and passed on.
void WriteAllTextViaTmpFile(const std::filesystem::path& filePath, std::string_view text);
/// Without a leading byte-order mark. Throws for a file larger than MAX_FILE_SIZE, as for one that cannot be read.
[[nodiscard]] std::string ReadAllText(const std::filesystem::path& filePath);
/// Copies a file that could not be read to its name plus ".bad" for a report, before anything writes over it.
void KeepUnreadableCopy(const std::filesystem::path& filePath);
/// The free bytes in the data folder.
[[nodiscard]] std::int64_t GetFreeDiskSpace();
} // namespace IOUtils
