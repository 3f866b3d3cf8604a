/*
 * Ties the records of the social network to their JSON and adds a few helpers to them. Each
 * Describe lists a record's members with the key that holds them and whether the key is required,
 * and the record parser works from that list. The helpers build portrait addresses, order users by
 * name, look up granted permissions and turn a request's creation time into Unix seconds. The
 * token parsers treat null as "no token" before the record parser sees it.
 */
#include "game/social/FacebookRecords.h"

#include "base/Dates.h"
#include "base/Log.h"
#include "base/Text.h"
#include "engine/platform/WallClock.h"
#include "game/content/GameConfig.h"

#include <algorithm>

namespace
{
/// Whether the text begins with a date and time in exactly the network's digits, "2030-05-15T12:00:00"; the time
/// zone's designator, or none, follows.
bool HasExactDateAndTime(std::string_view text)
{
    // A '0' stands for any digit and every other character for itself. "2030-05-15T12:00:00+0000"
    // passes, since its first 19 characters fit; "2030-5-15T12:00:00" is too short, and with a "Z"
    // added it still fails at the seventh character, a dash where a digit belongs. Only the form
    // is tested: "2030-99-99T99:99:99" passes and is left to the date parser.
    constexpr std::string_view kShape = "0000-00-00T00:00:00";
    return text.size() >= kShape.size() &&
           std::ranges::equal(kShape, text.substr(0, kShape.size()), [](char shape, char letter) {
               // Comparing with '0' and '9' directly keeps the locale out of it and is well
               // defined for negative char values, which std::isdigit is not.
               return shape == '0' ? letter >= '0' && letter <= '9' : letter == shape;
           });
}
} // namespace

void FacebookUserPictureData::Describe(JsonFields<FacebookUserPictureData>& fields)
{
    fields.Required("Url", "url", &FacebookUserPictureData::Url)
        .Required("IsSilhouette", "is_silhouette", &FacebookUserPictureData::IsSilhouette);
}

// The picture is nested one level deeper than its name suggests: a user's "picture" holds "data",
// which in turn holds "url" and "is_silhouette".
void FacebookUserPicture::Describe(JsonFields<FacebookUserPicture>& fields)
{
    fields.Required("Data", "data", &FacebookUserPicture::Data);
}

void FacebookUserDevice::Describe(JsonFields<FacebookUserDevice>& fields)
{
    fields.Required("Os", "os", &FacebookUserDevice::Os);
}

// Only the id and the name are required, so a user that comes without picture, devices or the
// installed mark can still be read.
void FacebookUser::Describe(JsonFields<FacebookUser>& fields)
{
    fields.Required("Id", "id", &FacebookUser::Id)
        .Required("Name", "name", &FacebookUser::Name)
        .Optional("Picture", "picture", &FacebookUser::Picture)
        .Optional("Devices", "devices", &FacebookUser::Devices)
        .Optional("Installed", "installed", &FacebookUser::Installed);
}

std::string FacebookUser::GetPictureUrl(std::string_view facebookUserId)
{
    // The desktop's network is the game server's, which serves the portraits of its users.
    const std::string server = GameConfig::GetActiveConfig().ServerPath;
    // Percent-encoding leaves dots as they are, so an id of "." or ".." would be taken as a step
    // within the path and lead to another address. Callers get an empty text for these, as they do
    // without a server or an id.
    if (server.empty() || facebookUserId.empty() || facebookUserId == "." || facebookUserId == "..")
        return {};
    // For the id "42" this gives the server path followed by "/graph/42/picture". The encoding
    // keeps an id with reserved characters within its one path segment.
    return server + "/graph/" + Text::PercentEncode(facebookUserId) + "/picture";
}

// A user counts as greater than null, so null entries sort first in ascending order. Only names
// are compared: two users who share a name compare as equal although their ids differ, so the
// result says nothing about identity.
int FacebookUser::CompareTo(const FacebookUser* other) const
{
    return other ? Text::Compare(Name, other->Name) : 1;
}

void FacebookAccessToken::Describe(JsonFields<FacebookAccessToken>& fields)
{
    // Secret() follows the token directly because it marks the field described just before it. A
    // field inserted between the two would take the mark in the token's place.
    fields.Required("Token", "token", &FacebookAccessToken::Token)
        .Secret()
        .Required("AppId", "app_id", &FacebookAccessToken::AppId)
        .Required("UserId", "user_id", &FacebookAccessToken::UserId)
        .Optional("GrantedPermissions", "permissions", &FacebookAccessToken::GrantedPermissions)
        .Optional("DeclinedPermissions", "declined_permissions", &FacebookAccessToken::DeclinedPermissions);
}

// The match is exact, including upper and lower case. DeclinedPermissions is not consulted, and an
// empty list grants nothing.
bool FacebookAccessToken::Grants(std::string_view permission) const
{
    return std::ranges::find(GrantedPermissions, permission) != GrantedPermissions.end();
}

// Null is an ordinary state here, as the proxy's GetAccessToken gives null without a token. It
// yields an empty optional, while any other value must read as a complete record.
std::optional<FacebookAccessToken> FacebookAccessTokenParser::ParseJsonValue(const Value& jsonValue)
{
    if (jsonValue.IsNull())
        return std::nullopt;
    return JsonRecordParser<FacebookAccessToken>::ParseJsonValue(jsonValue);
}

// An empty result can mean no token or an unreadable one. A caller that must tell them apart has
// to test the value for null first.
std::optional<FacebookAccessToken> FacebookAccessTokenParser::TryParseJsonValue(const Value& jsonValue)
{
    if (jsonValue.IsNull())
        return std::nullopt;
    return JsonRecordParser<FacebookAccessToken>::TryParseJsonValue(jsonValue);
}

