/*
 * Holds answers as plain records whose few methods ask about their own fields. A record carries a
 * kRecordName and a static Describe over the JsonFields of its own type, and the aliases at the
 * end bind the records to JsonRecordParser; the access token alone has a parser of its own. A
 * response wraps its parts in optionals, and a result holds strings, lists or further records. A
 * reader therefore tests the optionals from the outside in before touching what they hold.
 */
#pragma once

#include "game/social/FacebookUser.h"

#include <cstdint>

// The answers of the social network, as the Android side sends them in a bridge message's "data".

/// A log-in of the player. Its text form leaves the token out.
struct FacebookAccessToken
{
    static constexpr std::string_view kRecordName = "FacebookAccessToken";
    static void Describe(JsonFields<FacebookAccessToken>& fields);

    [[nodiscard]] bool Grants(std::string_view permission) const;

    std::string Token;
    std::string AppId;
    std::string UserId;
    std::vector<std::string> GrantedPermissions;
    std::vector<std::string> DeclinedPermissions;
};

/// A request between players of the game, addressed to this player.
struct FacebookAppRequest
{
    static constexpr std::string_view kRecordName = "FacebookAppRequest";
    static void Describe(JsonFields<FacebookAppRequest>& fields);

    /// Unix seconds of CreatedTime; the present moment, logged as an error, when it does not read.
    [[nodiscard]] std::int64_t GetCreatedTimestamp() const;

    std::string Id;
    // Both users are held by value, so no null tells that one is missing; a user that was never
    // filled is a FacebookUser with empty strings.
    FacebookUser FromUser;
    FacebookUser ToUser;
    std::string Message;
    /// The game's own payload (AppRequestData).
    std::string Data;
    /// As "2030-05-15T12:00:00+0000".
    std::string CreatedTime;
};

struct FacebookError
{
    static constexpr std::string_view kRecordName = "FacebookError";
    static void Describe(JsonFields<FacebookError>& fields);

    // Both ends of the range count: 200 and 299 are permission errors, 199 and 300 are not. A
    // default-made error has the code 0 and is none either.
    [[nodiscard]] bool IsPermissionRelatedError() const { return Code >= 200 && Code <= 299; }

    int Code = 0;
    std::string Message;
};

struct FacebookLoginResult
{
    static constexpr std::string_view kRecordName = "FacebookLoginResult";
    static void Describe(JsonFields<FacebookLoginResult>& fields);

    [[nodiscard]] bool Grants(std::string_view permission) const;

    std::vector<std::string> GrantedPermissions;
    std::vector<std::string> DeclinedPermissions;
    // A log-in result can stand without a token, so having the result does not prove that there is
    // one to use.
    std::optional<FacebookAccessToken> AccessToken;
};

struct FacebookLoginResponse
{
    static constexpr std::string_view kRecordName = "FacebookLoginResponse";
    static void Describe(JsonFields<FacebookLoginResponse>& fields);

    // The three fields are independent, and nothing in the type keeps them from being set together
    // or all staying at their defaults. False here only means that no cancelling was reported; it
    // does not promise a Result.
    bool IsCancelled = false;
    std::optional<FacebookLoginResult> Result;
    std::optional<FacebookError> Error;
};

struct FacebookRefreshAccessTokenResponse
{
    static constexpr std::string_view kRecordName = "FacebookRefreshAccessTokenResponse";
    static void Describe(JsonFields<FacebookRefreshAccessTokenResponse>& fields);

    // The answer has no place for a token: all that a reader learns from it is whether an error
    // came.
    std::optional<FacebookError> Error;
};

struct FacebookGetUserResponse
{
    static constexpr std::string_view kRecordName = "FacebookGetUserResponse";
    static void Describe(JsonFields<FacebookGetUserResponse>& fields);

    std::optional<FacebookUser> User;
    std::optional<FacebookError> Error;
};

struct FacebookGetUsersResponseResult
{
    static constexpr std::string_view kRecordName = "FacebookGetUsersResponseResult";
    static void Describe(JsonFields<FacebookGetUsersResponseResult>& fields);

    // An empty list is a valid result, such as for nobody found. A missing result shows one level
    // up, as the empty optional in FacebookGetUsersResponse.
    std::vector<FacebookUser> Users;
};

struct FacebookGetAppRequestsResponseResult
{
    static constexpr std::string_view kRecordName = "FacebookGetAppRequestsResponseResult";
    static void Describe(JsonFields<FacebookGetAppRequestsResponseResult>& fields);

    std::vector<FacebookAppRequest> AppRequests;
};

struct FacebookDeleteObjectResponseResult
{
    static constexpr std::string_view kRecordName = "FacebookDeleteObjectResponseResult";
    static void Describe(JsonFields<FacebookDeleteObjectResponseResult>& fields);

    // Starts as false, so a result without a success in it counts as a failed deletion. Having the
    // result is not enough; this flag must be read too.
    bool Success = false;
};

