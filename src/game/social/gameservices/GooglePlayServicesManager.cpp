#include "game/social/gameservices/GooglePlayServicesManager.h"

#include "base/Convert.h"
#include "base/Json.h"
#include "base/Log.h"
#include "game/content/AndroidBridges.h"
#include "game/core/player/PlayerProfileManager.h"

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

std::optional<GooglePlayServicePlayer> GooglePlayServicesManager::GetCurrentPlayer() const
{
    const JavaString text =
        SafeRunner::Run([] { return JavaObject::Class(PROXY_CLASS_NAME).CallStatic<JavaString>("getCurrentPlayer"); });
    return GooglePlayServicePlayer::TryParse(text.value_or(""));
}

void GooglePlayServicesManager::Init()
{
    BaseManager::Init();
    RefreshPlayerProfile();
}

void GooglePlayServicesManager::OnPause(bool paused)
{
    BaseManager::OnPause(paused);
    if (!paused)
        RefreshPlayerProfile();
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
