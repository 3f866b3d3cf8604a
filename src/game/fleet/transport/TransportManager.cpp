/*
 * Keeps the engines, the wagons and the transports under way, and controls how each enters, works
 * and leaves. The register methods list a unit, subscribe to its events and only then announce it;
 * the unregister methods undo this and refuse an occupied unit. CreateTransport joins free,
 * unbroken units to a free route, and a transport that has finished stays listed as Idle until the
 * next Tick drops it. ReturnEngine and ReturnWagon take units back after a contract, and either
 * wear them or, if they are hired, remove them from the fleet.
 */
#include "game/fleet/transport/TransportManager.h"

#include "base/Format.h"
#include "base/Log.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/Frame.h"
#include "game/common/GameError.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/fleet/transport/AirTransportLogic.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/workshop/TransportCraftController.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/fleet/workshop/TransportModificationController.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/world/routes/RouteLogic.h"

namespace
{
// Both reasons can hold at once, and the warning then reads "occupied broken ". CreateTransport
// asks about the engine first, so when the engine is refused no wagon is looked at.
bool CheckReady(const TransportEngine& engine)
{
    if (!engine.Occupied() && !engine.Broken())
        return true;
    Log::Warning("Cannot create transport, transport : {0}{1}", engine.Occupied() ? "occupied " : "",
                 engine.Broken() ? "broken " : "");
    return false;
}

// CreateTransport passes this to all_of, which stops at the first refusal, so of several unfit
// wagons only the first is logged.
bool CheckReady(const TransportWagon& wagon)
{
    if (!wagon.Occupied() && !wagon.Broken())
        return true;
    Log::Warning("Cannot create transport, wagon : {0}{1}", wagon.Occupied() ? "occupied " : "",
                 wagon.Broken() ? Format("broken {0}", wagon.ID()) : "");
    return false;
}

// Goes through the contract items that ItemManager holds, not the contracts now running. The match
// is on ID(), which the contracts list, and not on the Id() by which GetWagon searches.
bool CanFetchCoal(const TransportWagon& wagon)
{
    return std::ranges::any_of(ItemManager::Instance()->GetItems<ContractItem>(), [&](const ContractItem* contract) {
        return contract->ContainsRewardIdem(ResourceIds::kCoal) && Contains(contract->m_wagonIds, wagon.ID());
    });
}

/// By index, because a handler may add to the list.
void TickEach(const auto& list, float deltaTime)
{
    // The size is read again on each round, so an element added during the loop gets its first
    // tick within the same call.
    for (std::size_t index = 0; index < list.size(); ++index)
        list[index]->Tick(deltaTime);
}
} // namespace

TransportManager::TransportManager()
    : m_ExploitController(Make<TransportExploitController>()),
      m_ModificationController(Make<TransportModificationController>()),
      m_CraftController(Make<TransportCraftController>()), m_HealController(Make<TransportHealController>())
{}

Ref<TransportEngine> TransportManager::GetEngine(int id) const
{
    return FindBy(m_Engines, &TransportEngine::Id, id);
}

Ref<TransportWagon> TransportManager::GetWagon(int id) const
{
    return FindBy(m_Wagons, &TransportWagon::Id, id);
}

// The leasehold flag must match exactly: false leaves hired engines out, and true gives nothing
// but hired ones. Broken and occupied engines are included, so callers that need a free one must
// check.
std::vector<Ref<TransportEngine>> TransportManager::GetEngines(TransportType type, bool leasehold) const
{
    std::vector<Ref<TransportEngine>> engines;
    for (const auto& engine : m_Engines)
        if (engine->Type() == type && engine->IsLeasehold() == leasehold)
            engines.emplace_back(engine);
    return engines;
}

// Takes the number after the counter and goes on until neither an engine nor a wagon has it. From
// 7 the next try is 7 % kMaxInt + 1 = 8; from kMaxInt it is 0 + 1 = 1, so the counter wraps
// without overflowing and never yields 0.
int TransportManager::GenerateUniqueId()
{
    // Only a damaged save can exhaust the counter.
    do
        m_CachedLastGeneratedId = m_CachedLastGeneratedId % kMaxInt + 1;
    while (GetEngine(m_CachedLastGeneratedId) || GetWagon(m_CachedLastGeneratedId));
    return m_CachedLastGeneratedId;
}

// The result of RegisterEngine can be ignored, because a generated id is not in use and so cannot
// be refused.
Ref<TransportEngine> TransportManager::CreateEngine(const TransportItem& item)
{
    const auto engine = Make<TransportEngine>(GenerateUniqueId(), &item);
    RegisterEngine(engine);
    return engine;
}

Ref<TransportWagon> TransportManager::CreateWagon(const WagonItem& item)
{
    const auto wagon = Make<TransportWagon>(GenerateUniqueId(), &item);
    RegisterWagon(wagon);
    return wagon;
}

