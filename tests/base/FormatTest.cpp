/*
 * Checks the spelling of single values through ToText and of whole messages through Format,
 * including the rounding, signs and padding of number patterns.
 */
#include "base/Format.h"

#include <gtest/gtest.h>

namespace
{
enum class Gauge
{
    Narrow = 1
};

TEST(FormatTest, SpellsValues)
{
    // In single precision 0.3f * 100 is slightly above 30 and 2.675f slightly below 2.675, yet
    // both are spelled as if exact. Halves round away from zero here, 2.5 to 03. Zero takes the
    // first section, where # writes no digit, hence the bare +.
    const std::tuple<FormatArgument, const char*, const char*> cases[] = {
        {0.3f * 100, "", "30"},
        {1.5f, "", "1.5"},
        {-0.0f, "", "0"},
        {1e7f, "", "1E+07"},
        {0.1 + 0.2, "", "0.3"},
        {true, "", "True"},
        {Gauge::Narrow, "", "Narrow"},
        {Gauge(9), "", "9"},
        {-42, "D6", "-000042"},
        {1234, "d3", "1234"},
        {10, "X2", "0A"},
        {7, "00", "07"},
        {2.5f, "00", "03"},
        {2.675f, "0.00", "2.68"},
        {9.999, "0.00", "10.00"},
        {0.004f, "0.00", "0.00"},
        {-0.004f, "0.00", "0.00"},
        {0.5f, "0.##", "0.5"},
        {-1.25f, "F1", "-1.3"},
        {1234567, "N0", "1,234,567"},
        {5, "+#;-#", "+5"},
        {-5, "+#;-#", "-5"},
        {0, "+#;-#", "+"},
        {0, "+#;-#;0", "0"},
        {3e9f, "0", "3000000000"},
        {"text", "D2", "text"},
        {637000000000000001, "", "637000000000000001"},
    };
    for (const auto& [value, pattern, expected] : cases)
        EXPECT_EQ(ToText(value, pattern), expected) << pattern;
}

TEST(FormatTest, FillsItemsInAnyOrder)
{
    // A width counts characters, not bytes: ж takes two bytes but still gets two spaces, on the
    // left for 3 and on the right for -3.
    EXPECT_EQ(Format("{1:D2}:{0} {{{0}}} [{2,3}|{2,-3}]", "a", 5, "ж"), "05:a {a} [  ж|ж  ]");
    EXPECT_EQ(Format("no items"), "no items");
}

TEST(FormatTest, RefusesMalformedFormatsAndMissingArguments)
{
    // Just one argument is given, so {1} has none, and D2 does not accept the fraction 1.5.
    for (const char* format : {"{1}", "{-1}", "{0", "}", "{}", "{x}", "{0,99999999}", "{0:D2}"})
        EXPECT_THROW((void)Format(format, 1.5f), std::invalid_argument) << format;
}
} // namespace
