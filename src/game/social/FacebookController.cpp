/*
 * Turns typed requests into calls on the proxy and reads its loose JSON answers back as records. A
 * method that expects an answer hands the proxy its callback wrapped by Reading, which parses the
 * answer when it comes. The player himself and the friend lists are just Graph paths given to two
 * general user methods, so they share one field list. Changes of the access token travel the other
 * way, from the proxy's event to the controller's own.
 */
#include "game/social/FacebookController.h"

namespace
{
// The Graph API answers with the fields asked for, so a record that is to read a further one needs
// it named here as well.
constexpr std::string_view kUserFields = "id,name,picture,devices,installed";
// The income requests are read from data and from, and aged by created_time, so these must stay in
// the list.
constexpr std::string_view kAppRequestFields = "id,from,to,message,data,created_time";

/// Reads the answer for the caller, who may have given no callback, in which case the answer is not even read.
template <class Record>
FacebookProxyCallback Reading(FacebookCallback<Record> callback)
{
    // The lambda takes over the callback, since the answer may come long after the request has
    // returned.
    return [callback = std::move(callback)](const Value& data) {
        if (!callback)
            return;
        const std::optional<Record> record = JsonRecordParser<Record>::TryParseJsonValue(data);
        // The record lives in this call alone, so a callback that wants to keep the answer must
        // copy it.
        callback(record ? &*record : nullptr);
    };
}
} // namespace

FacebookController::FacebookController(Ptr<IFacebookProxy> proxy) : m_Proxy(std::move(proxy))
{
    m_Proxy->AccessTokenChangeEvent.Add(this, [this] { AccessTokenChangeEvent(); });
}

std::optional<FacebookAccessToken> FacebookController::GetAccessToken() const
{
    return FacebookAccessTokenParser::TryParseJsonValue(m_Proxy->GetAccessToken());
}

void FacebookController::RefreshAccessToken(FacebookCallback<FacebookRefreshAccessTokenResponse> callback) const
{
    // Reading takes its record type from the callback's, so the signature of the method decides
    // how the answer is parsed.
    m_Proxy->RefreshAccessToken(Reading(std::move(callback)));
}

void FacebookController::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                                  FacebookCallback<FacebookLoginResponse> callback) const
{
    m_Proxy->LogInWithReadPermissions(permissions, Reading(std::move(callback)));
}

void FacebookController::LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                                     FacebookCallback<FacebookLoginResponse> callback) const
{
    m_Proxy->LogInWithPublishPermissions(permissions, Reading(std::move(callback)));
}

void FacebookController::LogOut() const
{
    m_Proxy->LogOut();
}

void FacebookController::GetMe(FacebookCallback<FacebookGetUserResponse> callback) const
{
    // The Graph API takes the word me in place of an id for the user whose token is sent.
    GetUser("me", std::move(callback));
}

void FacebookController::GetUser(const std::string& userId, FacebookCallback<FacebookGetUserResponse> callback) const
{
    m_Proxy->StartGraphRequest(userId, {{"fields", kUserFields}}, "GET", Reading(std::move(callback)));
}

void FacebookController::GetFriends(FacebookCallback<FacebookGetUsersResponse> callback) const
{
    GetUsers("me/friends", std::move(callback));
}

void FacebookController::GetInvitableFriends(FacebookCallback<FacebookGetUsersResponse> callback) const
{
    GetUsers("me/invitable_friends", std::move(callback));
}

void FacebookController::GetUsers(const std::string& graphPath,
                                  FacebookCallback<FacebookGetUsersResponse> callback) const
{
    // Both friend lists come through here, so a change of the fields or the limit touches the two
    // together.
    m_Proxy->StartGraphRequest(graphPath, {{"fields", kUserFields}, {"limit", 500}}, "GET",
                               Reading(std::move(callback)));
}

void FacebookController::GetAppRequests(FacebookCallback<FacebookGetAppRequestsResponse> callback) const
{
    m_Proxy->StartGraphRequest("me/apprequests", {{"fields", kAppRequestFields}, {"limit", 100}}, "GET",
                               Reading(std::move(callback)));
}

void FacebookController::DeleteGraphObject(const std::string& graphObjectId,
                                           FacebookCallback<FacebookDeleteObjectResponse> callback) const
{
    // The object's id is the whole path, and the HTTP verb alone makes this a deletion.
    m_Proxy->StartGraphRequest(graphObjectId, {}, "DELETE", Reading(std::move(callback)));
}

void FacebookController::OpenGameRequestDialog(const std::string& message, const std::string& title,
                                               const std::string& requestData,
                                               const std::vector<std::string>& recipients,
                                               FacebookCallback<FacebookRequestDialogResponse> callback) const
{
    m_Proxy->OpenGameRequestDialog(message, title, requestData, recipients, Reading(std::move(callback)));
}

void FacebookController::ShareGraphStory(const std::string& actionType, const std::string& objectName,
                                         const std::string& objectUrl,
                                         FacebookCallback<FacebookShareResponse> callback) const
{
    m_Proxy->ShareGraphStory(actionType, objectName, objectUrl, Reading(std::move(callback)));
}

void FacebookController::SharePhoto(const std::string& photoPath,
                                    FacebookCallback<FacebookShareResponse> callback) const
{
    m_Proxy->SharePhoto(photoPath, "", Reading(std::move(callback)));
}

void FacebookController::LogEvent(const std::string& name, float valueToSum, const Dictionary& parameters) const
{
    // No callback goes along, so the caller hears nothing of the outcome.
    m_Proxy->LogEvent(name, valueToSum, parameters);
}