// A refused engine is left untouched, with no handlers added. An accepted one is already in the
// list and known to the exploit controller when OnEngineRegister is raised, so listeners can look
// it up.
bool TransportManager::RegisterEngine(Ptr<TransportEngine> engine)
{
    if (GetEngine(engine->Id()))
        return false;
    ReserveId(engine->Id());
    m_Engines.push_back(engine);
    // The controller stops exploiting the engine before EngineBraked goes out, so listeners find
    // that already done. The repair handler below keeps the same order when it starts exploiting
    // again.
    engine->Braked.Add(this, [this](Ref<TransportEngine> broken) {
        m_ExploitController->FinishExploiting(broken);
        EngineBraked(broken);
    });
    engine->RepairStarted.Add(this, [this](Ref<TransportEngine> broken) { OnEngineRepairStarted(broken); });
    engine->RepairFinished.Add(this, [this](Ref<TransportEngine> repaired) {
        m_ExploitController->StartExploiting(repaired);
        RepairFinished(repaired);
    });
    m_ExploitController->RegisterEngine(engine);
    OnEngineRegister(engine);
    return true;
}

// The engine is passed as a shared pointer by value, so it outlives its removal from the list and
// can still be handed to the controller and the listeners.
bool TransportManager::UnregisterEngine(Ptr<TransportEngine> engine)
{
    if (!engine || engine->Occupied() || std::erase(m_Engines, engine) == 0)
        return false;
    // The handlers were added under `this`, so those of other listeners stay. Without the removal,
    // an engine kept alive elsewhere could be put back to exploiting when its repair ends.
    for (auto* event : {&engine->Braked, &engine->RepairStarted, &engine->RepairFinished})
        event->RemoveAll(this);
    m_ExploitController->UnregisterEngine(engine);
    OnEngineUnregister(engine);
    return true;
}

// Unlike an engine, a wagon is not handed to the exploit controller, so its repair events are
// merely passed on to the manager's own listeners.
bool TransportManager::RegisterWagon(Ptr<TransportWagon> wagon)
{
    if (GetWagon(wagon->Id()))
        return false;
    ReserveId(wagon->Id());
    m_Wagons.push_back(wagon);
    wagon->RepairFinished.Add(this, [this](Ref<TransportWagon> repaired) { RepairFinished(repaired); });
    wagon->OnRepairStateChange.Add(
        this, [this](Ref<IRepairableItem> item, RepairState state) { OnWagonRepairStateChange(item, state); });
    OnWagonRegister(wagon);
    return true;
}

bool TransportManager::UnregisterWagon(Ptr<TransportWagon> wagon)
{
    if (!wagon || wagon->Occupied() || std::erase(m_Wagons, wagon) == 0)
        return false;
    wagon->RepairFinished.RemoveAll(this);
    wagon->OnRepairStateChange.RemoveAll(this);
    OnWagonUnregister(wagon);
    return true;
}

// Comparing the pointer found by id, and not just the id, rejects an object that is no longer the
// registered one.
bool TransportManager::CheckExchangeEngine(Ref<TransportEngine> engine, const TransportItem* target, bool verbose) const
{
    // An engine that has left the fleet lingers until the frame ends.
    const bool possible =
        engine && GetEngine(engine->Id()) == engine && !engine->Broken() && !engine->Occupied() && target;
    if (!possible && verbose)
        WindowsManager::Instance()->OpenWindow(
            "UIInfoWindow", UIInfoWindowContext{.m_Message = LocMan::GetStr("engine_exchange_error")});
    return possible;
}

Ref<TransportEngine> TransportManager::ExchangeEngine(Ref<TransportEngine> engine, const TransportItem* target,
                                                      bool verbose)
{
    if (!CheckExchangeEngine(engine, target, verbose))
        return nullptr;
    // The check has ruled out the reasons for which DestroyEngine could refuse, so its result is
    // not needed. The replacement gets an id of its own, and anything that remembers the old id
    // will not find it. OnEngineExchange comes last, when the swap is complete.
    DestroyEngine(engine);
    const Ref<TransportEngine> exchanged = CreateEngine(*target);
    OnEngineExchange();
    return exchanged;
}

// True when no other unbroken locomotive is left. The engine itself is excluded by address, so its
// own condition does not count: with two locomotives, asking about one gives true while the other
// is broken and false once that is repaired. Ships and aircraft give false at once.
bool TransportManager::CheckLastNonbrokenTrainEngineConstraint(const TransportEngine& engine) const
{
    return engine.Type() == TransportType::Train && std::ranges::none_of(m_Engines, [&](const auto& other) {
               return other != &engine && !other->Broken() && other->Type() == TransportType::Train;
           });
}

bool TransportManager::CheckLastNonbrokenCoalWagonConstraint(const TransportWagon& wagon) const
{
    // The cheap tests come first, because CanFetchCoal goes through the contract items again for
    // each wagon that reaches it.
    return CanFetchCoal(wagon) && std::ranges::none_of(m_Wagons, [&](const auto& other) {
               return other != &wagon && !other->Broken() && CanFetchCoal(*other);
           });
}

