#pragma once

#include "game/common/ids/CharacterIds.h"
#include "game/fleet/transport/TransportProfile.h"

#include <functional>
#include <string>

class TransportItem;
class WagonItem;

/// What "UIRentWindow" offers for hire. Open it without clearing the screen.
struct UIRentWindowContext
{
    std::string m_WindowCaptionMessageKey = "rent_window_train_caption";
    std::string m_WindowWarningTextMessageKey = "rent_window_train_warning_text";
    int m_CharacterItemId = CharacterIds::kAdviser;
    const TransportItem* m_TransportItem = nullptr;
    /// Only for a train.
    const WagonItem* m_WagonItem = nullptr;
    /// Its item's rent factor scales the price.
    Ptr<Contract> m_Contract;
    /// Gets the hired units once they are paid for and the window has closed.
    std::function<void(const TransportProfile&)> m_Action;
};

/// Offers the contract's rent stock in the words that suit a train or a ship. False, with nothing opened, when it has
/// none.
bool OfferRent(Ptr<Contract> contract, std::function<void(const TransportProfile&)> action);
