/*
 * Presents several units waiting for the same repair as one entry that can be repaired or rapidly
 * finished like a single unit. GroupByItem() builds the entries through Join(), and state, prices,
 * times and labels are then read from the front unit on each call. The members do not change after
 * an action, so the list has to be grouped again to reflect it.
 */
#pragma once

#include "game/fleet/units/TransportUnit.h"

/// One line of a repair list, for all units of an item that wait for repair. Everything acts on the first of them.
class RepairableItemProxy final : public Object, public IRepairableItem, public IRapidObject
{
public:
    /// A proxy is never empty.
    explicit RepairableItemProxy(Ref<TransportUnit> first);

    /// Takes a range of handles and passes over what is no engine or wagon. Only waiting units share a proxy.
    [[nodiscard]] static std::vector<Ptr<RepairableItemProxy>> GroupByItem(const auto& items)
    {
        std::vector<Ptr<RepairableItemProxy>> proxies;
        // Lines appear in the order in which their first unit is met. Waiting A, waiting B,
        // waiting A and repairing A give three lines, with amounts 2, 1 and 1.
        for (const auto& item : items)
            Join(proxies, item.GetObject());
        return proxies;
    }

    [[nodiscard]] const std::vector<Ptr<TransportUnit>>& RepairableItems() const { return m_RepairableItems; }
    int Amount() const override { return static_cast<int>(m_RepairableItems.size()); }
    const BaseItem* Item() const override { return First().Item(); }
    bool Exploitable() const override { return m_Exploitable; }
    void SetExploitable(bool value) { m_Exploitable = value; }

    RepairState GetRepairState() const override { return First().GetRepairState(); }
    float RepairDuration() const override { return First().RepairDuration(); }
    float RemainingTime() const override { return First().RemainingTime(); }
    // The price of one unit, not of the whole amount, as a repair treats only the first.
    Pay RepairPrice() const override { return First().RepairPrice(); }
    Pay RapidRepairPrice() const override { return First().RapidRepairPrice(); }
    bool CanStartRepairing() const override { return First().CanStartRepairing(); }
    bool CheckStartRepairing(Action continueAction) override { return First().CheckStartRepairing(continueAction); }
    void StartRepairing() override;
    bool CanRapidFinishRepairing() const override { return First().CanRapidFinishRepairing(); }
    bool CheckRapidFinishRepairing() override { return First().CheckRapidFinishRepairing(); }
    void RapidFinishRepairing() override;

    float Timer() const override { return RemainingTime(); }
    Pay RapidPrice() const override { return First().RapidPrice(); }
    bool Rapid() override;
    std::string TitleLabel() const override { return First().TitleLabel(); }
    std::string TimerLabel() const override { return First().TimerLabel(); }
    std::string PriceLabel() const override { return First().PriceLabel(); }
    int ID() const override { return First().ID(); }

private:
    static void Join(std::vector<Ptr<RepairableItemProxy>>& proxies, Object* item);
    // Valid because the constructor puts in one unit and nothing removes any.
    [[nodiscard]] TransportUnit& First() const { return *m_RepairableItems.front(); }
    void AnnounceState();

    std::vector<Ptr<TransportUnit>> m_RepairableItems;
    // Set from outside and independent of the units' own flags.
    bool m_Exploitable = false;
};
