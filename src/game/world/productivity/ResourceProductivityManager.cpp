/*
 * Feeds the earnings of the player into one hourly record per resource and hands out the resulting
 * figures. Init creates the records, the two subscriptions made at instance start pass gains to
 * Count, and every read refreshes the records it uses first. Restore fills only records that exist
 * already, so Init has to run before it.
 */
#include "game/world/productivity/ResourceProductivityManager.h"

#include "base/Log.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/ResourceItem.h"

void ResourceProductivityManager::Init()
{
    for (const ResourceItem* resource : ItemManager::Instance()->GetItems<ResourceItem>())
        if (resource->m_ResourceType != ResourceType::Glory)
            m_ResourceData[resource->m_itemId] = Make<ResourceProductivity>(resource->m_itemId);
}

void ResourceProductivityManager::OnInstanceStart()
{
    InventoryManager::Instance()->OnItemAdd.Add(this, [this](Ref<InventorySlot> slot, int amount) {
        if (slot->Item()->Type() == BaseItem::ItemType::Resource)
            Count(slot->ItemId(), amount);
    });
    // Only gains count. Spending arrives as a negative change and must not lower the figure for
    // what was earned.
    PlayerProfileManager::Instance()->OnSilverChange.Add(this, [this](int silverDelta) {
        if (silverDelta > 0)
            Count(ResourceIds::kSilver, silverDelta);
    });
    RefreshAll();
}

void ResourceProductivityManager::OnPause(bool paused)
{
    // Hours may have gone by during the pause, so the records are shifted on return.
    if (!paused)
        RefreshAll();
}

void ResourceProductivityManager::RefreshAll()
{
    for (const auto& [resourceId, productivity] : m_ResourceData)
        productivity->Refresh();
}

Ptr<ResourceProductivity> ResourceProductivityManager::Current(int resourceId)
{
    const auto known = m_ResourceData.Get(resourceId);
    // The new record is not put into the map here, so merely asking about an unknown id leaves no
    // entry behind.
    const auto productivity = known ? known : Make<ResourceProductivity>(resourceId);
    productivity->Refresh();
    return productivity;
}

void ResourceProductivityManager::Count(int resourceId, int amount)
{
    const auto productivity = Current(resourceId);
    productivity->AddResource(amount);
    // Stores a record that Current has just made; for a known id this puts the same pointer back.
    m_ResourceData[resourceId] = productivity;
}

std::vector<Ptr<IResourceProductivity>> ResourceProductivityManager::GetResourceProductivities()
{
    RefreshAll();
    const auto all = m_ResourceData.Values();
    // Copies the pointers into a list of the interface type. The objects stay the live ones, so
    // later earnings show through them.
    return {all.begin(), all.end()};
}

void ResourceProductivityManager::Store(Dictionary& data)
{
    data["resource_productivities"] = RecordsOf(m_ResourceData.Values());
}

bool ResourceProductivityManager::Restore(const Dictionary& data)
{
    return Guarded(*this, [&] {
        for (const Dictionary& record : GetRecords(data, "resource_productivities"))
        {
            const int resourceId = GetInt(record, "resource_id");
            if (resourceId == 0)
                Log::Warning("Resource Id shuld not be 0");
            else if (const auto productivity = m_ResourceData.Get(resourceId))
                productivity->Restore(record);
        }
    });
}
