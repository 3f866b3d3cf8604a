/*
 * Accepts the engine window's data only when it holds a TransportUnit or a DeviceItem.
 */
#include "game/windows/fleet/UIEngineWindowContext.h"

#include "game/economy/items/FleetItems.h"
#include "game/fleet/units/TransportUnit.h"

bool UIEngineWindowContext::IsValid() const
{
    return m_Data.Is<TransportUnit>() || m_Data.Is<DeviceItem>();
}
