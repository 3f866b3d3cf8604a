#pragma once

#include "game/social/FacebookProxy.h"
#include "game/social/FacebookRecords.h"

/// Gives an answer of the social network as its record, or null when there is none or it does not read.
template <class Record>
using FacebookCallback = std::function<void(const Record* answer)>;

/// What each request asks of the social network, and the record that its answer reads as. It keeps nothing but the
/// proxy, decides nothing, and has no time-out: an answer that never comes calls nothing. The manager owns it.
class FacebookController final : public Object
{
public:
    explicit FacebookController(Ptr<IFacebookProxy> proxy);

    [[nodiscard]] IFacebookProxy& Proxy() const { return *m_Proxy; }

    /// Each time the Android side announces a new or lost token.
    Event<> AccessTokenChangeEvent;

    /// Synchronous; nothing without a token or when it does not read.
    [[nodiscard]] std::optional<FacebookAccessToken> GetAccessToken() const;
    void RefreshAccessToken(FacebookCallback<FacebookRefreshAccessTokenResponse> callback) const;
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  FacebookCallback<FacebookLoginResponse> callback) const;
    void LogInWithPublishPermissions(const std::vector<std::string>& permissions,
                                     FacebookCallback<FacebookLoginResponse> callback) const;
    void LogOut() const;
    void GetMe(FacebookCallback<FacebookGetUserResponse> callback) const;
    void GetUser(const std::string& userId, FacebookCallback<FacebookGetUserResponse> callback) const;
    void GetFriends(FacebookCallback<FacebookGetUsersResponse> callback) const;
    void GetInvitableFriends(FacebookCallback<FacebookGetUsersResponse> callback) const;
    /// At most 500, and never a further page.
    void GetUsers(const std::string& graphPath, FacebookCallback<FacebookGetUsersResponse> callback) const;
    /// At most 100.
    void GetAppRequests(FacebookCallback<FacebookGetAppRequestsResponse> callback) const;
    void DeleteGraphObject(const std::string& graphObjectId,
                           FacebookCallback<FacebookDeleteObjectResponse> callback) const;
    void OpenGameRequestDialog(const std::string& message, const std::string& title, const std::string& requestData,
                               const std::vector<std::string>& recipients,
                               FacebookCallback<FacebookRequestDialogResponse> callback) const;
    void ShareGraphStory(const std::string& actionType, const std::string& objectName, const std::string& objectUrl,
                         FacebookCallback<FacebookShareResponse> callback) const;
    void SharePhoto(const std::string& photoPath, FacebookCallback<FacebookShareResponse> callback) const;
    void LogEvent(const std::string& name, float valueToSum, const Dictionary& parameters) const;

private:
    Ptr<IFacebookProxy> m_Proxy;
};
