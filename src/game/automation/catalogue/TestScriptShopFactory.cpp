/*
 * Builds the click sequences that buy items through the game's own windows, with cheats that give
 * the price ahead of the purchase. Devices go through UICraftWindow and other items through
 * UIShopWindow, and both paths share one template for the clicks that follow. What to buy is
 * decided while the steps are built, from the catalogue and the fleet as they stand then, so
 * purchases that the steps make later don't alter the list.
 */
#include "game/automation/catalogue/TestScriptShopFactory.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/automation/catalogue/CatalogueSteps.h"
#include "game/automation/catalogue/TestScriptResourceFactory.h"
#include "game/economy/ItemHelper.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/dialogs/UIActionWindow.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/rewards/EngineRewardWindows.h"
#include "game/windows/fleet/craft/UICraftWindow.h"

#include <stdexcept>

using namespace CatalogueSteps;
using AutoTests::ScriptSteps;
using TestScriptResourceFactory::StepsResourcesForPay;

namespace
{
/// The card's purchase in the window W, its confirmation and the news of a new engine.
template <class W>
ScriptSteps Purchase(const BaseItem& item)
{
    // The first click's target depends on the item's type and the second's on its own id, so one
    // sequence serves both windows.
    return {WindowClick<W>(ItemHelper::ItemTypeToComponentId(item)),
            WindowClickOn<W>(ComponentId::ShopBuy, item.m_itemId),
            Wait(1),
            WindowClick<UIPurchaseConfirmWindow>(ComponentId::ButtonOk, true),
            Wait(1),
            WindowClick<UINewTransportWindow>(ComponentId::ButtonClose, true)};
}

ScriptSteps StepsBuyDevice(const DeviceItem& device)
{
    ScriptSteps steps{EntityClick<BottomLeftPanel>(ComponentId::HudCraft)};
    // An assemblable device costs its assembly pay instead of its price, so the cheat has to give
    // that one.
    Append(steps, StepsResourcesForPay(device.IsAssemblable() ? device.GetAssemblePay() : device.GetPrice()));
    Append(steps, Purchase<UICraftWindow>(device));
    return steps;
}

ScriptSteps StepsBuyInShop(const BaseItem& item)
{
    ScriptSteps steps = StepsResourcesForPay(item.GetPrice());
    steps.push_back(EntityClick<BottomLeftPanel>(ComponentId::HudShop));
    Append(steps, Purchase<UIShopWindow>(item));
    return steps;
}

/// On sale, open to the player, and of no kind that he owns already.
bool IsForSale(const DeviceItem& item, bool owned)
{
    // The caller works out `owned`, because engines and wagons are kept in separate lists of the
    // fleet.
    return !item.m_InventoryHide && !item.m_ShopHide && !item.m_Leasehold && item.IsAvailable() && item.CheckUnlock() &&
           !owned;
}

// ID() is matched with the item's catalogue id, so it names the kind and not the single unit: one
// owned unit rules out its whole kind.
template <class Unit>
bool Owns(const std::vector<Ptr<Unit>>& units, int itemId)
{
    return std::ranges::any_of(units, [itemId](const Ptr<Unit>& unit) { return unit->ID() == itemId; });
}
} // namespace

namespace TestScriptShopFactory
{
ScriptSteps StepsBuyItemsInStore(const std::vector<const BaseItem*>& items)
{
    const auto isDevice = [](const BaseItem* item) { return dynamic_cast<const DeviceItem*>(item) != nullptr; };
    // An engine and a wagon are both devices, so they are not mixed and share one open window; an
    // engine and a shop item are mixed, and each purchase then closes its window because the next
    // may need the other. An empty list is not mixed either.
    const bool mixed = std::ranges::any_of(items, isDevice) && !std::ranges::all_of(items, isDevice);
    ScriptSteps steps;
    for (const BaseItem* item : items)
    {
        if (const auto* device = dynamic_cast<const DeviceItem*>(item))
        {
            Append(steps, StepsBuyDevice(*device));
            if (mixed)
                steps.push_back(EntityClick<UICraftWindow>(ComponentId::ButtonClose));
        }
        else
        {
            Append(steps, StepsBuyInShop(*item));
            if (mixed)
                steps.push_back(EntityClick<UIShopWindow>(ComponentId::ButtonClose));
        }
    }
    Append(steps, {Wait(1), WindowClick<UIShopWindow>(ComponentId::ButtonClose, true)});
    return steps;
}

ScriptSteps StepsBuyItemsInStore(std::span<const int> itemsIds)
{
    // The ids are looked up while the steps are built, so an unknown one throws before any
    // purchase has begun.
    return StepsBuyItemsInStore(Mapped(itemsIds, [](int id) {
        const BaseItem* item = FindItem(id);
        if (!item)
            throw std::invalid_argument(Format("No item of the catalogue has the id {0}", id));
        return item;
    }));
}

ScriptSteps StepsBuyEveryAvailableTransport()
{
    const TransportManager& fleet = *TransportManager::Instance();
    std::vector<const BaseItem*> engines;
    for (const TransportItem* item : ItemManager::Instance()->GetItems<TransportItem>())
        if (IsForSale(*item, Owns(fleet.Engines(), item->m_itemId)))
            engines.push_back(item);
    std::vector<const BaseItem*> wagons;
    // Tenders are left out even when they are on sale.
    for (const WagonItem* item : ItemManager::Instance()->GetItems<WagonItem>())
        if (!item->m_isTender && IsForSale(*item, Owns(fleet.Wagons(), item->m_itemId)))
            wagons.push_back(item);

    ScriptSteps steps;
    // Both groups hold devices only, so neither counts as mixed. An empty group is skipped because
    // StepsBuyItemsInStore would still add its closing wait and click for it.
    for (const auto* group : {&engines, &wagons})
        if (!group->empty())
            Append(steps, StepsBuyItemsInStore(*group));
    return steps;
}
} // namespace TestScriptShopFactory