Ref<TransportLogic> TransportManager::GetTransport(int id) const
{
    return FindBy(m_Transport, &TransportLogic::Id, id);
}

// All checks come before Initialize, since that occupies the route and the units; a refusal
// therefore changes nothing.
Ref<TransportLogic> TransportManager::CreateTransport(int id, Ref<TransportEngine> engine,
                                                      const std::vector<Ref<TransportWagon>>& wagons,
                                                      Ref<RouteLogic> route, Ref<Contract> contract, bool reverse)
{
    if (!CheckReady(*engine) || !std::ranges::all_of(wagons, [](const auto& wagon) { return CheckReady(*wagon); }))
        return nullptr;
    // A finished transport keeps its id until the next Tick removes it, so a new one with the same
    // id is refused until then. This test also means that RegisterTransport below cannot fail.
    if (route->Occupied() || GetTransport(id))
    {
        Log::Warning(route->Occupied() ? "Cannot create transport, route is occupied"
                                       : "Cannot create transport, RegisterTransport failed");
        return nullptr;
    }
    const auto transport = Make<TransportLogic>();
    transport->Initialize(id, engine, wagons, route, contract, reverse, TransportState::Working,
                          GameManager::LocationItemId());
    RegisterTransport(transport);
    return transport;
}

bool TransportManager::RegisterTransport(Ptr<TransportLogic> transport)
{
    if (GetTransport(transport->Id()))
        return false;
    m_Transport.push_back(transport);
    OnTransportRegister(transport);
    return true;
}

bool TransportManager::UnregisterTransport(Ptr<TransportLogic> transport)
{
    if (!transport || transport->State() != TransportState::Idle || std::erase(m_Transport, transport) == 0)
        return false;
    OnTransportUnRegister(transport);
    return true;
}

Ref<AirTransportLogic> TransportManager::CreateAirTransport(Ref<TransportEngine> engine, Ref<Contract> contract)
{
    if (!CheckReady(*engine))
        return nullptr;
    const auto transport = Make<AirTransportLogic>();
    transport->Initialize(engine, contract);
    RegisterAirTransport(transport);
    return transport;
}

void TransportManager::RegisterAirTransport(Ptr<AirTransportLogic> transport)
{
    m_AirTransport.push_back(transport);
    OnAirTransportRegister(transport);
}

// The parameter holds a reference of its own, so the transport is still there for Destroy after
// leaving the list.
void TransportManager::DestroyAirTransport(Ptr<AirTransportLogic> transport)
{
    std::erase(m_AirTransport, transport);
    transport->Destroy();
}

void TransportManager::ReturnEngine(TransportEngine& engine, int damage)
{
    // DestroyEngine leaves an occupied engine in the fleet, so the links to the transport and the
    // contract are cleared first.
    engine.SetTransport(nullptr);
    engine.SetContract(nullptr);
    if (engine.IsLeasehold())
    {
        DestroyEngine(engine);
        return;
    }
    // The order matters: the damage is added, then the automatic repair may act on it, and only
    // then is the engine put to the test of breaking.
    if (TransportUnit::IsWearEnabled())
        engine.InflictDamage(damage);
    // A repairer that has run out of parts switches itself off.
    if (Ptr<GameError> error; engine.AutohealEnabled() && !m_HealController->AutohealEngine(engine, &error) &&
                              error->Code() == GameErrorCode::EngineAutohealPayNotCalculated)
        engine.SetAutohealEnabled(false);
    engine.TryBreak();
}

// The same course as for an engine, but a wagon has no contract to clear and no automatic repair.
void TransportManager::ReturnWagon(TransportWagon& wagon, int damage)
{
    wagon.SetTransport(nullptr);
    if (wagon.IsLeasehold())
    {
        DestroyWagon(wagon);
        return;
    }
    if (TransportUnit::IsWearEnabled())
        wagon.InflictDamage(damage);
    wagon.TryBreak();
}

// Finished transports are removed before anything moves, so one that finishes during this call is
// still listed, as Idle, until the next. Airships are cleared away here but not ticked.
void TransportManager::Tick(float deltaTime)
{
    // Each round ends with the found transport erased, which UnregisterTransport does for an Idle
    // one, so the search must run out. Searching afresh avoids holding an iterator while listeners
    // run.
    while (const auto finished = FindBy(m_Transport, &TransportLogic::State, TransportState::Idle))
        UnregisterTransport(finished);
    while (const auto landed = FindFirst(m_AirTransport, &AirTransportLogic::NeedDestroy))
        DestroyAirTransport(landed);
    TickEach(m_Engines, deltaTime);
    TickEach(m_Wagons, deltaTime);
    TickEach(m_Transport, Time::DeltaTime());
}
