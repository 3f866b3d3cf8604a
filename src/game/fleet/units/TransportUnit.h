#pragma once

#include "game/common/IRapidObject.h"
#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/economy/inventory/IInventoryItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/units/IRepairableItem.h"
#include "game/fleet/units/TransportDamage.h"

struct RapidFinish;

/// What engines and wagons share: they wear, break, and are repaired for a price. TransportManager owns them.
class TransportUnit : public Object,
                      public IStorable,
                      public ITickable,
                      public IInventoryItem,
                      public IRepairableItem,
                      public IRapidObject,
                      public IDamageableTransport
{
public:
    /// Engines and wagons draw theirs from one counter.
    [[nodiscard]] int Id() const { return m_Id; }
    /// The catalogue item's id.
    int ID() const final { return m_ItemData->m_itemId; }
    const DeviceItem* Item() const final { return m_ItemData; }
    std::string Name() const final { return m_ItemData->Name(); }
    int Amount() const final { return 1; }
    bool Usable() const final { return false; }
    std::optional<ItemPrice> Use() final { return std::nullopt; }
    bool Exploitable() const override = 0;

    /// Its length on a route, in map units.
    [[nodiscard]] int Size() const { return m_ItemData ? m_ItemData->m_Size : 0; }
    [[nodiscard]] bool IsLeasehold() const { return m_ItemData->m_Leasehold; }
    // Summed over a transport, these scale a contract's reward and its start price.
    [[nodiscard]] virtual float CapacityFactor() const = 0;
    [[nodiscard]] virtual float StartResourcesFactor() const = 0;

    /// The transport that holds it, or the dummy of one on another map.
    [[nodiscard]] Ref<Object> Transport() const { return m_Transport; }
    void SetTransport(Ref<Object> transport) { m_Transport = transport; }
    bool Occupied() const override { return static_cast<bool>(m_Transport); }

    int CurrentDamage() const final { return m_DamageController.CurrentDamage(); }
    int MaxDamage() const final { return m_DamageController.MaxDamage(); }
    int CriticalDamage() final { return m_DamageController.CriticalDamage(); }
    void InflictDamage(int amount) final { m_DamageController.InflictDamage(amount); }
    void Heal(int amount) final { m_DamageController.Heal(amount); }
    /// Beginners' units neither wear nor break.
    [[nodiscard]] static bool IsWearEnabled();
    /// Breaks it if its damage is critical and the player can spare it.
    void TryBreak();
    virtual void Break() = 0;
    /// Waiting for a repair or under one.
    bool Broken() const final { return m_RepairState != RepairState::Working; }

    RepairState GetRepairState() const final { return m_RepairState; }
    float RepairDuration() const final { return m_ItemData->m_RepairDuration; }
    float RemainingTime() const final { return m_RemainingTime; }
    Pay RepairPrice() const final { return m_ItemData->GetRepairPrice(); }
    Pay RapidRepairPrice() const final;

    [[nodiscard]] bool CanStartRepairing(bool ignorePayFlag) const;
    bool CanStartRepairing() const final { return CanStartRepairing(false); }
    bool CheckStartRepairing(Action continueAction) final;
    virtual void StartRepairing(bool ignorePayFlag) = 0;
    void StartRepairing() final { StartRepairing(false); }

    [[nodiscard]] bool CanFinishRepairing() const { return IsRepairing() && m_RemainingTime <= 0; }
    virtual void FinishRepairing() = 0;

    [[nodiscard]] bool CanRapidFinishRepairing(bool ignorePayFlag) const;
    bool CanRapidFinishRepairing() const final { return CanRapidFinishRepairing(false); }
    bool CheckRapidFinishRepairing(Action continueAction);
    bool CheckRapidFinishRepairing() override { return CheckRapidFinishRepairing(nullptr); }
    virtual void RapidFinishRepairing(bool ignorePayFlag) = 0;
    void RapidFinishRepairing() final { RapidFinishRepairing(false); }

    float Timer() const final { return m_RemainingTime; }
    Pay RapidPrice() const final { return OffersRapid() ? RapidRepairPrice() : Pay(); }
    bool Rapid() final;
    std::string TitleLabel() const final { return RapidLabel("fast_repair_window_caption"); }
    std::string TimerLabel() const final { return RapidLabel("fast_complete_route_building_time_label"); }
    std::string PriceLabel() const final { return RapidLabel("fast_repair_window_text"); }

    /// Null only for an engine without an item.
    [[nodiscard]] virtual const RewardContainer* DismantleRandomReward() const = 0;
    /// One roll, with poorer chances for a broken unit.
    [[nodiscard]] Pay CreateRandomDismantlePay() const;

    void Tick(float deltaTime) final;

protected:
    static constexpr const char* kRepairSound = "sfx_011";

    TransportUnit(int id, const DeviceItem* item);

    [[nodiscard]] bool IsRepairing() const { return m_RepairState == RepairState::Repairing; }
    // These two check, pay and report; false when the repair may not go ahead.
    bool PayForRepair(bool ignorePayFlag);
    bool PayForRapidFinish(bool ignorePayFlag);

    int m_Id;
    const DeviceItem* m_ItemData;
    RepairState m_RepairState = RepairState::Working;
    float m_RemainingTime = 0;
    TransportDamageController m_DamageController;

private:
    [[nodiscard]] RapidFinish RapidFinishOfRepair() const;
    /// Whether the player would be stuck without it.
    [[nodiscard]] virtual bool IsIndispensable() const = 0;
    [[nodiscard]] virtual bool OffersRapid() const = 0;
    [[nodiscard]] std::string RapidLabel(std::string_view key) const;

    Ref<Object> m_Transport;
};
