#pragma once

#include "base/Event.h"
#include "game/common/TransportType.h"

/// Whatever gives room for engines in service: a station, a harbour, an airfield.
class ITransportSlotProvider
{
public:
    virtual ~ITransportSlotProvider() = default;

    Event<> ProvidedSlotsCountChange;

    [[nodiscard]] virtual int GetProvidedSlotsCount(TransportType type) const = 0;
};
