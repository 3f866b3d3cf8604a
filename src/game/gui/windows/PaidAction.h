#pragma once

#include "game/economy/Tools.h"

class UIBaseWindow;

/// What a window's button buys. The operation of the rules prices it, checks it and, in `act`, pays and applies it;
/// this asks the player for what he lacks, confirms gold, runs `act` and closes the window. Its callbacks run only
/// while the window is open, so they may capture `this`.
struct PaidAction
{
    void Run(UIBaseWindow& window) const;

    /// The player's share of the operation's price.
    Pay price;
    /// Named when money is lacking.
    Tools::ShopPurpose shopPurpose{};
    /// Where the mini shop looks for what it offers.
    Any shopSearchObject;
    /// Repeats the tap once the player has bought what he lacked.
    Action retry;
    /// Answers a lack of items that no mini shop offers.
    Tools::LackFallback lackFallback;
    /// Asks before gold is spent, unless the player has switched that off.
    bool confirmGold = false;
    /// The operation's check. A lack of `price` is shown as above; any other refusal goes to `refuse`.
    std::function<bool(OptionalOut<GameError>)> check;
    /// Answers a refusal of `check`; without it the error handler does, and `retry` follows if he puts it right.
    std::function<void(const Ptr<GameError>&)> refuse;
    /// Runs the operation, which checks once more and pays, and shows what follows.
    Action act;
    bool keepOpen = false;
};

/// For logic that checks by itself: shows the player why it refused, and repeats the tap if he puts that right while
/// the window is open.
void HandleRefusal(UIBaseWindow& window, const Ptr<GameError>& error, Action retry);
