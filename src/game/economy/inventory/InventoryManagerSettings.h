#pragma once

#include "engine/assets/Asset.h"

#include <vector>

template <class T>
class Fields;

struct InventoryStartItemInfo
{
    static void Describe(Fields<InventoryStartItemInfo>& fields);

    int m_itemId = 0;
    int m_amount = 0;
};

/// The items with which a new player starts on the main map.
class InventoryManagerSettings final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/Settings/InventoryManagerSettings";
    static void Describe(Fields<InventoryManagerSettings>& fields);

    std::vector<InventoryStartItemInfo> m_startItems;
};
