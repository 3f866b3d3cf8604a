/*
 * Checks the text helpers on UTF-8 strings beyond ASCII, malformed bytes included.
 */
#include "base/Text.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

TEST(TextTest, ConvertsBetweenEncodings)
{
    // 1 + 1 + 2 + 3 + 4 bytes make 11, and the last character takes two UTF-16 units, hence 6
    // below. The lengths are given because the text holds a zero.
    const std::string text("a\0ж日🚂", 11);
    EXPECT_EQ(Text::ToUtf16(text), std::u16string(u"a\0ж日🚂", 6));
    EXPECT_EQ(Text::FromUtf16(Text::ToUtf16(text)), text);
    EXPECT_EQ(Text::Length(text), 6);
    // Two units would cut the second character in half, so it is left out whole.
    EXPECT_EQ(Text::Left("ж🚂", 2), "ж");
}

TEST(TextTest, ReplacesWhatIsMalformed)
{
    // A stray continuation byte, an overlong form, a surrogate, a value past U+10FFFF and a cut
    // sequence: each gives one replacement, and the z behind it survives.
    for (const char* bytes : {"\x80z", "\xC0\x80z", "\xED\xA0\x80z", "\xF4\x90\x80\x80z", "\xE6z"})
        EXPECT_EQ(Text::ToUtf32(bytes), U"\uFFFDz");
    EXPECT_EQ(Text::FromUtf16(std::u16string{0xD800, 'z'}), "\uFFFDz");
}

TEST(TextTest, ChangesCaseBeyondAscii)
{
    EXPECT_EQ(Text::ToUpper("Zug é поезд"), "ZUG É ПОЕЗД");
    EXPECT_TRUE(Text::EqualsIgnoringCase("Prefabs/Ж", "prefabs/ж"));
}

TEST(TextTest, SortsNamesAsPeopleDo)
{
    // Digits compare one by one, so 10 comes before 2; case decides only between otherwise equal
    // names.
    std::vector<std::string> names{"B", "Ab", "2", "b", "_z", "02_Item", "a", "10"};
    std::ranges::sort(names, [](const auto& a, const auto& b) { return Text::Compare(a, b) < 0; });
    EXPECT_THAT(names, ElementsAre("_z", "02_Item", "10", "2", "a", "Ab", "b", "B"));
}

TEST(TextTest, SplitsAndReplaces)
{
    EXPECT_THAT(Text::Split("a,,b,", ','), ElementsAre("a", "", "b", ""));
    EXPECT_EQ(Text::Join(Text::Split(",a", ','), "--"), "--a");
    EXPECT_EQ(Text::Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Text::Trim(" \n "), "");
}

TEST(TextTest, EscapesUrlValues)
{
    EXPECT_EQ(Text::PercentEncode("a&b=c d/é~"), "a%26b%3Dc%20d%2F%C3%A9~");
    // What is no valid escape stays as it is.
    EXPECT_EQ(Text::PercentDecode("%C3%a9%zz%4"), "é%zz%4");
}

TEST(TextTest, ParsesOnlyWholeNumbers)
{
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseFloat("-1.5e2"), -150);
    for (const char* text : {"", "1x", "2.0", "+-1", "2147483648"})
        EXPECT_FALSE(Text::ParseInt(text)) << text;
}
