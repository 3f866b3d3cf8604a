#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

class AreaItem;
class GlobalMapZone;

/// Loads the map's zones, saves which are open, and opens those whose area item reaches the inventory.
class GlobalMapZoneManager final : public Manager<GlobalMapZoneManager>, public IStorable, public ITickable
{
public:
    Event<Ref<GlobalMapZone>> ZoneOpenedStateChange;
    /// Once every zone has read its state, so that each knows whether its neighbours are open.
    Event<> ZonesRestored;

    [[nodiscard]] const std::vector<Ref<GlobalMapZone>>& Zones() const { return m_Zones; }
    /// Null, with a warning, when there is none.
    [[nodiscard]] Ref<GlobalMapZone> GetGlobalMapZone(int zoneItemId) const;
    /// The zone that holds something, as in `FindZoneListing(&AreaItem::m_cityItemIds, cityItemId)`; null for none.
    [[nodiscard]] Ref<GlobalMapZone> FindZoneListing(std::vector<int> AreaItem::* list, int id) const;

    void SetWaterActive(bool active);
    /// Looks into the inventory now rather than at the next tick.
    void Refresh() { CheckInventory(); }

    void Init() override;
    void OnInstanceStart() override;
    void OnPause(bool paused) override;
    void Tick(float deltaTime) override;
    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    [[nodiscard]] Ref<SceneObject> FindOrLoadZoneContainer();
    void CheckInventory();
    void OnZoneOpened(Ref<GlobalMapZone> zone);

    std::vector<Ref<GlobalMapZone>> m_Zones;
    bool m_PendingRefreshFlag = false;
};
