/*
 * Binds an engine to an air contract until the contract's execution ends, then hands the engine
 * back and marks itself for removal. Saving needs only ids, and Restore rebuilds the rest through
 * Initialize.
 */
#include "game/fleet/transport/AirTransportLogic.h"

#include "base/Log.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

void AirTransportLogic::Initialize(Ref<TransportEngine> engine, Ref<Contract> contract)
{
    m_Engine = engine;
    m_Contract = contract;
    m_Route = FindBy(RouteManager::Instance()->Routes(), &RouteLogic::GetTransportType, TransportType::Air);
    engine->SetTransport(nullptr);
    engine->SetContract(contract);
    contract->OnExecutionComplete.Add(this, &AirTransportLogic::Land);
}

int AirTransportLogic::Id() const
{
    return m_Contract->Id();
}

void AirTransportLogic::Land()
{
    // The engine is returned and the handler removed before Complete, so whatever reacts to the
    // completion finds the airship back already.
    TransportManager::Instance()->ReturnEngine(*m_Engine, m_Contract->TransportDamage());
    m_Contract->OnExecutionComplete.RemoveAll(this);
    // Only a flag, since this runs inside an event of the contract and the object is still in use
    // on the next line.
    m_NeedDestroy = true;
    m_Contract->Complete();
}

void AirTransportLogic::Store(Dictionary& data)
{
    // A route_id of 0 stands for no air route. Restore does not read it, as Initialize looks the
    // route up by its type.
    data = {
        {"id", Id()}, {"engine_id", m_Engine->Id()}, {"route_id", m_Route ? m_Route->Id() : 0}, {"contract_id", Id()}};
}

bool AirTransportLogic::Restore(const Dictionary& data)
{
    const int engineId = GetInt(data, "engine_id", kMinInt), contractId = GetInt(data, "contract_id", kMinInt);
    const auto engine = TransportManager::Instance()->GetEngine(engineId);
    const auto contract = ContractManager::Instance()->GetContract(contractId).As<AirContract>();
    if (!engine)
        Log::Warning("Cannot find engine with id={0}", engineId);
    else if (!contract)
        Log::Warning("Cannot find contract with id={0}", contractId);
    // For a contract that is over, the airship would never come back.
    if (!engine || !contract || contract->State() != ContractState::Executing)
        return false;
    Initialize(engine, contract);
    return true;
}
