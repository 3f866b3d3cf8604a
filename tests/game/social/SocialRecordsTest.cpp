/*
 * Checks how the Facebook records are read from JSON and written as text. The parsers convert
 * loosely between numbers, texts and booleans, but a missing or unreadable required field loses
 * the whole record, while an optional one is just left empty. Failures are logged with the field's
 * name, so many tests look at the log after the result. The rest covers times, picture addresses,
 * joined lists and sorting.
 */
#include "base/Json.h"
#include "engine/platform/WallClock.h"
#include "game/social/FacebookRecords.h"
#include "support/EngineTest.h"

namespace
{
class SocialRecords : public EngineTest
{};

std::optional<FacebookUser> User(std::string_view json)
{
    return FacebookUserParser::TryParseJsonValue(Json::Parse(json));
}
} // namespace

TEST_F(SocialRecords, AUserReadsLooselyButNeedsHisIdAndName)
{
    // The id arrives as a number and is kept as the text "123"; absent optional fields read as
    // false or empty.
    const auto plain = User(R"({"id": 123, "name": "Ann"})");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->Id, "123");
    EXPECT_FALSE(plain->Installed);
    EXPECT_FALSE(plain->Picture);

    // The loose forms on purpose: 1 stands for true, and the text "False" for false.
    const auto full = User(R"({"id": "7", "name": "Bo", "installed": 1, "devices": [{"os": "iOS"}],
        "picture": {"data": {"url": "u", "is_silhouette": "False"}}})");
    ASSERT_TRUE(full);
    EXPECT_TRUE(full->Installed);
    EXPECT_EQ(full->Devices.at(0).Os, "iOS");
    EXPECT_FALSE(full->Picture->Data.IsSilhouette);

    const auto badDevice = User(R"({"id": "7", "name": "Bo", "devices": [{"os": "iOS"}, {}]})");
    ASSERT_TRUE(badDevice) << "an optional list that does not read is left empty";
    EXPECT_TRUE(badDevice->Devices.empty());
    // The text "no" is no boolean, so the picture is dropped, but the user is still read.
    EXPECT_FALSE(
        User(R"({"id": "7", "name": "Bo", "picture": {"data": {"url": "u", "is_silhouette": "no"}}})")->Picture);

    EXPECT_FALSE(User(R"({"id": "7"})"));
    EXPECT_TRUE(Logged("Json value not found: name=name"));
    EXPECT_FALSE(User(R"({"id": "7", "name": null})"));
    EXPECT_TRUE(Logged("Json value is null: name=name"));
    // An empty list cannot be turned into text, so the required id fails, although the key is
    // there.
    EXPECT_FALSE(User(R"({"id": [], "name": "x"})"));
    EXPECT_TRUE(Logged("Json value parse error: name=id"));
    EXPECT_FALSE(User("[]"));
    EXPECT_TRUE(Logged("Invalid json object"));
}

TEST_F(SocialRecords, OneBadUserLosesTheWholeList)
{
    // The second user has no name, which breaks the list and with it the result that holds it. The
    // error is a field beside the result and is read on its own.
    const auto friends = FacebookGetUsersResponseParser::TryParseJsonValue(
        Json::Parse(R"({"result": {"data": [{"id": "1", "name": "A"}, {"id": "2"}]}, "error": {"code": 1,
        "message": "m"}})"));
    ASSERT_TRUE(friends);
    EXPECT_FALSE(friends->Result);
    EXPECT_EQ(friends->Error->Code, 1) << "the readable error survives the broken result";
    EXPECT_EQ(JsonText::Of(*friends), "[FacebookGetUsersResponse: Result=, Error=[FacebookError: Code=1, Message=m]]");
    // The data is an object here, where a list is needed.
    EXPECT_FALSE(FacebookGetUsersResponseResultParser::TryParseJsonValue(Json::Parse(R"({"data": {}})")));
    EXPECT_TRUE(Logged("Invalid json list"));
}

TEST_F(SocialRecords, ErrorCodesConvertAndFitThirtyTwoBits)
{
    // The code is put in without quotes, so a caller can pass a number or, with quotes of its own,
    // a JSON text. The doubled braces are how fmt writes single ones.
    const auto error = [](std::string_view code) {
        return FacebookLoginResponseParser::ParseJsonValue(
                   Json::Parse(
                       fmt::format(R"({{"is_cancelled": false, "error": {{"code": {}, "message": "m"}}}})", code)))
            .Error;
    };
    EXPECT_EQ(error("250.5")->Code, 250);
    EXPECT_TRUE(error("250.5")->IsPermissionRelatedError());
    EXPECT_EQ(error("\"201\"")->Code, 201);
    // One more than 32 bits can hold: the error is left out, but the response around it is still
    // read.
    EXPECT_FALSE(error("4294967296"));
    // Both ends of the range 200 to 299 are tried, each with its neighbour outside.
    for (const auto& [code, related] : {std::pair(199, false), {200, true}, {299, true}, {300, false}})
        EXPECT_EQ((FacebookError{code, ""}.IsPermissionRelatedError()), related) << code;
}

