#pragma once

#include "game/common/Pay.h"

/// A pay that is owed to a map which is not loaded. TODO(locations): depositing and saving it.
struct LocationPendingPay
{
    int m_LocationItemId = 0;
    /// Shown to the player when it is deposited.
    bool m_Verbose = false;
    Pay m_Pay;
    bool m_Unlimited = false;
};

/// LocationManager owns it.
class LocationPendingPayController
{
public:
    [[nodiscard]] std::vector<LocationPendingPay>& PendingPays() { return m_PendingPays; }

private:
    std::vector<LocationPendingPay> m_PendingPays;
};
