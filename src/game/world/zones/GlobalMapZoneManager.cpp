/*
 * Keeps a map's zones and opens those whose item the player holds beside an open neighbour. Init
 * fills m_Zones, which saving, restoring and inventory checks all walk, so it has to run before
 * them. Inventory events and resuming only raise a flag, and the next tick turns it into one pass
 * over the zones. A zone that reports its opening gets a window queued and is then passed on to
 * this class's own listeners.
 */
#include "game/world/zones/GlobalMapZoneManager.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/world/zones/GlobalMapZone.h"

REGISTER_CLASS(GlobalMapZoneManager);

namespace
{
/// This map's copy of the template whose path ends with the map's location item id.
Ref<SceneObject> CreateOfThisMap(std::string_view pathStart, SceneObject& parent)
{
    // For location 7, "Prefabs/Maps/Water_" asks for "Prefabs/Maps/Water_7"; a map without such a
    // template gets null.
    const auto original = DynamicContentProvider::Load<SceneObject>(std::string(pathStart) +
                                                                    std::to_string(GameManager::LocationItemId()));
    return original ? Instantiate(original, parent) : nullptr;
}
} // namespace

void GlobalMapZoneManager::Init()
{
    if (const auto container = FindOrLoadZoneContainer())
        for (const auto& child : container->Children())
            if (const auto zone = child->GetComponent<GlobalMapZone>())
            {
                m_Zones.push_back(zone);
                zone->OpenedStateChange.Add(this, &GlobalMapZoneManager::OnZoneOpened);
            }
    // The water has to hang below this object before SetWaterActive searches the descendants for
    // it.
    CreateOfThisMap("Prefabs/Maps/Water_", GetSceneObject());
    SetWaterActive(RunOptions::Container().ShowWater.GetValue());
}

Ref<SceneObject> GlobalMapZoneManager::FindOrLoadZoneContainer()
{
    if (const auto own = GetSceneObject().FindChild("Zones"))
        return own;
    return CreateOfThisMap("Prefabs/GlobalMapZones/Zones_", GetSceneObject());
}

void GlobalMapZoneManager::SetWaterActive(bool active)
{
    // Each name is looked up on its own, so a map with no waterfalls still has its water switched.
    for (const auto& [name, kind] : {std::pair{"Water", "water"}, {"Waterfalls", "waterfalls"}})
    {
        if (const auto water = GetSceneObject().FindDescendant(name))
            water->SetActive(active);
        else
            Log::Warning("Cant fund {} object. Name: {}", kind, name);
    }
}

Ref<GlobalMapZone> GlobalMapZoneManager::GetGlobalMapZone(int zoneItemId) const
{
    const auto zone = FindBy(m_Zones, &GlobalMapZone::ItemId, zoneItemId);
    if (!zone)
        Log::Warning("Zone with item Id: {} not found", zoneItemId);
    return zone;
}

Ref<GlobalMapZone> GlobalMapZoneManager::FindZoneListing(std::vector<int> AreaItem::* list, int id) const
{
    // Zones without an item are passed over before the member pointer is applied, and the first
    // match in m_Zones order wins.
    return FindFirst(m_Zones, [&](const auto& zone) { return zone->Item() && Contains(zone->Item()->*list, id); });
}

void GlobalMapZoneManager::OnZoneOpened(Ref<GlobalMapZone> zone)
{
    WindowsManager::Instance()->EnqueueWindow("UINewZoneWindow", zone);
    ZoneOpenedStateChange(zone);
}

void GlobalMapZoneManager::OnInstanceStart()
{
    for (const auto& zone : m_Zones)
        InventoryManager::Instance()->GetSlot(zone->ItemId())->OnItemAdd.Add(this, [this] {
            // Only the flag is raised here, so several items added between two ticks cost one
            // check.
            m_PendingRefreshFlag = true;
        });
    // Items held before the subscription raised no event here, so the first tick looks for them.
    m_PendingRefreshFlag = true;
    LogicTimeManager::Instance()->RegisterObject(this, 1);
}

void GlobalMapZoneManager::OnPause(bool paused)
{
    // Resuming asks for a check, while pausing leaves a request that is already waiting untouched.
    m_PendingRefreshFlag |= !paused;
}

void GlobalMapZoneManager::Tick(float deltaTime)
{
    // The flag is cleared before the check, so an item added during it is seen at the next tick.
    if (std::exchange(m_PendingRefreshFlag, false))
        CheckInventory();
}

void GlobalMapZoneManager::CheckInventory()
{
    for (const auto& zone : m_Zones)
    {
        const auto slot = InventoryManager::Instance()->GetSlot(zone->ItemId());
        // OpenInstant comes last because it acts: it is tried only with an open neighbour and an
        // item in hand, and the item is used up only if it succeeds.
        if (zone->HasOpenNeighbour() && slot->Amount() > 0 && zone->OpenInstant())
            slot->RemoveItems(1);
    }
}

void GlobalMapZoneManager::Store(Dictionary& data)
{
    data["openedGlobalMapZones"] = ToList(Mapped(Filtered(m_Zones, &GlobalMapZone::Opened), &GlobalMapZone::ItemId));
}

bool GlobalMapZoneManager::Restore(const Dictionary& data)
{
    const std::vector<int> opened = Mapped(GetList(data, "openedGlobalMapZones"), Convert::ToInt);
    // Zones missing from the list are initialised too, as closed, and a saved id that no zone has
    // is ignored.
    for (const auto& zone : m_Zones)
        zone->Initialize(Contains(opened, zone->ItemId()));
    ZonesRestored();
    return true;
}
