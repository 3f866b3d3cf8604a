/*
 * Checks that JSON text survives parsing and writing, that malformed text gives null, and that a
 * damaged object can still yield its leading members.
 */
#include "base/Json.h"

#include <gtest/gtest.h>

TEST(JsonTest, RoundTripKeepsOrderAndKindsOfNumbers)
{
    // 2.0 must keep its point and the long integer its last digit, which a double would lose.
    const std::string text = R"({"z":637000000000000001,"a":[2.0,0.1,-3,1e+30,true,null,{}],"t":"ж\"\\\n\u0000"})";
    EXPECT_EQ(Json::Write(Json::Parse(text)), text);
}

TEST(JsonTest, ARepeatedKeyReplacesInPlace)
{
    EXPECT_EQ(Json::Write(Json::Parse(R"({"a":1,"b":2,"a":[3]})")), R"({"a":[3],"b":2})");
}

TEST(JsonTest, MalformedTextIsNull)
{
    // The brackets match, but they are nested too deeply to be accepted.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const auto& text : std::vector<std::string>{"", "{\"a\":1", "[1] x", "\"\xFF\"", {"{}\0x", 4}, deep})
        EXPECT_TRUE(Json::Parse(text).IsNull()) << text.substr(0, 20);
    EXPECT_TRUE(Json::Parse("\xEF\xBB\xBF[]").IfList());
}

TEST(JsonTest, WhatIsWrittenAlwaysParses)
{
    EXPECT_EQ(Json::Write(List{"\xFF", NAN}), "[\"\uFFFD\",null]");
}

TEST(JsonTest, TheLeadingMembersOfADamagedObjectAreReadBackAndNothingMore)
{
    // A text ends with its own quote, so it counts even with garbage behind it. A number at the
    // cut may be shortened, 12 from 123, so it counts once a closing brace or a further member
    // follows; a comma with zero bytes behind it is not enough.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"id":"u7","key":"k","n":1})", R"({"id":"u7","key":"k","n":1})"},
        {R"({"id":"u7","key":"k)", R"({"id":"u7"})"},
        {R"({"id":"u7","key":"k")", R"({"id":"u7","key":"k"})"},
        {R"({"id":"u7","n":12)", R"({"id":"u7"})"},
        {R"({"id":"u7","n":12,"on":true)", R"({"id":"u7","n":12,"on":true})"},
        {R"({"id":"u7","list":[1,2],"more":{"a":1)", R"({"id":"u7","list":[1,2]})"},
        {std::string(R"({"id":"u7","n":1,)") + std::string(20, '\0'), R"({"id":"u7"})"},
        {R"({"id":"u7"} trailing)", R"({"id":"u7"})"},
        {R"({"id":"u7",@#!"key":"k"})", R"({"id":"u7"})"},
        {R"([{"id":"u7"})", "{}"},
        {"", "{}"},
    };
    for (const auto& [text, members] : cases)
        EXPECT_EQ(Json::Write(Json::ParseLeadingMembers(text)), members) << text;
}
