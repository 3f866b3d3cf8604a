/*
 * Turns the controller's asynchronous answers into state that the game can read at once: the
 * token, the player's user, his friends and his app requests. A change of the token or the timer
 * in Tick() leads to Sync(), which copies the token first, because the other parts decide by it
 * whether to ask the network or to clear themselves. Calls that need a login or a permission test
 * the copied token, log in when it does not suffice and go on from the login's answer. Init() has
 * to run before these calls, since it makes the controller they go through.
 */
#include "game/social/FacebookManager.h"

#include "base/Format.h"
#include "engine/Frame.h"
#include "engine/platform/Preferences.h"
#include "game/common/ToolsPlatform.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/services/statistics/ProgressReports.h"

#include <algorithm>
#include <typeinfo>

namespace
{
// Keeps no pointer to a manager but looks one up for each batch, so one service object can serve a
// succession of managers.
class FacebookStatisticsService final : public Object, public IStatisticsService
{
public:
    void Report(const StatisticsReports& reports, StatisticsServiceReportCallback callback) override
    {
        if (const Ref<FacebookManager> social = FacebookManager::Instance())
            return social->Report(reports, callback);
        Invoke(callback, true);
    }
};

// A failed answer and an empty one look the same from here on: both give an empty list, so a
// failure clears the old friends instead of keeping them.
std::vector<FacebookUser> UsersOf(const FacebookGetUsersResponse* answer)
{
    return answer && answer->Result ? answer->Result->Users : std::vector<FacebookUser>();
}

// A login can succeed while the player declines a permission, so the permission itself is looked
// up in the result; a missing answer or result counts as not granted.
bool Grants(const FacebookLoginResponse* answer, std::string_view permission)
{
    return answer && answer->Result && answer->Result->Grants(permission);
}

std::vector<std::string> DefaultReadPermissions()
{
    return {std::string(FacebookManager::PUBLIC_PROFILE), std::string(FacebookManager::USER_FRIENDS)};
}
} // namespace

bool FacebookManager::PlayerSharingEnabled() const
{
    return Preferences::GetInt(PREFS_SHARING_ENABLED_KEY, 1) != 0;
}

void FacebookManager::SetPlayerSharingEnabled(bool enabled)
{
    // Stored before the event goes out, so a listener that calls PlayerSharingEnabled() already
    // reads the new value.
    Preferences::SetInt(PREFS_SHARING_ENABLED_KEY, enabled ? 1 : 0);
    PlayerSharingEnabledChangeEvent(enabled);
}

void FacebookManager::Init()
{
    BaseManager::Init();
    m_Controller = Make<FacebookController>(FacebookProxyBuilder::Build(GetSceneObject()));
    m_AccessToken.reset();
    m_Profile.reset();
    m_RegularFriends.clear();
    m_InvitableFriends.clear();
    m_Friends.clear();
    m_AppRequests.clear();
    // Registered here, ahead of the refresh in OnInstanceStart(), so that a token change which
    // that refresh causes already leads to a synchronisation.
    m_Controller->AccessTokenChangeEvent.Add(this, &FacebookManager::Sync);
}

void FacebookManager::OnInstanceStart()
{
    BaseManager::OnInstanceStart();
    m_Controller->RefreshAccessToken(nullptr);
}

void FacebookManager::OnPause(bool paused)
{
    BaseManager::OnPause(paused);
    // The token may have expired or been withdrawn while the game was in the background, so it is
    // refreshed on return and not on leaving.
    if (!paused)
        m_Controller->RefreshAccessToken(nullptr);
}

void FacebookManager::Tick(float)
{
    // Sync() restarts the count whoever calls it. After a token change at second 200 the timer
    // next fires once real time has passed 500, not 300.
    if (Time::RealTime() - m_LastSyncTime > AUTO_SYNC_INTERVAL)
        Sync();
}

void FacebookManager::Sync()
{
    m_LastSyncTime = Time::RealTime();
    // Must come first: the three calls after it test Online(), which reads the token copied here.
    // In another order they would ask or clear by the previous token.
    SyncAccessToken();
    SyncProfile();
    SyncFriends();
    SyncAppRequests();
}

