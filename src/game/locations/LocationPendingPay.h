#pragma once

#include "base/Value.h"
#include "game/common/Pay.h"
#include "game/common/ids/LocationIds.h"

#include <vector>

/// A pay that is owed to a map which is not loaded: a location's reward waits for the main map, an offer's or a
/// contest reward's items for the map that they were bought for.
struct LocationPendingPay
{
    /// Pays it on the loaded map, and shows it in "UIExtraFeeWindow" when verbose.
    void Deposit() const;
    [[nodiscard]] Dictionary Store() const;
    bool Restore(const Dictionary& record);

    int m_LocationItemId = 0;
    /// Shown to the player when it is deposited.
    bool m_Verbose = false;
    Pay m_Pay;
    /// Deposited without the inventory's limits.
    bool m_Unlimited = false;
};

/// The pays owed to maps. LocationManager owns it and stores it in its section.
class LocationPendingPayController
{
public:
    /// The economy adds to it.
    [[nodiscard]] std::vector<LocationPendingPay>& PendingPays() { return m_PendingPays; }
    /// Pays what is owed to the loaded map, in order, after taking it off the list.
    void DepositForLocation(int locationItemId);

    [[nodiscard]] Dictionary Store() const;
    bool Restore(const Dictionary& record);

private:
    std::vector<LocationPendingPay> m_PendingPays;
};
