#pragma once

#include "base/Object.h"

#include <string_view>

class UIBaseButton;
class UILabel;
struct Pay;

/// What the finish-early windows share.
namespace RapidParts
{
/// What the main button stands for.
enum class Offer
{
    Pay,
    Video,
    /// The time has run out by itself.
    Close
};

/// Counts the frame's time off. True in the first frame and then about once a second.
[[nodiscard]] bool IsRefreshDue(float& cooldown);
/// Gives the button the colour and the words of the offer.
void ShowOffer(UIBaseButton& button, Ref<UILabel> label, Offer offer, const Pay& price);
} // namespace RapidParts
