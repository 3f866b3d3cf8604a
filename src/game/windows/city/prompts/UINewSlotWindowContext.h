#pragma once

#include "game/common/TransportType.h"

/// The kind of service slot that the player has gained.
struct UINewSlotWindowContext
{
    TransportType m_TransportType = TransportType::Train;
};
