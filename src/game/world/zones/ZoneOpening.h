#pragma once

#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"

class AreaItem;
class GlobalMapZone;

/// Buying a zone open. Its area item asks silver or gold, either of which will do, and the player picks one.
namespace ZoneOpening
{
[[nodiscard]] Pay PriceIn(const AreaItem& area, bool gold);
/// The zone may open (InvalidState if not: `GlobalMapZone::CanOpen` says why), and the player holds the price.
bool CheckBuy(const GlobalMapZone& zone, const Pay& price, OptionalOut<GameError> error = nullptr);
/// Checks again, takes the price, reports it and opens the zone.
bool Buy(GlobalMapZone& zone, const Pay& price, OptionalOut<GameError> error = nullptr);
} // namespace ZoneOpening