void FacebookManager::SyncAccessToken()
{
    // Apart from the reset in Init(), the only place that writes m_AccessToken. Between a login's
    // answer and this call Online() still tells the old state, which is why the login callbacks
    // below judge by the answer they are given.
    m_AccessToken = m_Controller->GetAccessToken();
    OnlineChangeEvent(Online());
}

void FacebookManager::SyncProfile()
{
    if (!Online())
    {
        m_Profile.reset();
        return ProfileChangeEvent(m_Profile);
    }
    // Bind() ties the callback to this manager, because the answer may come after the manager is
    // gone. The old profile stays readable until then.
    m_Controller->GetMe(Bind(this, [this](const FacebookGetUserResponse* answer) {
        m_Profile = answer ? answer->User : std::nullopt;
        ProfileChangeEvent(m_Profile);
    }));
}

void FacebookManager::SyncFriends()
{
    if (!Online())
    {
        m_RegularFriends.clear();
        m_InvitableFriends.clear();
        return RebuildFriends();
    }
    // The two halves are asked for independently and may come in either order. Each answer
    // replaces its own list and rebuilds the whole, so for a while Friends() can join a new half
    // to the other half of an earlier synchronisation.
    m_Controller->GetFriends(Bind(this, [this](const FacebookGetUsersResponse* answer) {
        m_RegularFriends = UsersOf(answer);
        RebuildFriends();
    }));
    m_Controller->GetInvitableFriends(Bind(this, [this](const FacebookGetUsersResponse* answer) {
        m_InvitableFriends = UsersOf(answer);
        RebuildFriends();
    }));
}

// With 3 regular and 2 invitable friends the result has 5 entries, the regular ones at 0 to 2. The
// order matters to GetUser(), which takes the first match. The list is put together aside and
// moved in whole before the event, so listeners never meet half of it.
void FacebookManager::RebuildFriends()
{
    std::vector<FacebookUser> friends;
    friends.reserve(m_RegularFriends.size() + m_InvitableFriends.size());
    std::ranges::copy(m_RegularFriends, std::back_inserter(friends));
    std::ranges::copy(m_InvitableFriends, std::back_inserter(friends));
    m_Friends = std::move(friends);
    FriendsChangeEvent(m_Friends);
}

void FacebookManager::SyncAppRequests()
{
    if (!Online())
    {
        m_AppRequests.clear();
        return AppRequestsChangeEvent(m_AppRequests);
    }
    m_Controller->GetAppRequests(Bind(this, [this](const FacebookGetAppRequestsResponse* answer) {
        m_AppRequests = answer && answer->Result ? answer->Result->AppRequests : std::vector<FacebookAppRequest>();
        AppRequestsChangeEvent(m_AppRequests);
    }));
}

void FacebookManager::LogInWithDefaultPermissions(std::function<void(const FacebookLoginResponse*)> callback)
{
    m_Controller->LogInWithReadPermissions(DefaultReadPermissions(), std::move(callback));
}

void FacebookManager::LogIn()
{
    if (Tools::CheckInternetConnection())
        LogInWithDefaultPermissions(nullptr);
}

void FacebookManager::LogOut()
{
    m_Controller->LogOut();
}

