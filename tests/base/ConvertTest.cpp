/*
 * Checks how a loosely typed value becomes a number, a text or a flag at three degrees of
 * strictness. The Convert functions throw on what they cannot take, the TryGet readers return
 * nothing, and the Get readers hand back the caller's default. As that last fallback is silent, a
 * RefusedValues scope notes numbers that did not fit, and the last test walks through what counts
 * as one.
 */
#include "base/Convert.h"

#include <gtest/gtest.h>

#include <functional>
#include <thread>

TEST(ConvertTest, TheGeneralConversionTakesTextsAndRoundsToEven)
{
    const std::pair<Value, int> cases[] = {{"100", 100}, {2.5, 2}, {3.5, 4}, {true, 1}, {nullptr, 0}};
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(Convert::ToInt(value), expected);
    // A number is rounded but a text is not, so "2.5" throws where 2.5 above gives 2. 1LL << 31 is
    // 2147483648, one past the largest int.
    for (const Value& value : List{"2.5", "", 1LL << 31, 1e300, NAN, Dictionary()})
        EXPECT_ANY_THROW((void)Convert::ToInt(value));
    EXPECT_ANY_THROW((void)Convert::ToUInt(-1));
    // Past 2^53 a double cannot hold each integer, so a detour through one would lose the final 1.
    EXPECT_EQ(Convert::ToLong("637000000000000001"), 637000000000000001);
    EXPECT_TRUE(Convert::ToBool("TRUE"));
    EXPECT_ANY_THROW((void)Convert::ToBool("1"));
}

TEST(ConvertTest, TryGetReadsThroughText)
{
    const Dictionary data{{"whole", 2.0}, {"half", 2.5}, {"text", "12"}, {"big", 1LL << 40}, {"null", nullptr}};
    EXPECT_EQ(Extensions::TryGetInt(data, "whole"), 2);
    EXPECT_EQ(Extensions::TryGetInt(data, "text"), 12);
    // "half" fails since its text, 2.5, is no whole number, while 2.0 above reads as 2.
    for (const char* key : {"half", "big", "null", "missing"})
        EXPECT_FALSE(Extensions::TryGetInt(data, key)) << key;
    EXPECT_EQ(Extensions::TryGetLong(data, "big"), 1LL << 40);
    EXPECT_EQ(Extensions::TryGetString(data, "half"), "2.5");
    EXPECT_FALSE(Extensions::TryGetString(data, "null"));
}

TEST(ConvertTest, SavedValuesFallBackWhenMissingOrOfTheWrongKind)
{
    const Dictionary data{{"null", nullptr}, {"list", List()}};
    // A stored null counts as 0; the default is for a missing key or another kind of value.
    EXPECT_EQ(GetInt(data, "null", 7), 0);
    EXPECT_EQ(GetInt(data, "missing", 7), 7);
    EXPECT_EQ(GetInt(data, "list", 7), 7);
    EXPECT_TRUE(GetData(data, "list").empty());
}

TEST(ConvertTest, NumbersThatDoNotFitAreNotedWhereTheReadersFallBack)
{
    const Dictionary data{{"big", 1e20},    {"huge", 1e39},   {"long text", "99999999999999999999"},
                          {"fits", 7},      {"negative", -1}, {"word", "x"},
                          {"list", List{1}}};
    RefusedValues outer;
    {
        RefusedValues refused;
        EXPECT_EQ(GetInt(data, "fits", 1), 7);
        EXPECT_EQ(GetFloat(data, "fits"), 7);
        EXPECT_EQ(Convert::ToDouble(data.Get("huge")), 1e39);
        EXPECT_EQ(GetInt(data, "word", 1), 1) << "a value of another shape reads as the default, as before";
        EXPECT_EQ(GetInt(data, "list", 1), 1);
        EXPECT_FALSE(refused.Take());

        for (const auto& [key, read] : std::initializer_list<std::pair<const char*, std::function<void()>>>{
                 {"big", [&] { EXPECT_EQ(GetInt(data, "big", 1), 1); }},
                 {"big", [&] { EXPECT_EQ(GetLong(data, "big", 1), 1); }},
                 {"huge", [&] { EXPECT_EQ(GetFloat(data, "huge", 1), 1); }},
                 {"long text", [&] { EXPECT_EQ(GetLong(data, "long text", 1), 1); }},
                 {"negative", [&] { EXPECT_EQ(GetUInt(data, "negative", 1), 1u); }},
                 {"big", [&] { EXPECT_ANY_THROW((void)Convert::ToInt(data.Get("big"))); }}})
        {
            read();
            EXPECT_TRUE(refused.Take()) << key;
            EXPECT_FALSE(refused.Take()) << "taken once";
        }
        // A conversion on another thread, as the server's, is none of this reader's business.
        std::thread([&] { (void)GetInt(data, "big"); }).join();
        EXPECT_FALSE(refused.Take());
    }
    EXPECT_FALSE(outer.Take()) << "only the innermost notes";
    (void)GetInt(data, "big");
    // With the inner scope gone, the outer one is innermost again.
    EXPECT_TRUE(outer.Take());
}
