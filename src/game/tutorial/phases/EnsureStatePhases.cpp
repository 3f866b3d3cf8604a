/*
 * Changes stock, reputation, fleet and purchase limits directly, so that later tutorial steps find
 * what they need. Each phase does its work inside its start and reports the outcome through one
 * call to complete, which is why failing branches return straight after it. The engine phases
 * share two helpers: one picks an idle engine by its service state, the other puts an engine in
 * service. Freeing a train rests on finishing the contract that holds its engine or wagon.
 */
#include "game/tutorial/phases/EnsureStatePhases.h"

#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/tutorial/phases/PhaseLookups.h"
#include "game/world/mines/MineLogic.h"

#include <algorithm>

namespace
{
/// Finishes at once the contract of the transport that holds the unit. False when no such contract holds it.
bool FinishContractHolding(const TransportUnit& unit)
{
    // A unit without a transport, or in one that is not a TransportLogic, ends as a null contract,
    // so both count as not freed.
    const Ref<TransportLogic> transport = unit.Transport().As<TransportLogic>();
    const Ref<Contract> contract = transport ? transport->GetContract() : nullptr;
    if (!contract)
        return false;
    contract->RapidCompleteExecution(false);
    return true;
}

/// The first owned engine of the item that is idle and unbroken and whose service is as asked.
Ref<TransportEngine> FindIdleEngine(int itemId, bool inService)
{
    const auto& engines = TransportManager::Instance()->Engines();
    const auto found = std::ranges::find_if(engines, [&](const Ptr<TransportEngine>& engine) {
        // Service is compared with the wish, so the same search finds engines to put in service
        // and engines to take out.
        return engine->ID() == itemId && engine->Exploitable() == inService && !engine->Broken() && !engine->Occupied();
    });
    return found == engines.end() ? nullptr : Ref<TransportEngine>(*found);
}

/// Past the free slots, which the controller would insist on; registering it again recounts them.
void PutInService(const Ref<TransportEngine>& engine)
{
    // The flag is set before registering, so the recount meets an engine that is already in
    // service.
    engine->SetExploitable(true);
    TransportManager::Instance()->ExploitController().RegisterEngines({engine});
}
} // namespace

void PhaseEnsureItemExists::OnStarted()
{
    const Ref<InventorySlot> slot = InventoryManager::Instance()->GetSlot(m_ItemId);
    if (!slot)
    {
        Complete(false);
        return;
    }
    // Only a shortfall is deposited: with a target of 5 and 3 in the slot it adds 2, while with 7
    // the difference is -2 and nothing is taken away.
    if (const int missing = m_TargetAmount - slot->Amount(); missing > 0)
        Tools::Deposit({.m_Items = {{m_ItemId, missing}}}, GameTransactionContextType::tutorial, 0, true, 0);
    Complete(true);
}

void PhaseEnsureCityReputationMax::OnStarted()
{
    const Ref<CityScreenLogic> city = CityScreenManager::Instance()->GetCity(m_CtyItemId);
    if (!city)
    {
        Complete(false);
        return;
    }
    city->AddReputation(city->MaxReputationForCurrentLevel());
    Complete(true);
}

void PhaseEnsureFreeTransportForMineContract::OnStarted()
{
    const Ref<MineLogic> mine = TutorialUtility::GetMine(m_MineGroupId);
    const ContractItem* contract = mine ? PhaseLookups::FirstAvailableContract(*mine, 1) : nullptr;
    const std::optional<TransportProfile> transport =
        contract ? TutorialUtility::FindTrainTransportForContract(*contract) : std::nullopt;
    // Only the first wagon is tested, as it is the only one dereferenced and freed below.
    if (!transport || !transport->IsValid() || transport->m_wagons.empty() || !transport->m_wagons.front())
    {
        Complete(false);
        return;
    }
    const TransportEngine& engine = *transport->m_engine;
    if (!engine.Exploitable())
        PutInService(transport->m_engine);
    // An idle engine counts as free without touching any contract. An occupied one is free only if
    // a contract was found and finished.
    const bool engineFree = !engine.Occupied() || FinishContractHolding(engine);
    const TransportWagon& wagon = *transport->m_wagons.front();
    // Asked after the engine's contract has been dealt with, so a wagon released along with it
    // needs no second finish. A wagon that stays held fails the phase even if the engine is free.
    if (wagon.Occupied() && !FinishContractHolding(wagon))
    {
        Complete(false);
        return;
    }
    // The engine's result is kept until here, so that the wagon is seen to first and the phase
    // completes only once.
    Complete(engineFree);
}

void PhaseAddEngine::OnStarted()
{
    if (const TransportItem* item = FindItem<TransportItem>(m_ItemId))
        TransportManager::Instance()->CreateEngine(*item);
    // Succeeds even when the id is no engine, so a wrong id does not fail the phase.
    Complete(true);
}

void PhaseAddWagon::OnStarted()
{
    if (const WagonItem* item = FindItem<WagonItem>(m_ItemId))
        TransportManager::Instance()->CreateWagon(*item);
    Complete(true);
}

void PhaseResetItemPurchaseCooldown::OnStarted()
{
    LimitedPurchasesManager::Instance()->ResetItemCooldown(m_ItemId);
    Complete(true);
}

void PhaseEngineForceStartExploit::OnStarted()
{
    if (!FindItem<TransportItem>(m_TransportItemId))
    {
        Complete(false);
        return;
    }
    // Looked for first, so that running the phase again does not put a second engine in service
    // while one is idle there.
    if (FindIdleEngine(m_TransportItemId, true))
    {
        Complete(true);
        return;
    }
    const Ref<TransportEngine> engine = FindIdleEngine(m_TransportItemId, false);
    // Reached when every engine of the item is broken or occupied, or when there is none; the
    // phase neither repairs nor frees one.
    if (!engine)
    {
        Complete(false);
        return;
    }
    PutInService(engine);
    Complete(true);
}

void PhaseEngineForceStopExploit::OnStarted()
{
    const TransportItem* item = FindItem<TransportItem>(m_TransportItemId);
    if (!item)
    {
        Complete(false);
        return;
    }
    TransportExploitController& slots = TransportManager::Instance()->ExploitController();
    // Acts only on a real excess: 3 taken of 3 slots changes nothing, 4 of 3 takes one engine out.
    // With 5 of 3 it still takes out just one, and without an idle engine of the item it changes
    // nothing, yet succeeds.
    if (slots.GetOccupiedSlotsCount(item->m_transportType) > slots.GetSlotsCount(item->m_transportType))
        if (const Ref<TransportEngine> engine = FindIdleEngine(m_TransportItemId, true))
            slots.FinishExploiting(engine);
    Complete(true);
}
