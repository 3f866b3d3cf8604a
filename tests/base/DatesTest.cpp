/*
 * Checks that times convert between the Unix, tick and file time epochs, parse from ISO text, and
 * split into days, hours, minutes and seconds.
 */
#include "base/Dates.h"

#include <gtest/gtest.h>

TEST(DatesTest, CountsFromEachEpoch)
{
    const DateTime time = Dates::FromUnixSeconds(1'700'000'000);
    EXPECT_EQ(Dates::ToTicks(time), (1'700'000'000 + 62'135'596'800) * 10'000'000);
    EXPECT_EQ(Dates::ToFileTime(time), (1'700'000'000 + 11'644'473'600) * 10'000'000);
    // 1'700'000'000 is 22:13:20 UTC, which is 80'000 seconds after midnight.
    EXPECT_EQ(Dates::ToUnixSeconds(Dates::StartOfDay(time)), 1'699'920'000);
    // Too late a time stops at kMax instead of overflowing.
    EXPECT_EQ(Dates::FromUnixSeconds(INT64_MAX), Dates::kMax);
}

TEST(DatesTest, ParsesIsoTimesWithTheirZone)
{
    for (const char* text : {"2023-11-14T22:13:20Z", "2023-11-14T23:13:20+0100", "2023-11-14T20:43:20-01:30"})
        EXPECT_EQ(Dates::ParseIso(text), Dates::FromUnixSeconds(1'700'000'000)) << text;
    for (const char* text : {"", "2023-02-30T00:00:00Z", "2023-11-14 22:13:20", "2023-11-14T22:13:20Zx"})
        EXPECT_FALSE(Dates::ParseIso(text)) << text;
}

TEST(DatesTest, ASpanSplitsIntoComponents)
{
    // 93'784 is 86'400 + 2 * 3'600 + 3 * 60 + 4; the fraction is dropped.
    const TimeSpan span = TimeSpan::FromSeconds(93'784.9f);
    EXPECT_EQ(std::tuple(span.Days(), span.Hours(), span.Minutes(), span.Seconds()), std::tuple(1, 2, 3, 4));
    EXPECT_EQ(TimeSpan::FromSeconds(-61).Seconds(), -1);
    EXPECT_GT(TimeSpan::FromSeconds(3e38f).Days(), 10'000'000);
}
