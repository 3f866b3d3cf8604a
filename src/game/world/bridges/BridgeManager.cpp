/*
 * Keeps the list of bridges, passes ticks on to them, and gathers and hands back their saved
 * records by item id.
 */
#include "game/world/bridges/BridgeManager.h"

#include "base/Ranges.h"
#include "game/world/bridges/Bridge.h"

void BridgeManager::RegisterBridge(Ref<Bridge> bridge)
{
    if (!Contains(m_Bridges, bridge))
        m_Bridges.push_back(bridge);
}

void BridgeManager::ForceBuildBridges()
{
    // Sets the state directly, with no price and no timer.
    for (const auto& bridge : m_Bridges)
        bridge->SetState(BridgeState::Working);
}

void BridgeManager::Tick(float seconds)
{
    for (const auto& bridge : m_Bridges)
        bridge->Tick(seconds);
}

void BridgeManager::Store(Dictionary& data)
{
    Dictionary bridges;
    // Restore() looks records up by this same key, so bridges need distinct item ids.
    for (const auto& bridge : m_Bridges)
        bridges[std::to_string(bridge->ItemId())] = RecordOf(*bridge);
    data["bridges"] = std::move(bridges);
}

bool BridgeManager::Restore(const Dictionary& data)
{
    for (const auto& bridge : m_Bridges)
        bridge->Restore(GetData(GetData(data, "bridges"), std::to_string(bridge->ItemId())));
    return true;
}
