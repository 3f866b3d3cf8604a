#pragma once

#include "game/common/CounterLock.h"
#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/common/TransportType.h"
#include "game/core/BaseManager.h"
#include "game/core/util/WeightRandom.h"
#include "game/fleet/transport/TransportProfile.h"

class AirTransportLogic;
class ContractItem;
class IRepairableItem;
class InventorySlot;
class RouteLogic;
class TransportCraftController;
class TransportDummy;
class TransportExploitController;
class TransportHealController;
class TransportItem;
class TransportLogic;
class TransportModificationController;
class WagonItem;
enum class RepairState;

/// Owns the player's engines and wagons, which all maps share, and the transports under way. Engine and wagon items
/// that reach the inventory become units at once. Every list is in the order of registration.
class TransportManager final : public Manager<TransportManager>, public IStorable, public ITickable
{
public:
    enum class GetTransportProfileError
    {
        None = 0,
        WagonNotFound = 1,
        EngineNotFound = 2
    };

    static constexpr float NEW_TRANSPORT_WINDOW_DELAY = 1;

    TransportManager();

    Event<Ref<TransportEngine>> OnEngineRegister, OnEngineUnregister, EngineBraked, OnEngineRepairStarted;
    Event<Ref<TransportWagon>> OnWagonRegister, OnWagonUnregister;
    /// The view of a new transport is made on the first, and so is there for those that follow.
    Event<Ref<TransportLogic>> OnTransportRegister, OnTransportUnRegister;
    /// A new or restored airship; its view is made on it.
    Event<Ref<AirTransportLogic>> OnAirTransportRegister;
    /// Of an engine or a wagon.
    Event<Ref<IRepairableItem>> RepairFinished;
    Event<Ref<IRepairableItem>, RepairState> OnWagonRepairStateChange;
    Event<> OnEngineExchange;

    [[nodiscard]] TransportExploitController& ExploitController() const { return *m_ExploitController; }
    [[nodiscard]] TransportModificationController& ModificationController() const { return *m_ModificationController; }
    [[nodiscard]] TransportCraftController& CraftController() const { return *m_CraftController; }
    [[nodiscard]] TransportHealController& HealController() const { return *m_HealController; }

    // Units

    [[nodiscard]] const std::vector<Ptr<TransportEngine>>& Engines() const { return m_Engines; }
    [[nodiscard]] const std::vector<Ptr<TransportWagon>>& Wagons() const { return m_Wagons; }
    [[nodiscard]] Ref<TransportEngine> GetEngine(int id) const;
    [[nodiscard]] Ref<TransportWagon> GetWagon(int id) const;
    [[nodiscard]] std::vector<Ref<TransportEngine>> GetEngines(TransportType type, bool leasehold = false) const;
    [[nodiscard]] std::vector<Ref<TransportEngine>> GetTrainTransport() const
    {
        return GetEngines(TransportType::Train);
    }
    [[nodiscard]] std::vector<Ref<TransportEngine>> GetWaterTransport() const
    {
        return GetEngines(TransportType::Water);
    }
    [[nodiscard]] std::vector<Ref<TransportEngine>> GetAirTransport() const { return GetEngines(TransportType::Air); }

    Ref<TransportEngine> CreateEngine(const TransportItem& item);
    Ref<TransportWagon> CreateWagon(const WagonItem& item);
    int GenerateUniqueId();
    /// False when the id is taken.
    bool RegisterEngine(Ptr<TransportEngine> engine);
    bool RegisterWagon(Ptr<TransportWagon> wagon);
    // These four leave an occupied unit where it is.
    bool UnregisterEngine(Ptr<TransportEngine> engine);
    bool UnregisterWagon(Ptr<TransportWagon> wagon);
    bool DestroyEngine(Ref<TransportEngine> engine) { return UnregisterEngine(engine); }
    bool DestroyWagon(Ref<TransportWagon> wagon) { return UnregisterWagon(wagon); }
    /// The engine is in the fleet, idle and free, and there is a target. `verbose` tells the player when it is not.
    bool CheckExchangeEngine(Ref<TransportEngine> engine, const TransportItem* target, bool verbose) const;
    /// Replaces the engine by a new one of the target; null, with nothing changed, when the check refuses. It takes no
    /// price: EngineExchange does.
    Ref<TransportEngine> ExchangeEngine(Ref<TransportEngine> engine, const TransportItem* target, bool verbose);

