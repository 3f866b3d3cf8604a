#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;
/// A moment, always in UTC; only its text is local. WallClock::Now() gives the present.
using DateTime = std::chrono::sys_time<Ticks>;

/// A duration as the player reads it. Each component drops its fraction and carries the sign of the whole.
class TimeSpan
{
public:
    TimeSpan() = default;
    template <class Rep, class Period>
    TimeSpan(std::chrono::duration<Rep, Period> duration) : m_Ticks(std::chrono::duration_cast<Ticks>(duration))
    {}
    /// Rounds to milliseconds, and stops at about 29,000 years.
    [[nodiscard]] static TimeSpan FromSeconds(double seconds);
    [[nodiscard]] static TimeSpan FromSeconds(auto seconds) { return FromSeconds(static_cast<double>(seconds)); }

    [[nodiscard]] int Days() const { return static_cast<int>(m_Ticks / std::chrono::days(1)); }
    [[nodiscard]] int Hours() const { return static_cast<int>(m_Ticks / std::chrono::hours(1) % 24); }
    [[nodiscard]] int Minutes() const { return static_cast<int>(m_Ticks / std::chrono::minutes(1) % 60); }
    [[nodiscard]] int Seconds() const { return static_cast<int>(m_Ticks / std::chrono::seconds(1) % 60); }
    [[nodiscard]] double TotalSeconds() const { return std::chrono::duration<double>(m_Ticks).count(); }

    auto operator<=>(const TimeSpan&) const = default;

private:
    Ticks m_Ticks{};
};

namespace Dates
{
inline constexpr DateTime kMin = std::chrono::sys_days(std::chrono::year(1) / 1 / 1);
inline constexpr DateTime kMax = std::chrono::sys_days(std::chrono::year(9999) / 12 / 31);

/// Stays within kMin and kMax, whatever a file or a server says.
[[nodiscard]] DateTime FromUnixSeconds(std::int64_t seconds);
[[nodiscard]] std::int64_t ToUnixSeconds(DateTime time);
/// 100 ns ticks since 1 January of the year 1.
[[nodiscard]] std::int64_t ToTicks(DateTime time);
[[nodiscard]] DateTime FromTicks(std::int64_t ticks);
/// 100 ns ticks since 1 January 1601.
[[nodiscard]] std::int64_t ToFileTime(DateTime time);
/// The last midnight in UTC.
[[nodiscard]] DateTime StartOfDay(DateTime time);

/// Reads "2024-03-09T17:05:00" followed by nothing (UTC), "Z", "+0100" or "+01:00".
[[nodiscard]] std::optional<DateTime> ParseIso(std::string_view text);
/// The local date and time, written as the user's settings ask.
[[nodiscard]] std::string ToLocalText(DateTime time);
} // namespace Dates
