#pragma once

#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"

class TransportEngine;
class TransportItem;

/// Swapping an owned engine for a new engine of another kind, at a price: the festive engine of the winter event and
/// back. The new engine starts fresh; nothing of the old one is carried over.
struct EngineExchange
{
    Ref<TransportEngine> from;
    const TransportItem* to = nullptr;
    Pay price;

    /// The engine is still in the fleet, idle and free, and the player holds the price. Says nothing of its own.
    bool Check(OptionalOut<GameError> error = nullptr) const;
    /// Checks again and, refused, takes nothing; otherwise pays and exchanges. Null when refused.
    Ref<TransportEngine> Exchange(OptionalOut<GameError> error = nullptr) const;
};
