#pragma once

#include "game/common/OptionalOut.h"

class MapEvent;

/// Taking up a map event that waits for the player's answer, for its item's price.
namespace MapEventStart
{
/// The event waits for its answer (InvalidState if not), and the player holds the price.
bool CheckAccept(const MapEvent& event, OptionalOut<GameError> error = nullptr);
/// Checks again, takes the price, reports it and accepts the event.
bool Accept(MapEvent& event, OptionalOut<GameError> error = nullptr);
} // namespace MapEventStart
