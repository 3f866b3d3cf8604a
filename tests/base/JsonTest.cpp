#include "base/Json.h"

#include <gtest/gtest.h>

TEST(JsonTest, RoundTripKeepsOrderAndKindsOfNumbers)
{
    const std::string text = R"({"z":637000000000000001,"a":[2.0,0.1,-3,1e+30,true,null,{}],"t":"ж\"\\\n\u0000"})";
    EXPECT_EQ(Json::Write(Json::Parse(text)), text);
}

TEST(JsonTest, ARepeatedKeyReplacesInPlace)
{
    EXPECT_EQ(Json::Write(Json::Parse(R"({"a":1,"b":2,"a":[3]})")), R"({"a":[3],"b":2})");
}

TEST(JsonTest, MalformedTextIsNull)
{
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    for (const auto& text : std::vector<std::string>{"", "{\"a\":1", "[1] x", "\"\xFF\"", {"{}\0x", 4}, deep})
        EXPECT_TRUE(Json::Parse(text).IsNull()) << text.substr(0, 20);
    EXPECT_TRUE(Json::Parse("\xEF\xBB\xBF[]").IfList());
}

TEST(JsonTest, WhatIsWrittenAlwaysParses)
{
    EXPECT_EQ(Json::Write(List{"\xFF", NAN}), "[\"\uFFFD\",null]");
}
