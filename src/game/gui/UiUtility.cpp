#include "game/gui/UiUtility.h"

#include "engine/platform/Java.h"
#include "game/content/LocMan.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/dialogs/UIPurchaseCompleteWindowExContext.h"
#include "game/gui/windows/WindowsManager.h"

void UiUtility::ShowMessage(std::string message)
{
    WindowsManager::Instance()->OpenWindow("UIInfoWindow", UIInfoWindowContext{.m_Message = std::move(message)});
}

void UiUtility::ShowMessageLocalized(std::string_view messageKey)
{
    ShowMessage(LocMan::GetStr(messageKey));
}

void UiUtility::ShowServiceMessage(std::string message)
{
    WindowsManager::Instance()->OpenWindow("UIInfoServiceWindow", UIInfoWindowContext{.m_Message = std::move(message)});
}

void UiUtility::ShowServiceMessageLocalized(std::string_view messageKey)
{
    ShowServiceMessage(LocMan::GetStr(messageKey));
}

void UiUtility::ShowPurchaseSuccessWindow(const Pay& reward)
{
    if (!reward.IsEmpty())
        WindowsManager::Instance()->OpenWindow("UIPurchaseCompleteWindowEx", UIPurchaseCompleteWindowExContext{reward},
                                               true, true);
}

void UiUtility::ShowAndroidNativeAlert(const std::string& message, const std::string& positive,
                                       const std::string& negative, const std::string& callbackObject,
                                       const std::string& callbackMethod)
{
    JavaObject::Class(Java::kTools)
        .CallStatic("showAlert", message, positive, negative, callbackObject, callbackMethod);
}
