#pragma once

#include "game/common/IRapidObject.h"
#include "game/fleet/units/IRepairableItem.h"

class TransportUnit;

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
        for (const auto& item : items)
            Join(proxies, item.GetObject());
        return proxies;
    }

    [[nodiscard]] const std::vector<Ptr<TransportUnit>>& RepairableItems() const { return m_RepairableItems; }
    int Amount() const override { return static_cast<int>(m_RepairableItems.size()); }
    const BaseItem* Item() const override;
    bool Exploitable() const override { return m_Exploitable; }
    void SetExploitable(bool value) { m_Exploitable = value; }

    RepairState GetRepairState() const override;
    float RepairDuration() const override;
    float RemainingTime() const override;
    Pay RepairPrice() const override;
    Pay RapidRepairPrice() const override;
    bool CanStartRepairing() const override;
    bool CheckStartRepairing(Action continueAction) override;
    void StartRepairing() override;
    bool CanRapidFinishRepairing() const override;
    bool CheckRapidFinishRepairing() override;
    void RapidFinishRepairing() override;

    float Timer() const override { return RemainingTime(); }
    Pay RapidPrice() const override;
    bool Rapid() override;
    std::string TitleLabel() const override;
    std::string TimerLabel() const override;
    std::string PriceLabel() const override;
    int ID() const override;

private:
    static void Join(std::vector<Ptr<RepairableItemProxy>>& proxies, Object* item);
    [[nodiscard]] TransportUnit& First() const { return *m_RepairableItems.front(); }
    void AnnounceState();

    std::vector<Ptr<TransportUnit>> m_RepairableItems;
    bool m_Exploitable = false;
};
