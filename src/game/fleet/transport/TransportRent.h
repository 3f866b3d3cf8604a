#pragma once

#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"
#include "game/fleet/transport/TransportProfile.h"

#include <optional>

class Contract;
class TransportItem;
class WagonItem;

/// Hiring an engine for one contract, with as many wagons as it pulls if it is a train: for gold, or for a video
/// watched. The hired units join the fleet as leasehold ones; the rent window fills it in from the contract's stock.
struct TransportRent
{
    const TransportItem* engine = nullptr;
    /// Only for a train.
    const WagonItem* wagon = nullptr;
    /// Its item's rent factor scales the price.
    Ref<Contract> contract;

    /// In gold.
    [[nodiscard]] Pay Price() const;
    /// The player holds the price.
    bool Check(OptionalOut<GameError> error = nullptr) const;
    /// Checks again, takes the price, reports the rent and hands over the units; nothing when refused.
    std::optional<TransportProfile> Hire(OptionalOut<GameError> error = nullptr) const;
    /// Hands over the units, paid for by a video. The engine is null if it did not arrive in the fleet.
    [[nodiscard]] TransportProfile Deliver() const;
};
