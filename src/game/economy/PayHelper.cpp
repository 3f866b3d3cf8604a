/*
 * Scales base prices by the state of the player's game. A contract's start price is multiplied by
 * the largest factor among the transport profiles that TransportManager returns for it. The price
 * for mine administrators is that of one administrator times the number that MineManager works
 * out.
 */
#include "game/economy/PayHelper.h"

#include "base/Ranges.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/transport/TransportProfile.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"

Pay PayHelper::GetPayByTransportProfile(const ContractItem& contract)
{
    return Pay::Multiply(contract.GetStartPrice(), GetMaxTransportFactor(contract));
}

float PayHelper::GetMaxTransportFactor(const ContractItem& contract)
{
    const auto factors = Mapped(TransportManager::Instance()->GetTransportProfiles(contract), GetPayFactor);
    // The maximum of an empty range is undefined, so it must not be asked for; 1 leaves the start
    // price as it is.
    return factors.empty() ? 1 : std::ranges::max(factors);
}

float PayHelper::GetPayFactor(const TransportProfile& transportProfile)
{
    // An engine at 1 with two wagons at 0.5 each gives 2.
    return transportProfile.m_engine->StartResourcesFactor() +
           SumOf(transportProfile.m_wagons, &TransportWagon::StartResourcesFactor);
}

Pay PayHelper::GetPayForMineAdministrators(const MineLogic& mine)
{
    const auto* resource = FindItem<ResourceItem>(mine.ItemData()->m_resourceItemId);
    const BaseItem* administrator = resource ? FindItem(resource->m_AdministartorItemid) : nullptr;
    // An unknown resource or administrator yields an empty price.
    if (!administrator)
        return {};
    const int needed = MineManager::Instance()->EvaluateRequiredMineAdministratorsNumber(resource);
    return Pay::Multiply(administrator->GetPrice(), static_cast<float>(needed));
}
