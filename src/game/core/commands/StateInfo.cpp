#include "game/core/commands/ServerCommand.h"

#include "engine/platform/WallClock.h"
#include "engine/render/Screen.h"
#include "game/common/ToolsPlatform.h"
#include "game/content/AndroidBridges.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/time/GameSessionManager.h"
#include "game/services/DeviceInfoAndroid.h"

namespace
{
Value TextOrNull(const JavaString& text)
{
    return text ? Value(*text) : Value();
}

void AddSecureDeviceId(Dictionary& state)
{
    if (Application::Device().platform != RuntimePlatform::Android)
        return;
    try
    {
        const auto resolver = Java::CurrentActivity().Call<JavaObject>("getContentResolver");
        const JavaObject settings = JavaObject::Class("android.provider.Settings$Secure");
        state["udid"] = TextOrNull(settings.CallStatic<JavaString>("getString", resolver, "android_id"));
    }
    catch (const std::exception& exception)
    {
        Log::Error(exception.what());
    }
}
} // namespace

Dictionary ServerCommand::GetStateInfo()
{
    const PlayerProfileManager& player = *PlayerProfileManager::Instance();
    Dictionary state{{"shared_user_id", PlayerProfileManager::SharedUserId()},
                     {"nickname", PlayerProfileManager::UserName()},
                     {"fb_user_id", PlayerProfileManager::UserFacebookId()},
                     {"money_game", player.MoneyGame()},
                     {STATE_INFO_LEVEL_KEY, player.PlayerLevel()},
                     {STATE_INFO_EXP_KEY, player.Experience()},
                     {"money_real", player.MoneyReal()},
                     {"screen_height", Screen::Height()},
                     {"screen_width", Screen::Width()},
                     {"push_token", TextOrNull(Tools::GetDevicePushToken())},
                     {"mac", TextOrNull(DeviceInfoAndroid::GetMac())},
                     {"install_referrer", Tools::GetInstallReferrer()},
                     {"android_ad_id", TextOrNull(DeviceInfoAndroid::GetAdvertisingId())},
                     {"lang", LocMan::GetLanguageSuffix(LocMan::GetCurrentLanguage())},
                     {"app_version", GameManager::Instance()->ClientBundleVersion()},
                     {"device_model", Application::Device().deviceModel},
                     {"os_info", Application::Device().operatingSystem},
                     {"client_local_ts", WallClock::UnixSeconds()},
                     {"session_id", GameSessionManager::Instance()->CurrentSessionId()}};
    AddSecureDeviceId(state);
    return state;
}