void FacebookManager::OpenGameRequestDialog(const std::string& message, const std::string& title,
                                            const std::string& data, const std::vector<std::string>& receivers,
                                            std::function<void(const FacebookRequestDialogResponseResult*)> callback)
{
    if (!Tools::CheckInternetConnection())
        return;
    // Of 70 receivers the first 50 are asked and the other 20 are left out without notice; with
    // 10, all are asked. The list is a copy because the dialog may open only after a login, when
    // the caller's vector may be gone.
    const std::vector<std::string> firstReceivers(
        receivers.begin(),
        receivers.begin() + static_cast<std::ptrdiff_t>(std::min(receivers.size(), MAX_GAME_REQUEST_RECEIVERS)));
    // The answers may outlive the manager, so everything that they reach is held weakly.
    const auto dialog = Bind(this, [this, message, title, data, firstReceivers, callback] {
        m_Controller->OpenGameRequestDialog(message, title, data, firstReceivers,
                                            [callback](const FacebookRequestDialogResponse* answer) {
                                                Invoke(callback, answer && answer->Result ? &*answer->Result : nullptr);
                                            });
    });
    if (Online())
        return dialog();
    // The login's own token decides, not Online(), since m_AccessToken changes only at the next
    // synchronisation. A login that brings no token ends with null for the callback.
    LogInWithDefaultPermissions([dialog, callback](const FacebookLoginResponse* login) {
        if (login && login->Result && login->Result->AccessToken)
            dialog();
        else
            Invoke(callback, nullptr);
    });
}

// The pointer given to the callback is good only during the call: for a friend it points to a
// local copy. A friend is answered before this method returns, anyone else later, so callers must
// cope with both.
void FacebookManager::GetUser(const std::string& userId, std::function<void(const FacebookUser*)> callback)
{
    // Both paths below call the callback directly, and calling an empty std::function throws.
    if (!callback)
        return;
    if (const auto known = std::ranges::find(m_Friends, userId, &FacebookUser::Id); known != m_Friends.end())
    {
        // A copy, since the callback may well replace the list.
        const FacebookUser user = *known; // NOLINT(performance-unnecessary-copy-initialization)
        return callback(&user);
    }
    m_Controller->GetUser(userId, [callback](const FacebookGetUserResponse* answer) {
        callback(answer && answer->User ? &*answer->User : nullptr);
    });
}

void FacebookManager::DeleteGraphObject(const std::string& graphObjectId)
{
    // The gifts and the mines' staff refresh from the same requests, and both delete one that is too old: the
    // network is asked once, and again only when it failed to.
    if (!Online() || std::ranges::find(m_DeletedGraphObjects, graphObjectId) != m_DeletedGraphObjects.end())
        return;
    // Noted before the request goes out, so that a second call made while the answer is still
    // pending is stopped by the test above. A failure takes the id out again, which lets a later
    // call retry.
    m_DeletedGraphObjects.push_back(graphObjectId);
    m_Controller->DeleteGraphObject(graphObjectId,
                                    Bind(this, [this, graphObjectId](const FacebookDeleteObjectResponse* answer) {
                                        if (!answer || !answer->Result || !answer->Result->Success)
                                            std::erase(m_DeletedGraphObjects, graphObjectId);
                                    }));
}

void FacebookManager::EnsureFriendsPermissionGranted(std::function<void(bool granted)> callback)
{
    EnsureReadPermissionGranted(std::string(USER_FRIENDS), std::move(callback));
}

// With the permission already in the token the callback runs before this method returns; otherwise
// it waits for the login's answer.
void FacebookManager::EnsureReadPermissionGranted(const std::string& requiredReadPermission,
                                                  std::function<void(bool granted)> callback)
{
    if (Online() && m_AccessToken->Grants(requiredReadPermission))
        return Invoke(callback, true);
    // The login asks for the defaults as well as the permission wanted, without naming one twice:
    // "user_friends" is a default already and leaves two permissions, while one outside the
    // defaults makes three.
    std::vector<std::string> permissions = DefaultReadPermissions();
    if (std::ranges::find(permissions, requiredReadPermission) == permissions.end())
        permissions.push_back(requiredReadPermission);
    m_Controller->LogInWithReadPermissions(permissions,
                                           [callback, requiredReadPermission](const FacebookLoginResponse* answer) {
                                               Invoke(callback, Grants(answer, requiredReadPermission));
                                           });
}

