/*
 * Checks that what is encoded or packed comes back as the same bytes, and that damaged input is
 * refused rather than half read. Base64 and Gzip throw on bad input, while Version::Parse returns
 * nothing.
 */
#include "base/Base64.h"
#include "base/Guid.h"
#include "base/Gzip.h"
#include "base/Version.h"

#include <gmock/gmock.h>

TEST(EncodingsTest, Base64)
{
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"\xFF\xFE\xFDz", "//79eg=="}})
    {
        EXPECT_EQ(Base64::Encode(bytes), text);
        EXPECT_EQ(Base64::Decode(text), bytes);
    }
    EXPECT_EQ(Base64::Decode("Zm\r\n9v"), "foo");
    // Missing padding, too much of it, text after it and a foreign character.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zm9*"})
        EXPECT_ANY_THROW((void)Base64::Decode(text)) << text;
}

TEST(EncodingsTest, GzipRefusesWhatIsCutOffOrHuge)
{
    const std::string text(100000, 'x');
    const std::string packed = Gzip::Compress(text);
    EXPECT_TRUE(packed.starts_with("\x1F\x8B"));
    EXPECT_EQ(Gzip::Decompress(packed), text);
    EXPECT_EQ(Gzip::Decompress(Gzip::Compress("")), "");
    EXPECT_ANY_THROW((void)Gzip::Decompress(packed.substr(0, packed.size() - 1)));
    EXPECT_ANY_THROW((void)Gzip::Decompress("plain text"));
    // The limit is one byte short of the 100000 unpacked.
    EXPECT_ANY_THROW((void)Gzip::Decompress(packed, 99999));
}

TEST(EncodingsTest, GuidsHaveTheStandardFormAndDiffer)
{
    EXPECT_THAT(Guid::New(),
                testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}"));
    EXPECT_NE(Guid::New(), Guid::New());

    // Every digit comes up about as often as the others.
    const std::string digits = Guid::RandomHex(16 * 1024);
    // 16 * 1024 digits over 16 values give 1024 each. The standard deviation is about 31, so
    // chance hardly ever strays by 200.
    for (const char digit : std::string_view("0123456789abcdef"))
        EXPECT_NEAR(std::ranges::count(digits, digit), 1024, 200) << digit;
}

TEST(EncodingsTest, VersionsCompareByNumber)
{
    // As text, "1.10" would sort before "1.9.5".
    EXPECT_GT(Version::Parse("1.10").value(), Version::Parse("1.9.5").value());
    for (const char* text : {"", "1", "1.x", "1.-2", "1.2.3.4.5"})
        EXPECT_FALSE(Version::Parse(text)) << text;
}