/// An answer that carries a result, the network's error, or both; each is left out when it is missing or does not
/// read.
template <class ResultRecord, JsonRecordName Name>
struct FacebookResultResponse
{
    // The name comes in as a template argument, which makes the aliases below distinct types with
    // their own names. Such an argument object has static storage, so the view stays valid for the
    // whole run.
    static constexpr std::string_view kRecordName = Name;
    static void Describe(JsonFields<FacebookResultResponse>& fields)
    {
        // The body stands in the header because the compiler needs it wherever an alias is
        // instantiated; the plain records only declare theirs.
        fields.Optional("Result", "result", &FacebookResultResponse::Result)
            .Optional("Error", "error", &FacebookResultResponse::Error);
    }

    // Test each of the two by itself. When a result does not read and no error came, both are
    // empty, so an empty Error is no proof of success.
    std::optional<ResultRecord> Result;
    std::optional<FacebookError> Error;
};

using FacebookGetUsersResponse = FacebookResultResponse<FacebookGetUsersResponseResult, "FacebookGetUsersResponse">;
using FacebookGetAppRequestsResponse =
    FacebookResultResponse<FacebookGetAppRequestsResponseResult, "FacebookGetAppRequestsResponse">;
using FacebookDeleteObjectResponse =
    FacebookResultResponse<FacebookDeleteObjectResponseResult, "FacebookDeleteObjectResponse">;

// Not a FacebookResultResponse, because it carries a code of its own beside the result and the
// error.
struct FacebookRequestDialogResponseResult
{
    static constexpr std::string_view kRecordName = "FacebookRequestDialogResponseResult";
    static void Describe(JsonFields<FacebookRequestDialogResponseResult>& fields);

    /// The sent request.
    std::string RequestId;
    /// The users that it went to.
    std::vector<std::string> Recipients;
};

struct FacebookRequestDialogResponse
{
    static constexpr std::string_view kRecordName = "FacebookRequestDialogResponse";
    static void Describe(JsonFields<FacebookRequestDialogResponse>& fields);

    // A default-made record holds 0 here as well, so the code alone does not tell whether an
    // answer filled it.
    int DialogResultCode = 0;
    std::optional<FacebookRequestDialogResponseResult> Result;
    std::optional<FacebookError> Error;
};

struct FacebookShareResponseResult
{
    static constexpr std::string_view kRecordName = "FacebookShareResponseResult";
    static void Describe(JsonFields<FacebookShareResponseResult>& fields);

    std::string PostId;
};

struct FacebookShareResponse
{
    static constexpr std::string_view kRecordName = "FacebookShareResponse";
    static void Describe(JsonFields<FacebookShareResponse>& fields);

    int SharingResultCode = 0;
    std::optional<FacebookShareResponseResult> Result;
    std::optional<FacebookError> Error;
};

/// Unlike the other parsers it reads a null as no token, without failing.
struct FacebookAccessTokenParser
{
    // Both functions return an optional because a null is a proper answer here; the caller must
    // test it before reading the token.
    [[nodiscard]] static std::optional<FacebookAccessToken> ParseJsonValue(const Value& jsonValue);
    [[nodiscard]] static std::optional<FacebookAccessToken> TryParseJsonValue(const Value& jsonValue);
};

using FacebookAppRequestParser = JsonRecordParser<FacebookAppRequest>;
using FacebookErrorParser = JsonRecordParser<FacebookError>;
using FacebookLoginResultParser = JsonRecordParser<FacebookLoginResult>;
using FacebookLoginResponseParser = JsonRecordParser<FacebookLoginResponse>;
using FacebookRefreshAccessTokenResponseParser = JsonRecordParser<FacebookRefreshAccessTokenResponse>;
using FacebookGetUserResponseParser = JsonRecordParser<FacebookGetUserResponse>;
using FacebookGetUsersResponseResultParser = JsonRecordParser<FacebookGetUsersResponseResult>;
using FacebookGetUsersResponseParser = JsonRecordParser<FacebookGetUsersResponse>;
using FacebookGetAppRequestsResponseResultParser = JsonRecordParser<FacebookGetAppRequestsResponseResult>;
using FacebookGetAppRequestsResponseParser = JsonRecordParser<FacebookGetAppRequestsResponse>;
using FacebookDeleteObjectResponseResultParser = JsonRecordParser<FacebookDeleteObjectResponseResult>;
using FacebookDeleteObjectResponseParser = JsonRecordParser<FacebookDeleteObjectResponse>;
using FacebookRequestDialogResponseResultParser = JsonRecordParser<FacebookRequestDialogResponseResult>;
using FacebookRequestDialogResponseParser = JsonRecordParser<FacebookRequestDialogResponse>;
using FacebookShareResponseResultParser = JsonRecordParser<FacebookShareResponseResult>;
using FacebookShareResponseParser = JsonRecordParser<FacebookShareResponse>;
