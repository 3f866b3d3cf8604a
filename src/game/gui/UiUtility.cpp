/*
 * Opens the common dialogs and sends reward icons flying to the HUD, through free functions that
 * hold no state of their own. The dialog functions fill a context and pass it with a window's name
 * to WindowsManager. The flying rewards look up a collection point in GUIManager, bring its
 * position into the top layer camera's world and start an icon there. Opening a city goes through
 * CityScreenManager when another city is on screen, and through GameManager when none is.
 */
#include "game/gui/UiUtility.h"

#include "engine/platform/Java.h"
#include "engine/render/Camera.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/common/DropCollectPoint.h"
#include "game/common/IWidgetLocator.h"
#include "game/common/ToolsScene.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemHelper.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/items/CrateItem.h"
#include "game/gui/GUIManager.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/effects/UIFlyItemView.h"
#include "game/gui/rewards/UIPurchaseCompleteWindowExContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/windows/fleet/UIEngineWindowContext.h"
#include "toolkit/widgets/CameraViews.h"

namespace
{
void Open(std::string windowName, Any context, bool clearScreen = false)
{
    WindowsManager::Instance()->OpenWindow(std::move(windowName), std::move(context), clearScreen);
}

// Fills only the texts; the caller adds its own callbacks before opening the window.
UIActionWindowContext YesOrNo(std::string title, std::string message)
{
    return {std::move(title), LocMan::GetStr("yes_label"), LocMan::GetStr("no_label"), std::move(message)};
}

UIInfoWindowContext About(const BaseItem& item, std::string header)
{
    return {.m_CharacterItemId = item.m_itemId, .m_Message = item.Description(), .m_Header = std::move(header)};
}

// The start must already be in the top layer camera's world, for only the target is converted
// here.
Ref<UIFlyItemView> FlyToHud(Vec3 from, std::string_view pointKey, int textureId, int amount)
{
    const GUIManager& gui = *GUIManager::Instance();
    const Ref<SceneObject> point = gui.GetDropCollectionPoint(std::string(pointKey));
    // This return has to come before the cameras are dereferenced, since they are null in a level
    // without an interface.
    if (!point)
        return nullptr;
    const Vec3 to =
        Tools::ConvertFromOneCameraToAnother(*gui.m_InterfaceCamera, *gui.m_TopLayerCamera, point->Position());
    return UiUtility::ShowFlyAnimation(from, to, textureId, amount);
}
} // namespace

void UiUtility::ShowMessage(std::string message)
{
    Open("UIInfoWindow", UIInfoWindowContext{.m_Message = std::move(message)});
}

void UiUtility::ShowMessageLocalized(std::string_view messageKey)
{
    ShowMessage(LocMan::GetStr(messageKey));
}

void UiUtility::ShowServiceMessage(std::string message)
{
    Open("UIInfoServiceWindow", UIInfoWindowContext{.m_Message = std::move(message)});
}

void UiUtility::ShowServiceMessageLocalized(std::string_view messageKey)
{
    ShowServiceMessage(LocMan::GetStr(messageKey));
}

void UiUtility::ShowConfirmationWindow(std::string caption, std::string message,
                                       std::function<void(DialogResult)> callback)
{
    UIActionWindowContext question = YesOrNo(std::move(caption), std::move(message));
    // One callback hears either answer as a DialogResult, unlike the purchase question, which
    // takes a separate action for each outcome.
    question.m_DialogCallback = std::move(callback);
    Open("UIConfirmationWindow", std::move(question));
}

void UiUtility::ShowPurchaseConfirmWindow(Action agreeAction, Action cancelAction, Action closeAction)
{
    UIActionWindowContext question =
        YesOrNo(LocMan::GetStr("purchase_confirm_window_title"), LocMan::GetStr("purchase_confirm_window_message"));
    question.m_Action = std::move(agreeAction);
    question.m_CancelAction = std::move(cancelAction);
    question.m_CloseAction = std::move(closeAction);
    Open("UIPurchaseConfirmWindow", std::move(question));
}

void UiUtility::ConfirmPurchase(const Pay& price, Action purchase)
{
    // All three conditions must hold for the question to appear. A price with m_RealMoney 5 asks
    // if the player's setting is on and no tutorial has locked it; with m_RealMoney 0 the purchase
    // runs before this function returns. The purchase is handed over as the agree action alone, so
    // cancelling or closing the window does not run it.
    if (price.m_RealMoney > 0 && GUIManager::PurchaseConfirmEnabled() && !GUIManager::Instance()->PurchaseConfirmLocked)
        ShowPurchaseConfirmWindow(std::move(purchase));
    else
        purchase();
}

