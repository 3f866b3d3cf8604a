#pragma once

#include "game/economy/Tools.h"

#include <optional>

class UIBaseWindow;

/// What a window's button buys: check the price, confirm, withdraw, act, close. Its callbacks run only while the window
/// is open, so they may capture `this`.
struct PaidAction
{
    /// For the books.
    struct Purpose
    {
        GameTransactionContextType type;
        int itemId = 0;
    };

    void Run(UIBaseWindow& window) const;

    Pay price;
    /// Named when money is lacking.
    Tools::ShopPurpose shopPurpose{};
    /// Repeats the tap once the player has bought what he lacked.
    Action retry;
    /// Answers a lack of items that no mini shop offers.
    Tools::LackFallback lackFallback;
    /// Asks before gold is spent, unless the player has switched that off.
    bool confirmGold = false;
    /// With it the price is withdrawn here; without it `act` calls logic that pays by itself.
    std::optional<Purpose> withdrawFor;
    /// Reports and acts. It is told how much of the withdrawn gold was bought gold.
    std::function<void(int boughtGold)> act;
    bool keepOpen = false;
};

/// For logic that checks by itself: shows the player why it refused, and repeats the tap if he puts that right while
/// the window is open.
void HandleRefusal(UIBaseWindow& window, const Ptr<GameError>& error, Action retry);
