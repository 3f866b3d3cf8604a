#pragma once

#include <string>
#include <string_view>

/// Small typed settings, kept in "preferences.json" in the data folder. Only the owner may read the file, since it
/// holds the auth key. A value of another type than the one asked for, or an integer too large for an int, reads as
/// the fallback and is logged once. A damaged file is kept as "preferences.json.bad", and the values that still read
/// at its start are taken back.
namespace Preferences
{
[[nodiscard]] int GetInt(std::string_view key, int fallback = 0);
[[nodiscard]] float GetFloat(std::string_view key, float fallback = 0);
[[nodiscard]] std::string GetString(std::string_view key, std::string_view fallback = {});
[[nodiscard]] bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

/// Writes the file if anything has changed; a failure is logged. The host also calls it on pause and on quit.
void Save();
} // namespace Preferences
