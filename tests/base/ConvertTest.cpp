#include "base/Convert.h"

#include <gtest/gtest.h>

TEST(ConvertTest, TheGeneralConversionTakesTextsAndRoundsToEven)
{
    const std::pair<Value, int> cases[] = {{"100", 100}, {2.5, 2}, {3.5, 4}, {true, 1}, {nullptr, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Convert::ToInt(value), expected);
    for (const Value& value : List{"2.5", "", 1LL << 31, 1e300, NAN, Dictionary()})
        EXPECT_ANY_THROW((void)Convert::ToInt(value));
    EXPECT_ANY_THROW((void)Convert::ToUInt(-1));
    EXPECT_EQ(Convert::ToLong("637000000000000001"), 637000000000000001);
    EXPECT_TRUE(Convert::ToBool("TRUE"));
    EXPECT_ANY_THROW((void)Convert::ToBool("1"));
}

TEST(ConvertTest, TryGetReadsThroughText)
{
    const Dictionary data{{"whole", 2.0}, {"half", 2.5}, {"text", "12"}, {"big", 1LL << 40}, {"null", nullptr}};
    EXPECT_EQ(Extensions::TryGetInt(data, "whole"), 2);
    EXPECT_EQ(Extensions::TryGetInt(data, "text"), 12);
    for (const char* key : {"half", "big", "null", "missing"})
        EXPECT_FALSE(Extensions::TryGetInt(data, key)) << key;
    EXPECT_EQ(Extensions::TryGetLong(data, "big"), 1LL << 40);
    EXPECT_EQ(Extensions::TryGetString(data, "half"), "2.5");
    EXPECT_FALSE(Extensions::TryGetString(data, "null"));
}

TEST(ConvertTest, SavedValuesFallBackWhenMissingOrOfTheWrongKind)
{
    const Dictionary data{{"null", nullptr}, {"list", List()}};
    EXPECT_EQ(GetInt(data, "null", 7), 0);
    EXPECT_EQ(GetInt(data, "missing", 7), 7);
    EXPECT_EQ(GetInt(data, "list", 7), 7);
    EXPECT_TRUE(GetData(data, "list").empty());
}
