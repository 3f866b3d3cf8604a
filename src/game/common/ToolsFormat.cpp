/*
 * Converts between Unix seconds and dates, and renders durations, large numbers and colours as
 * text. The overloads that take seconds build a TimeSpan and pass it to the TimeSpan overload of
 * the same name, so each layout is defined once. Unit labels come from LocMan at each call.
 */
#include "game/common/ToolsFormat.h"

#include "base/Maths.h"
#include "engine/platform/WallClock.h"
#include "game/content/LocMan.h"
#include "game/core/util/Extensions.h"

#include <algorithm>
#include <array>

namespace
{
// The float overloads drop to whole seconds here, before the duration is split into units.
TimeSpan WholeSeconds(float seconds)
{
    return std::chrono::seconds(ToInt(seconds));
}

// Hours() holds only the part below a full day, so 1 day and 2 hours must be summed to 26.
int HoursWithDays(TimeSpan duration)
{
    return duration.Days() * 24 + duration.Hours();
}
} // namespace

std::int64_t Tools::GetUnixTimeInSeconds()
{
    return WallClock::UnixSeconds();
}

std::int64_t Tools::GetUnixTimeInSeconds(DateTime time)
{
    return Dates::ToUnixSeconds(time);
}

DateTime Tools::UnixTimeStampToDateTime(double unixTimeStamp)
{
    return Dates::FromUnixSeconds(ToLong(unixTimeStamp));
}

std::int64_t Tools::DateTimeToUnixTimeStamp(DateTime time)
{
    return Dates::ToUnixSeconds(time);
}

// Minutes and seconds are always shown, so a zero duration gives "00:00" and 1 day, 3 minutes and
// 4 seconds give "01" with the day label, then "03:04".
std::string Tools::GetTimeBankFormat(TimeSpan duration)
{
    std::string text;
    if (duration.Days() > 0)
        text += Format("{0:00}{1} ", duration.Days(), LocMan::TimeLabels().m_Day);
    if (duration.Hours() > 0)
        text += Format("{0:00}:", duration.Hours());
    return text + Format("{0:00}:{1:00}", duration.Minutes(), duration.Seconds());
}

std::string Tools::GetTimeBankFormat(double seconds)
{
    return GetTimeBankFormat(TimeSpan::FromSeconds(seconds));
}

// The largest unit above zero decides the pair and smaller ones are cut, not rounded: 1 day, 2
// hours and 59 minutes show as 1 day and 2 hours. Below one hour it is minutes and seconds, even
// when both are 0.
std::string Tools::GetTimeFormat2(TimeSpan duration)
{
    constexpr std::string_view kFormat = "{0:00}{1} {2:00}{3}";
    const auto& labels = LocMan::TimeLabels();
    if (duration.Days() > 0)
        return Format(kFormat, duration.Days(), labels.m_Day, duration.Hours(), labels.m_Hour);
    if (duration.Hours() > 0)
        return Format(kFormat, duration.Hours(), labels.m_Hour, duration.Minutes(), labels.m_Minute);
    return Format(kFormat, duration.Minutes(), labels.m_Minute, duration.Seconds(), labels.m_Second);
}

std::string Tools::GetTimeFormat2(double seconds)
{
    return GetTimeFormat2(TimeSpan::FromSeconds(seconds));
}

std::string Tools::GetTimeFormat2(float seconds)
{
    return GetTimeFormat2(WholeSeconds(seconds));
}

std::string Tools::GetTimeFormat2(int seconds)
{
    return GetTimeFormat2(TimeSpan(std::chrono::seconds(seconds)));
}

std::string Tools::GetHHMMSStime(TimeSpan duration)
{
    return Format("{0:D2}:{1:D2}:{2:D2}", HoursWithDays(duration), duration.Minutes(), duration.Seconds());
}

std::string Tools::GetHHMMSStime(float seconds)
{
    return GetHHMMSStime(WholeSeconds(seconds));
}

std::string Tools::GetHHMMtime(TimeSpan duration)
{
    return Format("{0:D2}:{1:D2}", HoursWithDays(duration), duration.Minutes());
}

std::string Tools::GetHHMMtime(float seconds)
{
    return GetHHMMtime(WholeSeconds(seconds));
}

std::string Tools::NumberToShortSymbolString(std::int64_t number, int stringSize)
{
    // No 64-bit number needs more.
    constexpr std::array kSuffixes{"", "k", "M", "G", "T", "P", "E"};
    // Captures the number by reference, so each call counts what is left after the divisions; the
    // minus sign is not counted.
    const auto digits = [&] { return static_cast<int>(std::to_string(number).size()) - (number < 0); };
    // With less than 4, the loop below could divide a three-digit number down to 0.
    const int size = std::max(stringSize, 4);
    std::size_t thousands = 0;
    // A number that fits stays whole. Otherwise one place is kept for the suffix: 1234567 at size
    // 6 must shrink to 5 digits, so one division gives "1234k". Division cuts toward zero, so
    // 1999999 at size 4 becomes "1M".
    if (digits() > size)
        for (; digits() > size - 1; ++thousands)
            number /= 1000;
    return std::to_string(number) + kSuffixes[thousands];
}

std::string Tools::IntToShortSymbolString(int number, int stringSize)
{
    return NumberToShortSymbolString(number, stringSize);
}

// Progress outside 0 to 1 runs past the ends: 1.5 between 10 and 20 gives 25.
float Tools::MapFloatToIntervalLinear(float progress, float from, float to)
{
    return LerpUnclamped(from, to, progress);
}

std::string Tools::ColorToHex(Color32 color)
{
    return Extensions::ToHexString(color);
}
