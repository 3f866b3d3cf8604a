/*
 * Checks how numbers and durations are shortened for display. Both are cut, not rounded, so a
 * value never shows as more than it is.
 */
#include "game/common/ToolsFormat.h"

#include "game/content/LocMan.h"
#include "support/EngineTest.h"

using ToolsFormat = EngineTest;

TEST_F(ToolsFormat, LongNumbersAreShortened)
{
    // The size counts digits without the sign: -1234 still fits into 4. A whole 999999 stays 999k
    // instead of rounding up to 1M. The lowest 64-bit number has no positive counterpart, so
    // simply flipping the sign would overflow.
    for (const auto& [number, size, text] : {std::tuple<std::int64_t, int, const char*>(1234, 4, "1234"),
                                             {12345, 4, "12k"},
                                             {999999, 4, "999k"},
                                             {1234567, 0, "1M"},
                                             {-12345, 4, "-12k"},
                                             {-1234, 4, "-1234"},
                                             {12345, 6, "12345"},
                                             {INT64_MIN, 4, "-9E"}})
        EXPECT_EQ(Tools::NumberToShortSymbolString(number, size), text);
}

TEST_F(ToolsFormat, DurationsShowTheirLargestUnits)
{
    // The localization is empty, and the expected texts are built from the same labels that the
    // code uses.
    AddAsset("GameData/Localization/localization_en.json", "{}");
    constexpr float kDayAndMore = 26 * 3600 + 3 * 60 + 4.9f;
    const auto& [day, hour, minute, second] = LocMan::TimeLabels();
    EXPECT_EQ(Tools::GetTimeFormat2(59.9f), "00" + minute + " 59" + second);
    EXPECT_EQ(Tools::GetTimeFormat2(3660), "01" + hour + " 01" + minute);
    EXPECT_EQ(Tools::GetTimeFormat2(kDayAndMore), "01" + day + " 02" + hour);
    // 93784 = 86400 + 2 x 3600 + 3 x 60 + 4.
    EXPECT_EQ(Tools::GetTimeBankFormat(93784.0), "01" + day + " 02:03:04");
    EXPECT_EQ(Tools::GetTimeBankFormat(184.0), "03:04");
    // This format has no days, so the hours run on past 24.
    EXPECT_EQ(Tools::GetHHMMSStime(kDayAndMore), "26:03:04");
    EXPECT_EQ(Tools::GetHHMMtime(kDayAndMore), "26:03");
}
