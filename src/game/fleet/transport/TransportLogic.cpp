/*
 * Runs a transport along its route and gives the route and units back when its contract is over.
 * Positions, speeds and sizes are fractions of the route's length. Initialize occupies everything,
 * Tick moves the transport while it is Working, and an event of the contract leads through Finish
 * to Brake, which releases it all. State changes have to go through SetState, which keeps the
 * contract subscriptions in step.
 */
#include "game/fleet/transport/TransportLogic.h"

#include "base/Maths.h"
#include "base/Random.h"
#include "base/Ranges.h"
#include "game/common/SaveTable.h"
#include "game/core/GameManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportDummy.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"

namespace
{
/// How much faster it runs once the player has paid to finish early.
constexpr float kHurryFactor = 5;
} // namespace

void TransportLogic::Initialize(int id, Ref<TransportEngine> engine, const std::vector<Ref<TransportWagon>>& wagons,
                                Ref<RouteLogic> route, Ref<Contract> contract, bool reverse, TransportState state,
                                int locationItemId)
{
    m_Id = id;
    m_Engine = engine;
    m_Wagons.assign(wagons.begin(), wagons.end());
    m_Route = route;
    m_Contract = contract;
    m_Reverse = reverse;
    m_LocationItemId = locationItemId;

    // Dividing by the length, which must not be 0, turns distances into shares of the route. On a
    // length of 200, a speed of 10 becomes 0.05 a second, or 20 seconds from 0 to 1 at full speed.
    const float length = route->Length();
    m_AdvanceSpeed = engine->Speed() / length;
    m_Acceleration = engine->AccelerationSpeed() / length;
    m_AdvanceSize = static_cast<float>(engine->Size() + SumOf(wagons, &TransportWagon::Size)) / length;

    route->SetOccupied(true);
    engine->SetTransport(this);
    engine->SetContract(contract);
    for (const auto& wagon : wagons)
        wagon->SetTransport(this);
    contract->OnRapidExecutionComplete.Add(this, &TransportLogic::Hurry);
    // Has to follow the assignment of m_Contract, which it uses, and comes last so that handlers
    // of OnStateChange find the transport set up.
    SetState(state);
}

void TransportLogic::SetState(TransportState state)
{
    // Setting the same state again raises no event and leaves the subscriptions alone.
    if (state == m_transportState)
        return;
    // Both are removed whatever the old state was, and at most one is added below. Working ends
    // with the contract's completion, WaitingForContractClose with its closing, and Idle listens
    // to neither.
    m_Contract->OnComplete.Remove(this, &TransportLogic::Finish);
    m_Contract->OnClose.Remove(this, &TransportLogic::Finish);
    m_transportState = state;
    OnStateChange(state);
    if (state == TransportState::Working)
        m_Contract->OnComplete.Add(this, &TransportLogic::Finish);
    else if (state == TransportState::WaitingForContractClose)
        m_Contract->OnClose.Add(this, &TransportLogic::Finish);
}

void TransportLogic::Tick(float deltaTime)
{
    if (GameManager::Instance()->IsInitialized())
        Move(deltaTime);
}

void TransportLogic::Move(float deltaTime)
{
    if (m_transportState != TransportState::Working)
    {
        // In any other state the transport is held at the start of the route.
        m_Advance = 0;
        return;
    }
    m_CurrentMoveSpeed = Clamp(m_CurrentMoveSpeed + m_Acceleration * deltaTime, 0, m_AdvanceSpeed);
    m_Advance += m_CurrentMoveSpeed * deltaTime;
    // m_Advance marks the front, so the rear has left the route once the difference passes 1. With
    // a size of 0.1, the turn comes just after 1.1.
    if (m_Advance - m_AdvanceSize > 1)
    {
        m_Advance = 0;
        m_Reverse = !m_Reverse;
        // Position and direction are already set for the next run. If the contract does complete,
        // its event calls Finish, and with it Brake, before this call returns.
        m_Contract->Complete(); // Only once its time is up.
    }
}

void TransportLogic::Hurry()
{
    // Raising the current speed as well makes the change felt at once. With the limit alone, the
    // transport would have to work up to it at its unchanged acceleration.
    m_AdvanceSpeed *= kHurryFactor;
    m_CurrentMoveSpeed *= kHurryFactor;
}

void TransportLogic::Finish()
{
    // Going Idle first drops the contract subscription that led here, before anything is given
    // back.
    SetState(TransportState::Idle);
    Brake();
}

void TransportLogic::Brake()
{
    m_Contract->OnRapidExecutionComplete.Remove(this, &TransportLogic::Hurry);
    m_Route->SetOccupied(false);
    const auto fleet = TransportManager::Instance();
    fleet->ReturnEngine(*m_Engine, m_Contract->TransportDamage());
    for (const auto& wagon : m_Wagons)
        fleet->ReturnWagon(*wagon, m_Contract->TransportDamage());
    // Raised last, so that listeners find the route free and the units returned.
    OnBrake(this);
}

bool TransportLogic::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int)
{
    // An event for another component, or one without a listener, is answered with false.
    if (componentIdentifier != ComponentId::Own || !OnOwnTestEvent.HasSubscribers())
        return false;
    OnOwnTestEvent(eventIdentifier);
    return true;
}

void TransportLogic::Store(Dictionary& data)
{
    data = {{"id", m_Id},
            {"engine_id", m_Engine->Id()},
            {"wagon_ids", ToList(Mapped(m_Wagons, &TransportWagon::Id))},
            {"route_id", m_Route->Id()},
            {"contract_id", m_Contract->Id()},
            {"state", m_transportState},
            {"location_item_id", m_LocationItemId}};
}

bool TransportLogic::Restore(const Dictionary& data)
{
    const auto fleet = TransportManager::Instance();
    const int id = GetInt(data, "id", -1);
    const auto engine = fleet->GetEngine(GetInt(data, "engine_id", -1));
    const auto route = RouteManager::Instance()->GetRoute(GetInt(data, "route_id", -1));
    const auto contract = ContractManager::Instance()->GetContract(GetInt(data, "contract_id", -1));
    const auto state = static_cast<TransportState>(GetInt(data, "state", -1));
    // A record is refused if its id is already in use. The test comes before Initialize, so a
    // refused record leaves route, engine and wagons untouched.
    if (id < 0 || fleet->GetTransport(id) || !engine || !route || !contract || !IsDefined(state))
        return false;

    std::vector<int> wagonIds;
    SaveTable::Reading(data).ReadableIds("wagon_ids", wagonIds);
    std::vector<Ref<TransportWagon>> wagons;
    // A wagon that is gone does not spoil the record. The transport runs without it, and
    // Initialize works out its size from the wagons that were found.
    for (const int wagonId : wagonIds)
        if (const auto wagon = fleet->GetWagon(wagonId))
            wagons.push_back(wagon);
    // Neither position nor direction is saved, so both are drawn at random. The position lasts
    // only if the state is Working, as Move otherwise sets it to 0.
    m_Advance = Random::Unit();
    Initialize(id, engine, wagons, route, contract, Random::Unit() > 0.5f, state, TransportDummy::LocationOf(data));
    return true;
}
