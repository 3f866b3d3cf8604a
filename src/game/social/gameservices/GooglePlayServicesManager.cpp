#include "game/social/gameservices/GooglePlayServicesManager.h"

#include "base/Convert.h"
#include "base/Format.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Statics.h"
#include "base/Text.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/Fields.h"
#include "game/content/AndroidBridges.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"

namespace
{
/// Whether this run of the app has asked for an interactive sign-in, which it does by itself only once.
struct ConnectUserInitiated
{
    bool value = false;
};
} // namespace

std::optional<GooglePlayServicePlayer> GooglePlayServicePlayer::TryParse(const std::string& value)
{
    try
    {
        const Value parsed = Json::Parse(value);
        const Dictionary* player = parsed.IfDictionary();
        if (!player)
            throw std::runtime_error("The player is no JSON object");
        return GooglePlayServicePlayer{Convert::ToString(Required(*player, "id")),
                                       Convert::ToString(Required(*player, "name")), GetString(*player, "image_url")};
    }
    catch (const std::exception& error)
    {
        Log::Warning("Exception GooglePlayServicePlayer::TryParse value={0} message={1} stack={2}", value, error.what(),
                     "");
        return std::nullopt;
    }
}

void GooglePlayServicesManager::Describe(Fields<GooglePlayServicesManager>& fields)
{
    fields.Message("OnGooglePlaySignInResult", &GooglePlayServicesManager::OnGooglePlaySignInResult);
    fields.Message("GetPlayerCallback", &GooglePlayServicesManager::GetPlayerCallback);
}
REGISTER_CLASS(GooglePlayServicesManager);

std::optional<GooglePlayServicePlayer> GooglePlayServicesManager::GetCurrentPlayer() const
{
    const JavaString text = SafeRunner::Run([this] { return m_Proxy.CallStatic<JavaString>("getCurrentPlayer"); });
    // Signed out, the service has nobody to tell of, which is no fault.
    if (text.value_or("").empty())
        return std::nullopt;
    return GooglePlayServicePlayer::TryParse(*text);
}

bool GooglePlayServicesManager::IsSignedIn() const
{
    return SafeRunner::Run([this] { return m_Proxy.CallStatic<bool>("isSignedIn"); });
}

void GooglePlayServicesManager::SignInUserInitiated() const
{
    Static<ConnectUserInitiated>().value = true;
    SafeRunner::Run([this] { m_Proxy.CallStatic("signInUserInitiated"); });
}

void GooglePlayServicesManager::Init()
{
    m_Proxy = SafeRunner::Run([] { return JavaObject::Class(PROXY_CLASS_NAME); });
    if (!IsSignedIn() && !Static<ConnectUserInitiated>().value)
        SignInUserInitiated();
    RefreshPlayerProfile();
}

void GooglePlayServicesManager::OnInstanceStart()
{
    // The game offers no shield for the service: only its sign-in at the start.
    PlayerProfileManager::Instance()->OnLevelUp.Add(this, [this](int) { SyncLevelAchievements(); });
}

void GooglePlayServicesManager::OnPause(bool paused)
{
    if (!paused)
        RefreshPlayerProfile();
}

void GooglePlayServicesManager::OpenGameCenter()
{
    if (IsSignedIn())
        SafeRunner::Run([this] { m_Proxy.CallStatic("showAchievements"); });
    else
        SignInUserInitiated();
}

void GooglePlayServicesManager::RefreshPlayerProfile() const
{
    const Ref<PlayerProfileManager> profile = PlayerProfileManager::Instance();
    if (!profile)
        return;
    if (const auto player = GetCurrentPlayer())
    {
        profile->SetSharedUserId(player->m_Id);
        profile->SetSharedUserName(player->m_Name);
    }
}

void GooglePlayServicesManager::SyncLevelAchievements() const
{
    const Ref<PlayerProfileManager> profile = PlayerProfileManager::Instance();
    if (!profile)
        return;
    // Each run repeats the lower levels, which the service takes as no news.
    for (int level = 2; level <= profile->PlayerLevel(); ++level)
        SafeRunner::Run(
            [&] { m_Proxy.CallStatic("unlockAchievement", Format(LEVEL_ACHIEVEMENT_STRING_FORMAT, level)); });
}

void GooglePlayServicesManager::OnGooglePlaySignInResult(const std::string& text)
{
    // Anything but "true", in any case, is a failure.
    if (Text::ToLower(Text::Trim(text)) == "true")
    {
        SyncLevelAchievements();
        Preferences::SetInt(SIGN_IN_PREFERENCE_KEY, 1);
        Preferences::Save();
    }
    RefreshPlayerProfile();
}

void GooglePlayServicesManager::GetPlayer(std::string id, PlayerCallback callback)
{
    if (!callback)
        return;
    if (id.empty())
        return callback(nullptr);
    if (const auto known = m_PlayersLookupTable.find(id); known != m_PlayersLookupTable.end())
        return callback(&known->second);
    m_GetPlayerRequests.push_back({std::move(id), std::move(callback)});
}

void GooglePlayServicesManager::EachFrame()
{
    if (m_GetPlayerRequests.empty() || m_GetPlayerRequestingFlag || !GameManager::Instance()->IsInitialized())
        return;
    m_GetPlayerRequestingFlag = true;
    SafeRunner::Run([this] { m_Proxy.CallStatic("getPlayer", m_GetPlayerRequests.front().m_PlayerId); });
}

void GooglePlayServicesManager::GetPlayerCallback(const std::string& text)
{
    const bool asked = std::exchange(m_GetPlayerRequestingFlag, false);
    const std::optional<GooglePlayServicePlayer> player = GooglePlayServicePlayer::TryParse(text);
    if (player)
        m_PlayersLookupTable.insert_or_assign(player->m_Id, *player);
    if (m_GetPlayerRequests.empty())
        return;
    const bool answersHead = player && player->m_Id == m_GetPlayerRequests.front().m_PlayerId;
    // An answer that does not read, or tells of someone else, ends the lookup at the head all the same: asked again,
    // the service would answer the same, and every later lookup would wait behind it for ever. One that came unasked
    // leaves a head that is still to be asked.
    if (!answersHead && !asked)
        return;
    GetPlayerRequest head = std::move(m_GetPlayerRequests.front());
    m_GetPlayerRequests.pop_front();
    head.m_Callback(answersHead ? &*player : nullptr);
}