void FacebookAppRequest::Describe(JsonFields<FacebookAppRequest>& fields)
{
    fields.Required("Id", "id", &FacebookAppRequest::Id)
        .Required("FromUser", "from", &FacebookAppRequest::FromUser)
        .Required("ToUser", "to", &FacebookAppRequest::ToUser)
        .Optional("Message", "message", &FacebookAppRequest::Message)
        .Optional("Data", "data", &FacebookAppRequest::Data)
        .Optional("CreatedTime", "created_time", &FacebookAppRequest::CreatedTime);
}

// Unreadable or empty text gives the present time, so the result for such a request changes from
// call to call and is no stable key for it.
std::int64_t FacebookAppRequest::GetCreatedTimestamp() const
{
    // The form is checked before ParseIso runs, so looser spellings count as unreadable whatever
    // that parser would accept. Either step can leave the optional empty, and both cases end in
    // the fallback below.
    if (const std::optional<DateTime> created =
            HasExactDateAndTime(CreatedTime) ? Dates::ParseIso(CreatedTime) : std::nullopt)
        return Dates::ToUnixSeconds(*created);
    Log::Error("Unable to parse FacebookAppRequest.CreatedTime:{0}", CreatedTime);
    return WallClock::UnixSeconds();
}

void FacebookError::Describe(JsonFields<FacebookError>& fields)
{
    fields.Required("Code", "code", &FacebookError::Code).Required("Message", "message", &FacebookError::Message);
}

// Two keys are easily confused with the access token's: the granted list is "granted_permissions"
// here but "permissions" there, and "token" holds the login's AccessToken here but the Token
// member there.
void FacebookLoginResult::Describe(JsonFields<FacebookLoginResult>& fields)
{
    fields.Optional("GrantedPermissions", "granted_permissions", &FacebookLoginResult::GrantedPermissions)
        .Optional("DeclinedPermissions", "declined_permissions", &FacebookLoginResult::DeclinedPermissions)
        .Optional("AccessToken", "token", &FacebookLoginResult::AccessToken);
}

// Searches the list that came with the login, not the one inside AccessToken, which may be absent.
bool FacebookLoginResult::Grants(std::string_view permission) const
{
    return std::ranges::find(GrantedPermissions, permission) != GrantedPermissions.end();
}

// Only the cancel mark is required, so an answer with neither result nor error can be read, and
// users of the record must check both.
void FacebookLoginResponse::Describe(JsonFields<FacebookLoginResponse>& fields)
{
    fields.Required("IsCancelled", "is_cancelled", &FacebookLoginResponse::IsCancelled)
        .Optional("Result", "result", &FacebookLoginResponse::Result)
        .Optional("Error", "error", &FacebookLoginResponse::Error);
}

void FacebookRefreshAccessTokenResponse::Describe(JsonFields<FacebookRefreshAccessTokenResponse>& fields)
{
    fields.Optional("Error", "error", &FacebookRefreshAccessTokenResponse::Error);
}

// The user sits under "result", not under a key of its own name.
void FacebookGetUserResponse::Describe(JsonFields<FacebookGetUserResponse>& fields)
{
    fields.Optional("User", "result", &FacebookGetUserResponse::User)
        .Optional("Error", "error", &FacebookGetUserResponse::Error);
}

// The list is one object further in, under "data", so this record stands between the response and
// its users.
void FacebookGetUsersResponseResult::Describe(JsonFields<FacebookGetUsersResponseResult>& fields)
{
    fields.Required("Users", "data", &FacebookGetUsersResponseResult::Users);
}

void FacebookGetAppRequestsResponseResult::Describe(JsonFields<FacebookGetAppRequestsResponseResult>& fields)
{
    fields.Required("AppRequests", "data", &FacebookGetAppRequestsResponseResult::AppRequests);
}

void FacebookDeleteObjectResponseResult::Describe(JsonFields<FacebookDeleteObjectResponseResult>& fields)
{
    fields.Required("Success", "success", &FacebookDeleteObjectResponseResult::Success);
}

void FacebookRequestDialogResponseResult::Describe(JsonFields<FacebookRequestDialogResponseResult>& fields)
{
    fields.Required("RequestId", "request", &FacebookRequestDialogResponseResult::RequestId)
        .Required("Recipients", "to", &FacebookRequestDialogResponseResult::Recipients);
}

void FacebookRequestDialogResponse::Describe(JsonFields<FacebookRequestDialogResponse>& fields)
{
    fields.Required("DialogResultCode", "result_code", &FacebookRequestDialogResponse::DialogResultCode)
        .Optional("Result", "result", &FacebookRequestDialogResponse::Result)
        .Optional("Error", "error", &FacebookRequestDialogResponse::Error);
}

// "postId" is in camel case, unlike the other keys of several words here. Keys must match the
// sender's spelling, so it cannot be brought into line with them.
void FacebookShareResponseResult::Describe(JsonFields<FacebookShareResponseResult>& fields)
{
    fields.Required("PostId", "postId", &FacebookShareResponseResult::PostId);
}

void FacebookShareResponse::Describe(JsonFields<FacebookShareResponse>& fields)
{
    fields.Required("SharingResultCode", "result_code", &FacebookShareResponse::SharingResultCode)
        .Optional("Result", "result", &FacebookShareResponse::Result)
        .Optional("Error", "error", &FacebookShareResponse::Error);
}