void FacebookManager::EnsurePublishPermissionGranted(const std::string& requiredPublishPermission,
                                                     std::function<void(bool granted)> callback)
{
    if (Online() && m_AccessToken->Grants(requiredPublishPermission))
        return Invoke(callback, true);
    // Read and publish permissions go through separate logins, so an offline player passes two in
    // turn: the default one, then this. It is held in a variable because an online player goes
    // straight to it.
    const auto askPublish = Bind(this, [this, requiredPublishPermission, callback] {
        m_Controller->LogInWithPublishPermissions(
            {requiredPublishPermission}, [callback, requiredPublishPermission](const FacebookLoginResponse* answer) {
                Invoke(callback, Grants(answer, requiredPublishPermission));
            });
    });
    if (Online())
        return askPublish();
    LogInWithDefaultPermissions([askPublish, callback](const FacebookLoginResponse* answer) {
        // The public profile is among the defaults just asked for, so its grant serves as the sign
        // that the login worked. Without it the publish login is not opened and the callback gets
        // false.
        if (Grants(answer, PUBLIC_PROFILE))
            askPublish();
        else
            Invoke(callback, false);
    });
}

void FacebookManager::SharePhoto(const std::string& photoPath)
{
    if (!AppSharingEnabled() || !Tools::CheckInternetConnection())
        return;
    // The photo is shared only after the permission is settled, perhaps much later, so the file at
    // the path has to last until then. A refusal drops the photo without a message.
    EnsurePublishPermissionGranted(std::string(PUBLISH_ACTIONS), Bind(this, [this, photoPath](bool granted) {
                                       if (granted)
                                           m_Controller->SharePhoto(photoPath, nullptr);
                                   }));
}

void FacebookManager::ShareGraphStory(const FacebookGraphStory& story, bool recoverConnectionAndPermissions)
{
    if (!AppSharingEnabled() || !Tools::CheckInternetConnection())
        return;
    // The namespace goes in front of the action: "game" and "reach" would give "game:reach". It is
    // read now, so a login that follows does not change the story's action.
    const std::string actionType =
        Format("{0}:{1}", GameManager::Instance()->Configuration().FacebookAppNamespace, story.ActionType);
    const auto share = Bind(this, [this, actionType, story] {
        m_Controller->ShareGraphStory(actionType, story.ObjectName, story.ObjectUrl, nullptr);
    });
    if (recoverConnectionAndPermissions)
        EnsurePublishPermissionGranted(std::string(PUBLISH_ACTIONS), [share](bool granted) {
            // A second test of sharing is not made here: once the permission is granted, the story
            // goes out even if a tutorial has switched sharing off during the login.
            if (granted)
                share();
        });
    else if (Online() && m_AccessToken->Grants(PUBLISH_ACTIONS))
        share();
}

Ptr<IStatisticsService> FacebookManager::StatisticsService()
{
    return Make<FacebookStatisticsService>();
}

// Reports of other kinds are passed over without effect and still count as done, so the result
// never tells whether an event was logged.
void FacebookManager::Report(const std::vector<std::shared_ptr<StatisticsReport>>& reports,
                             const std::function<void(bool success)>& callback)
{
    for (const auto& report : reports)
    {
        if (!report)
            continue;
        // By the exact class, as every secondary service matches its reports.
        const StatisticsReport& kind = *report;
        // typeid looks at the object's real class, so a report of a class derived from one of
        // these two matches neither branch. The exact match is also what makes the static_cast
        // below valid.
        if (typeid(kind) == typeid(TutorialStatisticsReport))
        {
            const auto& tutorial = static_cast<const TutorialStatisticsReport&>(*report);
            // Both conditions are needed: a report of tutorial 1 that is not completed, or a
            // completed tutorial 2, logs nothing.
            if (tutorial.TutorialId == 1 && tutorial.TutorialCompleted())
                m_Controller->LogEvent("fb_mobile_tutorial_completion", 0, {{"fb_success", 1}});
        }
        else if (typeid(kind) == typeid(LevelStatisticsReport))
            m_Controller->LogEvent("fb_mobile_level_achieved", 0,
                                   {{"fb_level", static_cast<const LevelStatisticsReport&>(*report).Level}});
    }
    Invoke(callback, true);
}
