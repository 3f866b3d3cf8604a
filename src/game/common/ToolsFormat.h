#pragma once

#include "base/Dates.h"
#include "base/Vectors.h"

#include <concepts>
#include <cstdint>
#include <string>

// The part of Tools that turns times and numbers into text.
namespace Tools
{
[[nodiscard]] std::int64_t GetUnixTimeInSeconds();
[[nodiscard]] std::int64_t GetUnixTimeInSeconds(DateTime time);
[[nodiscard]] DateTime UnixTimeStampToDateTime(double unixTimeStamp);
[[nodiscard]] std::int64_t DateTimeToUnixTimeStamp(DateTime time);

/// "01d 02:03:04"; days and hours are left out when they are 0.
[[nodiscard]] std::string GetTimeBankFormat(TimeSpan duration);
[[nodiscard]] std::string GetTimeBankFormat(double seconds);
/// The two largest units, as in "02h 05m".
[[nodiscard]] std::string GetTimeFormat2(TimeSpan duration);
[[nodiscard]] std::string GetTimeFormat2(double seconds);
[[nodiscard]] std::string GetTimeFormat2(float seconds);
[[nodiscard]] std::string GetTimeFormat2(int seconds);
/// "26:03:04": a day counts as 24 hours.
[[nodiscard]] std::string GetHHMMSStime(TimeSpan duration);
[[nodiscard]] std::string GetHHMMSStime(float seconds);
[[nodiscard]] std::string GetHHMMtime(TimeSpan duration);
[[nodiscard]] std::string GetHHMMtime(float seconds);

/// "12k" for 12345 when it has to fit into `stringSize` characters (at least 4, the sign aside).
[[nodiscard]] std::string NumberToShortSymbolString(std::int64_t number, int stringSize);
[[nodiscard]] std::string IntToShortSymbolString(int number, int stringSize);
[[nodiscard]] float MapFloatToIntervalLinear(float progress, float from, float to);
/// "FF8000", without the alpha.
[[nodiscard]] std::string ColorToHex(Color32 color);
} // namespace Tools
