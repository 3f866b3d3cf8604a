/*
 * Answers the device questions of Tools through Java calls, the engine's reachability state and
 * game windows. A failed Java call is not handled alike everywhere, so check each method for its
 * guard.
 */
#include "game/common/ToolsPlatform.h"

#include "game/content/AndroidBridges.h"
#include "game/content/LocMan.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/services/PlimsyManager.h"

std::optional<std::string> Tools::GetDevicePushToken()
{
    return PlimsyProxyAndroid::PushToken();
}

std::string Tools::GetInstallReferrer()
{
    // Run answers an empty JavaString when the call throws or the device is not Android, and
    // value_or turns that into an empty text.
    return SafeRunner::Run([] { return JavaObject::Class(Java::kTools).CallStatic<JavaString>("GetInstallReferrer"); })
        .value_or("");
}

void Tools::Crash()
{
    // Called without SafeRunner, so whatever this throws reaches the caller.
    JavaObject::Class(Java::kTools).CallStatic("Crash");
}

bool Tools::CheckInternetConnection()
{
    if (Application::Reachability() != NetworkReachability::NotReachable)
        return true;
    WindowsManager::Instance()->OpenWindow(
        "UIInfoServiceWindow", UIInfoWindowContext{.m_Message = LocMan::GetStr("check_internet_connection")});
    return false;
}

void Tools::SetNoBackupOnCloudFlag(const std::filesystem::path&)
{
    // Android backs up only what the application asks for, and a desktop's backups are its owner's business.
}