void UiUtility::ShowPurchaseSuccessWindow(const Pay& reward)
{
    // Calls WindowsManager directly because Open() has no parameter for the fourth argument.
    if (!reward.IsEmpty())
        WindowsManager::Instance()->OpenWindow("UIPurchaseCompleteWindowEx", UIPurchaseCompleteWindowExContext{reward},
                                               true, true);
}

void UiUtility::ShowObjectInformationWindow(const Any& object)
{
    const Ref<BaseItem> item = object.As<BaseItem>();
    // The order matters: the last branch takes any BaseItem, so the narrower cases have to be
    // tested before it. The vehicle context is built from whatever object came in, and its
    // IsValid() decides whether the engine window fits. An object that matches no branch opens
    // nothing.
    if (const auto vehicle = Make<UIEngineWindowContext>(object); vehicle->IsValid())
        Open("UIEngineWindow", vehicle, true);
    else if (item && item->Type() == BaseItem::ItemType::Administrator)
        Open("UIInfoMineAdminWindow", About(*item, LocMan::GetStr("mine_admin_info_window_caption")));
    else if (object.Is<CrateItem>())
        Open("UICrateInfoWindow", object);
    else if (item)
        Open("UIInfoInventoryItemWindow", About(*item, item->Name()));
}

void UiUtility::ShowAndroidNativeAlert(const std::string& message, const std::string& positive,
                                       const std::string& negative, const std::string& callbackObject,
                                       const std::string& callbackMethod)
{
    JavaObject::Class(Java::kTools)
        .CallStatic("showAlert", message, positive, negative, callbackObject, callbackMethod);
}

// There are three cases. With another city on screen, the callback is handed to the move and not
// run here. With no city on screen, the city is opened and the callback runs straight after. If
// this city is already on screen, only the callback runs.
void UiUtility::OpenCityScreen(CityLogic& city, Action callback)
{
    const Ref<CityScreen> shown = CityScreenManager::Instance()->GetCityScreen();
    if (shown && shown->CityItemId() != city.CityItemId())
    {
        // The next city has to be set before the move starts, since MoveToNextScreen() is not told
        // where to go.
        CityScreenManager::Instance()->ReplaceNextCity(city.CityItemId());
        return shown->MoveToNextScreen(std::move(callback));
    }
    if (!shown)
        GameManager::Instance()->ShowCityScreen(city.GetComponent<CityMapSprite>());
    Invoke(callback);
}

Vec3 UiUtility::TopLayerPosition(const Any& control)
{
    // The control must belong to a scene object, as the result is dereferenced without a check.
    const SceneObject& object = *SceneObjectOf(control);
    // The source camera is looked up for this very object, because a window and a list inside it
    // may be seen by different cameras.
    return Tools::ConvertFromOneCameraToAnother(*CameraViews().NearestTo(object),
                                                *GUIManager::Instance()->m_TopLayerCamera, object.Position());
}

Ref<UIFlyItemView> UiUtility::ShowFlyAnimation(Vec3 from, Vec3 to, int textureId, int amount)
{
    const Ref<UIFlyItemView> view = GUIManager::Instance()->CreateFlyItemShield();
    // Without an interface there is no view, so callers that use the result must allow for null.
    if (view)
        view->Init(from, to, textureId, amount);
    return view;
}

Ref<UIFlyItemView> UiUtility::ShowFlyAnimationForGold(Vec3 from, int amount)
{
    return FlyToHud(from, DropCollectPoint::GOLD_COLLECT_POINT_KEY, TextureIds::kGold, amount);
}

Ref<UIFlyItemView> UiUtility::ShowFlyAnimationForSilver(Vec3 from, int amount)
{
    return FlyToHud(from, DropCollectPoint::SILVER_COLLECT_POINT_KEY, TextureIds::kSilver, amount);
}

Ref<UIFlyItemView> UiUtility::ShowFlyAnimationForExp(Vec3 from, int amount)
{
    return FlyToHud(from, DropCollectPoint::EXP_COLLECT_POINT_KEY, TextureIds::kExperience, amount);
}

Ref<UIFlyItemView> UiUtility::ShowFlyAnimationForReputation(Vec3 from, int amount)
{
    return FlyToHud(from, DropCollectPoint::REPUTATION_COLLECT_POINT_KEY, TextureIds::kReputation, amount);
}

Ref<UIFlyItemView> UiUtility::ShowFlyAnimationForItem(Vec3 from, int amount, int itemId)
{
    // The item's id serves as the texture id too, while the collection point is chosen from the
    // catalogue item found under that id.
    return FlyToHud(from, ItemHelper::GetDropCollectionPointKey(FindItem(itemId)), itemId, amount);
}

Ref<UIFlyItemView> UiUtility::ShowFlyAnimationForDrop(Vec3 from, const Drop& drop)
{
    // The drop names its own point, picture and amount, so this works for any kind of drop.
    return FlyToHud(from, drop.GetCollectionPointId(), drop.GetTextureId(), drop.Amount());
}
