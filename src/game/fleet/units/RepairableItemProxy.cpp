/*
 * Gathers units into repair lines and forwards repair actions to the first unit of a line. Each
 * action that goes through is followed by the proxy's own state event, since its listeners are not
 * those of the unit.
 */
#include "game/fleet/units/RepairableItemProxy.h"

#include "base/Ranges.h"

RepairableItemProxy::RepairableItemProxy(Ref<TransportUnit> first) : m_RepairableItems{first} {}

void RepairableItemProxy::Join(std::vector<Ptr<RepairableItemProxy>>& proxies, Object* item)
{
    auto* unit = dynamic_cast<TransportUnit*>(item);
    if (!unit)
        return;
    // Both sides must be waiting: a unit under repair has its own remaining time and gets its own
    // line.
    const auto sharesWithIt = [&](const Ptr<RepairableItemProxy>& proxy) {
        return proxy->Item() == unit->Item() && proxy->GetRepairState() == RepairState::WaitingForRepair &&
               unit->GetRepairState() == RepairState::WaitingForRepair;
    };
    if (const auto proxy = FindFirst(proxies, sharesWithIt))
        proxy->m_RepairableItems.emplace_back(unit);
    else
        proxies.push_back(Make<RepairableItemProxy>(unit));
}

void RepairableItemProxy::StartRepairing()
{
    if (!CanStartRepairing())
        return;
    First().StartRepairing();
    AnnounceState();
}

void RepairableItemProxy::RapidFinishRepairing()
{
    if (!CheckRapidFinishRepairing())
        return;
    First().RapidFinishRepairing();
    AnnounceState();
}

bool RepairableItemProxy::Rapid()
{
    if (!First().Rapid())
        return false;
    AnnounceState();
    return true;
}

void RepairableItemProxy::AnnounceState()
{
    // Listeners receive the unit, not the proxy, with the state it has after the action.
    OnRepairStateChange(First(), GetRepairState());
}
