#pragma once

#include "base/Any.h"
#include "base/Event.h"
#include "game/common/Pay.h"

/// The windows that tell the player what he is short of and how to get it.
namespace Shortage
{
/// Says how much silver or gold is lacking, for what, and how it is earned. False, showing nothing, when neither is.
/// The purpose is a text key ("shop_purpose_...") and the name key of what is bought; either may be empty.
bool ShowMissingMoney(const Pay& lack, std::string_view purposeKey = {}, std::string_view detailKey = {});
// The same advice without an amount, for the HUD's plus buttons.
void ShowHowToEarnSilver();
void ShowHowToEarnGold();

/// Opens the mini shop of the first lacking item that has one. False when none has.
bool OfferMissingItems(const Pay& required, const Pay& lack, Action continueAction, Action failAction,
                       Any searchObject = {});
void ListMissingItems(const Pay& lack);
} // namespace Shortage
