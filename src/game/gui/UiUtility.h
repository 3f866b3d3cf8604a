#pragma once

#include "base/Vectors.h"

#include <string>
#include <string_view>

class Drop;
struct Pay;

/// Short ways to the common dialogs. TODO(gui): the rest.
namespace UiUtility
{
void ShowMessage(std::string message);
void ShowMessageLocalized(std::string_view messageKey);
void ShowServiceMessage(std::string message);
void ShowServiceMessageLocalized(std::string_view messageKey);
/// Shows a reward that has been deposited already; nothing for an empty one.
void ShowPurchaseSuccessWindow(const Pay& reward);
/// Sends the icon of a collected drop to its place in the HUD. TODO(gui)
inline void ShowFlyAnimationForDrop(Vec3 fromPosition, const Drop& drop) {}
/// The system's own question. The object of that name gets the answer as a message: "1" for the positive button.
void ShowAndroidNativeAlert(const std::string& message, const std::string& positive, const std::string& negative,
                            const std::string& callbackObject, const std::string& callbackMethod);
} // namespace UiUtility
