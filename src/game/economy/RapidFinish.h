#pragma once

#include "game/economy/Tools.h"

/// Finishing a timer at once for its rapid price, as routes, quarters, mines, map buildings and map quarters,
/// bridges, contracts and repairs offer it. Each fills in its row: the price for the time left, what it is for, the
/// context it pays with and its report. The steps are the same for all; what follows the payment is the subject's own.
struct RapidFinish
{
    /// With the price and the bought gold spent.
    using Report = std::function<void(const Pay& price, int boughtGold)>;

    /// The subject is in the state whose timer this ends.
    bool due = false;
    Pay price;
    Tools::ShopPurpose purpose;
    GameTransactionContextType context = GameTransactionContextType::Unknown;
    int contextItemId = 0;
    /// Empty for a subject that reports none.
    Report report;

    /// False when not due; else Tools::CheckWithdraw(), which shows what the player lacks and runs `retry` once he has
    /// bought it in the mini shop.
    bool Check(Action retry) const;
    /// When due and affordable: takes the price and reports it, and the subject finishes. Takes nothing otherwise.
    [[nodiscard]] bool Take() const;
};
