#pragma once

#include "base/Any.h"
#include "base/Vectors.h"
#include "game/gui/dialogs/UIActionWindowContext.h"

#include <string_view>

class CityLogic;
class Drop;
class UIFlyItemView;
struct Pay;

/// Short ways to the common dialogs and to flying rewards.
namespace UiUtility
{
/// From the adviser.
void ShowMessage(std::string message);
void ShowMessageLocalized(std::string_view messageKey);
/// From the game itself.
void ShowServiceMessage(std::string message);
void ShowServiceMessageLocalized(std::string_view messageKey);
/// A question of yes or no.
void ShowConfirmationWindow(std::string caption, std::string message, std::function<void(DialogResult)> callback);
void ShowPurchaseConfirmWindow(Action agreeAction, Action cancelAction = {}, Action closeAction = {});
/// Runs the purchase once the player has agreed; at once if it costs no gold or he is not to be asked.
void ConfirmPurchase(const Pay& price, Action purchase);
/// Shows a reward that has been deposited already; nothing for an empty one.
void ShowPurchaseSuccessWindow(const Pay& reward);
/// About an engine, a wagon or a catalogue item; nothing for anything else.
void ShowObjectInformationWindow(const Any& object);
/// The system's own question. The object of that name gets the answer as a message: "1" for the positive button.
void ShowAndroidNativeAlert(const std::string& message, const std::string& positive, const std::string& negative,
                            const std::string& callbackObject, const std::string& callbackMethod);

/// From the map or from another city. The callback runs once that city is shown.
void OpenCityScreen(CityLogic& city, Action callback = {});

// Positions are in the world of the top layer's camera. Nothing flies in a level without an interface.

/// Where a control of a window, or of a list in it, lies for that camera.
[[nodiscard]] Vec3 TopLayerPosition(const Any& control);
Ref<UIFlyItemView> ShowFlyAnimation(Vec3 from, Vec3 to, int textureId, int amount);
// These fly to their counters on the HUD.
Ref<UIFlyItemView> ShowFlyAnimationForGold(Vec3 from, int amount);
Ref<UIFlyItemView> ShowFlyAnimationForSilver(Vec3 from, int amount);
Ref<UIFlyItemView> ShowFlyAnimationForExp(Vec3 from, int amount);
Ref<UIFlyItemView> ShowFlyAnimationForReputation(Vec3 from, int amount);
Ref<UIFlyItemView> ShowFlyAnimationForItem(Vec3 from, int amount, int itemId);
Ref<UIFlyItemView> ShowFlyAnimationForDrop(Vec3 from, const Drop& drop);
} // namespace UiUtility