    /// Off during a tutorial.
    [[nodiscard]] bool BreakageEnabled() const { return m_BreakageEnabled; }
    void SetBreakageEnabled(bool enabled) { m_BreakageEnabled = enabled; }
    [[nodiscard]] const WeightRandom& TransportDurabilityRandom() const { return m_TransportDurabilityRandom; }
    // Every contract burns coal, so the last locomotive and the last wagon that can fetch it must never be lost.
    [[nodiscard]] bool CheckLastNonbrokenTrainEngineConstraint(const TransportEngine& engine) const;
    [[nodiscard]] bool CheckLastNonbrokenCoalWagonConstraint(const TransportWagon& wagon) const;

    /// While it is held, a new engine is announced a moment late.
    [[nodiscard]] CounterLock& NewTransportWindowDelayEnabled() { return m_NewTransportWindowDelayEnabled; }
    static void OpenNewTransportWindow(const TransportItem* transportItem);

    // Transports

    [[nodiscard]] const std::vector<Ptr<TransportLogic>>& Transport() const { return m_Transport; }
    [[nodiscard]] const std::vector<Ptr<AirTransportLogic>>& AirTransport() const { return m_AirTransport; }
    [[nodiscard]] const std::vector<Ptr<TransportDummy>>& TransportDummies() const { return m_TransportDummies; }
    [[nodiscard]] const std::vector<Ptr<TransportDummy>>& AirTransportDummies() const { return m_AirTransportDummies; }
    /// The train or ship on the route with this id.
    [[nodiscard]] Ref<TransportLogic> GetTransport(int id) const;

    /// One for each kind of free engine that suits the contract. Two of them may name the same wagons.
    [[nodiscard]] std::vector<TransportProfile> GetTransportProfiles(const ContractItem& contractItem,
                                                                     GetTransportProfileError* error = nullptr) const;
    /// Null, with a warning, when the route or a unit is not free.
    Ref<TransportLogic> CreateTransport(int id, Ref<TransportEngine> engine,
                                        const std::vector<Ref<TransportWagon>>& wagons, Ref<RouteLogic> route,
                                        Ref<Contract> contract, bool reverse);
    bool RegisterTransport(Ptr<TransportLogic> transport);
    /// Only one that has finished.
    bool UnregisterTransport(Ptr<TransportLogic> transport);
    Ref<AirTransportLogic> CreateAirTransport(Ref<TransportEngine> engine, Ref<Contract> contract);
    void RegisterAirTransport(Ptr<AirTransportLogic> transport);
    void DestroyAirTransport(Ptr<AirTransportLogic> transport);
    /// Takes back a unit that has run a contract: a hired one leaves the fleet, the player's own wears and may break.
    void ReturnEngine(TransportEngine& engine, int damage);
    void ReturnWagon(TransportWagon& wagon, int damage);

    void Init() override;
    void OnInstanceStart() override;
    /// Repairs run by the game clock, but transports move only by the frame.
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    // TransportManagerStartUp.cpp
    void RestoreUnits(const Dictionary& data);
    void RestoreTransports(const Dictionary& data);
    void ValidateDummyTransport();
    void RepairAllTransport();
    void AddInventoryHandler();
    void ExtractObjectsFromInventory(bool silent);
    void ExtractObjects(const InventorySlot& slot, bool silent);
    Routine OpenNewTransportWindowLate(const TransportItem* transportItem);

    void ReserveId(int id) { m_CachedLastGeneratedId = std::max(m_CachedLastGeneratedId, id); }

    std::vector<Ptr<TransportEngine>> m_Engines;
    std::vector<Ptr<TransportWagon>> m_Wagons;
    std::vector<Ptr<TransportLogic>> m_Transport;
    std::vector<Ptr<AirTransportLogic>> m_AirTransport;
    std::vector<Ptr<TransportDummy>> m_TransportDummies;
    std::vector<Ptr<TransportDummy>> m_AirTransportDummies;

    Ptr<TransportExploitController> m_ExploitController;
    Ptr<TransportModificationController> m_ModificationController;
    Ptr<TransportCraftController> m_CraftController;
    Ptr<TransportHealController> m_HealController;

    WeightRandom m_TransportDurabilityRandom{WeightDistribution({})};
    CounterLock m_NewTransportWindowDelayEnabled;
    /// Never below the id of a registered unit.
    int m_CachedLastGeneratedId = 0;
    bool m_BreakageEnabled = true;
    // What is done once for each profile.
    bool m_OccupyFreeSlotsOnceFlag = false;
    bool m_RepairTransportOnceFlag = false;
};
