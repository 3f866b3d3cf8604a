/*
 * Converts moments to and from Unix seconds, ticks and text. Numbers coming in are clamped before
 * they become ticks, so an extreme value yields an end of the range and not an overflow; text that
 * does not parse yields nothing.
 */
#include "base/Dates.h"

#include "base/Maths.h"

#include <clocale>
#include <ctime>

using namespace std::chrono;

TimeSpan TimeSpan::FromSeconds(double seconds)
{
    constexpr std::int64_t kLimit = duration_cast<milliseconds>(Ticks::max()).count();
    return milliseconds(Clamp(ToLong(std::round(seconds * 1000)), -kLimit, kLimit));
}

DateTime Dates::FromUnixSeconds(std::int64_t unixSeconds)
{
    return DateTime(seconds(Clamp(unixSeconds, ToUnixSeconds(kMin), ToUnixSeconds(kMax))));
}

std::int64_t Dates::ToUnixSeconds(DateTime time)
{
    return duration_cast<seconds>(time.time_since_epoch()).count();
}

std::int64_t Dates::ToTicks(DateTime time)
{
    return (time - kMin).count();
}

DateTime Dates::FromTicks(std::int64_t ticks)
{
    return kMin + Ticks(Clamp(ticks, 0, ToTicks(kMax)));
}

std::int64_t Dates::ToFileTime(DateTime time)
{
    return (time - sys_days(year(1601) / 1 / 1)).count();
}

DateTime Dates::StartOfDay(DateTime time)
{
    // Rounds down before 1970 too, where a cast would go towards zero and give the next midnight.
    return floor<days>(time);
}

std::optional<DateTime> Dates::ParseIso(std::string_view text)
{
    const std::string terminated(text);
    std::tm parts{};
    const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &parts);
    if (rest && *rest)
        rest = strptime(rest, "%z", &parts);
    // strptime lets 31 February through; ok() below does not.
    const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    if (!rest || *rest || !date.ok())
        return std::nullopt;
    // The offset is east of UTC, so 17:05 at +01:00 becomes 16:05. Without one it stays 0.
    return sys_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec - parts.tm_gmtoff);
}

std::string Dates::ToLocalText(DateTime time)
{
    // Made once and kept; null when the user's locale cannot be loaded.
    static const locale_t users = newlocale(LC_TIME_MASK, "", nullptr);
    const std::time_t unixSeconds = ToUnixSeconds(time);
    std::tm parts{};
    localtime_r(&unixSeconds, &parts);
    char text[128];
    return {text, users ? strftime_l(text, sizeof text, "%x %X", &parts, users)
                        : strftime(text, sizeof text, "%F %T", &parts)};
}
