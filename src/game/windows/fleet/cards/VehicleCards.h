#pragma once

#include "engine/scene/Component.h"

class BaseItem;
class IRepairableItem;
class TransportItem;
class UIItemPanelView;
class WagonItem;
enum class RepairState;

/// Base of what is added to a pooled UIItemPanelView to show an engine or wagon that cannot be used.
class VehicleCard : public Component
{
protected:
    void WhenCreated() override;
    /// Clears the card and shows the item's name and picture.
    void ShowVehicle(const BaseItem& item);
    virtual void OnMainAction() {}
    virtual void ShowInformation() = 0;

    Ref<UIItemPanelView> m_PanelView;
};

/// A wagon that the chosen engine cannot pull, with the name of one that can.
class UIUnavailableWagon final : public VehicleCard
{
public:
    void Init(const WagonItem& wagon, const TransportItem& engine);

private:
    void ShowInformation() override;

    const WagonItem* m_WagonItem = nullptr;
};

/// A broken engine or wagon, or a group of them. Its button leads to the repair or to finishing that early.
class UIRepairableItem final : public VehicleCard
{
public:
    /// Hiding the card drops the subscribers of the first.
    Event<Ref<UIRepairableItem>> OnRepairComplete, OnStartRepairing;
    /// The button has taken the engine out of service.
    Event<Ref<SceneObject>> OnExploitChange;

    /// With `useExploitable`, the button of an engine in service puts it in reserve instead.
    void Init(Ptr<IRepairableItem> item, bool transportPanel, bool useExploitable);
    void Refresh();

    bool m_ShowTopCableFix = true;

private:
    void WhenCreated() override;
    void WhenHidden() override;
    void EachFrame() override { ShowTime(); }
    void OnMainAction() override;
    void ShowInformation() override;
    void ShowTime();
    void OnStateChanged();
    [[nodiscard]] bool OffersReserve() const;

    Ptr<IRepairableItem> m_RepaiableItem;
    bool m_UseExploitable = false;
};