TEST_F(SocialRecords, TheTokenReadsNullAsNoneAndNeverShowsInText)
{
    // Null is an ordinary answer for a player without a token, so it leaves no line in the log; a
    // list in its place is a mistake and does.
    EXPECT_FALSE(FacebookAccessTokenParser::TryParseJsonValue(Value()));
    EXPECT_FALSE(Logged("FacebookAccessToken"));
    EXPECT_FALSE(FacebookAccessTokenParser::TryParseJsonValue(Json::Parse("[]")));
    EXPECT_TRUE(Logged("Invalid json object"));

    const auto login = FacebookLoginResponseParser::ParseJsonValue(Json::Parse(R"({"is_cancelled": false,
        "result": {"granted_permissions": ["public_profile"], "token": {"token": "SECRET", "app_id": "A",
        "user_id": "U", "permissions": ["public_profile", "user_friends"]}}})"));
    EXPECT_EQ(login.Result->AccessToken->Token, "SECRET");
    // The token was read, as the line before shows, but its place in the text stays blank, so
    // printing a response cannot give it away.
    EXPECT_EQ(JsonText::Of(login),
              "[FacebookLoginResponse: IsCancelled=False, Result=[FacebookLoginResult: "
              "GrantedPermissions=[public_profile], DeclinedPermissions=[], AccessToken=[FacebookAccessToken: Token=, "
              "AppId=A, UserId=U, GrantedPermissions=[public_profile, user_friends], DeclinedPermissions=[]]], "
              "Error=]");

    // A cancelled login carries no result, and that alone does not make the response fail.
    const auto cancelled = FacebookLoginResponseParser::ParseJsonValue(Json::Parse(R"({"is_cancelled": true})"));
    EXPECT_TRUE(cancelled.IsCancelled);
    EXPECT_FALSE(cancelled.Result);
}

TEST_F(SocialRecords, TheCreatedTimeIsAMomentInUniversalTime)
{
    FacebookAppRequest request;
    // 14:00 at two hours ahead is 12:00 in universal time, so all three spellings give the same
    // second.
    request.CreatedTime = "2030-05-15T14:00:00+0200";
    EXPECT_EQ(request.GetCreatedTimestamp(), 1905076800);
    request.CreatedTime = "2030-05-15T12:00:00+0000";
    EXPECT_EQ(request.GetCreatedTimestamp(), 1905076800);

    request.CreatedTime = "2030-05-15T12:00:00Z";
    EXPECT_EQ(request.GetCreatedTimestamp(), 1905076800);

    // Only the pattern's own digits read; anything else is the present moment.
    for (const char* unreadable : {"", "2030-5-15T12:00:00Z", " 2030-05-15T12:00:00Z", "2030-05-15T12:00:00.5Z"})
    {
        request.CreatedTime = unreadable;
        // Both sides read the clock, so the comparison needs the two readings to fall in the same
        // second.
        EXPECT_EQ(request.GetCreatedTimestamp(), WallClock::UnixSeconds()) << unreadable;
        ExpectError("Unable to parse FacebookAppRequest.CreatedTime:");
    }
}

TEST_F(SocialRecords, ListsAreJoinedInBrackets)
{
    const std::vector<std::optional<std::string>> values{"a", std::nullopt, "b"};
    // An empty entry in a list is written as null, unlike an empty field of a record, which is
    // written as nothing.
    EXPECT_EQ(TextExtensions::ToJoinedString(values, ", "), "[a, null, b]");
    EXPECT_EQ(TextExtensions::ToJoinedString(std::vector<std::string>(), ", "), "[]");
    EXPECT_EQ(JsonText::Of(FacebookError{190, "Expired"}), "[FacebookError: Code=190, Message=Expired]");
}

TEST_F(SocialRecords, APictureAddressIsTheServersAndTakesTheIdAsOneSegment)
{
    EXPECT_EQ(FacebookUser::GetPictureUrl("1001"), "") << "no server";
    m_Platform.facts.serverPath = "http://127.0.0.1:8717";
    EXPECT_EQ(FacebookUser::GetPictureUrl("1001"), "http://127.0.0.1:8717/graph/1001/picture");
    // The slashes are escaped, or the address would lead to another path: a/../b would come down
    // to b.
    EXPECT_EQ(FacebookUser::GetPictureUrl("a/../b"), "http://127.0.0.1:8717/graph/a%2F..%2Fb/picture");
    // Percent-encoding leaves dots as they are, so "." and ".." would still act as steps in the
    // path; such ids get no address.
    for (const char* id : {"", ".", ".."})
        EXPECT_EQ(FacebookUser::GetPictureUrl(id), "") << id;
}

TEST_F(SocialRecords, UsersSortByName)
{
    const FacebookUser ann{.Id = "1", .Name = "Ann"};
    const FacebookUser bo{.Id = "2", .Name = "bo"};
    const FacebookUser cy{.Id = "3", .Name = "Cy"};
    EXPECT_LT(ann.CompareTo(&bo), 0);
    EXPECT_GT(bo.CompareTo(&ann), 0);
    // By character codes "bo" would come after "Cy", since b is 98 and C is 67.
    EXPECT_LT(bo.CompareTo(&cy), 0) << "by letters, not by their codes";
    // A missing user sorts before a real one.
    EXPECT_EQ(ann.CompareTo(nullptr), 1);
}
