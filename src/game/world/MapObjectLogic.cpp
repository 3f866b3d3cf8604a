/*
 * Ties a map object to its profile and gives it a storage that is filled from an item, saved and
 * restored. A null item leaves the flag for contracts at its default, true.
 */
#include "game/world/MapObjectLogic.h"

#include "game/content/profiles/MapObjectProfiles.h"
#include "game/economy/items/BaseItem.h"

void MapObjectLogic::Initialize(const MapObjectProfile& profile)
{
    m_Profile = &profile;
    m_Id = profile.m_Id;
}

void MapStorageObjectLogic::InitializeStorage(const BaseItem* item)
{
    if (!item)
        return;
    m_Storage->AddFixedItemIds(item->m_FixedStorageItemids);
    m_UseStorage = item->m_UseInternalStorage;
}

void MapStorageObjectLogic::SetupInitialStorage(const BaseItem* item)
{
    // Cleared even without an item, so null leaves an empty storage rather than the old content.
    m_Storage->Clear();
    if (item)
        m_Storage->Deposit(Pay{.m_Items = item->m_StorageContent});
}

void MapStorageObjectLogic::Store(Dictionary& data)
{
    data["item_storage"] = RecordOf(*m_Storage);
}

bool MapStorageObjectLogic::Restore(const Dictionary& data)
{
    return m_Storage->Restore(GetData(data, "item_storage"));
}
