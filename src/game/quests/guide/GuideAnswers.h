#pragma once

#include "engine/scene/Component.h"

class UIBaseWindow;
struct Pay;

/// How windows answer the guide's messages. Ids arrive as `std::vector<int>`.
namespace Guide
{
/// Whether the message is about this object. If it is not, the player has opened something else and the guide stops.
[[nodiscard]] bool IsMeant(const std::vector<int>& ids, int ownId);
/// The control's shield, if there is a control and it has a BaseGuide.
void ShowShield(Ref<Component> control);
/// The shield of a button that pays, if the player has all of the price. A guide sends nobody to a payment that must
/// fail: it ends here instead, where the window tells how long the wait is.
void ShowShieldIfAffordable(Ref<Component> button, const Pay& price);
/// A pointer on a control, if there is one. The window is the pointer's context.
void ShowPointer(UIBaseWindow& window, Ref<Component> control);
} // namespace Guide
