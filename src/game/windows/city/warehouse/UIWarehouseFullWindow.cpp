/*
 * Shows how far one contract's goods overflow the storage and what selling them would bring, then
 * acts on the player's choice. OnOpened keeps the contract, and Refresh works out the figures from
 * it. Selling hands the contract to ContractManager and closes the window; building closes all
 * windows and lets GuideToWarehouse lead the player to the warehouse that FindWarehouseToImprove
 * picks. With no contract, or one without goods, the content is hidden and a warning is logged.
 */
#include "game/windows/city/warehouse/UIWarehouseFullWindow.h"

#include "base/Log.h"
#include "base/Ranges.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ToolsFormat.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/ItemManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/ResourceHolders.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/GuideAnswers.h"
#include "game/windows/city/warehouse/WarehouseSearch.h"

namespace
{
std::string Short(std::int64_t number)
{
    return Tools::NumberToShortSymbolString(number, 4);
}

// The warehouse is chosen now, but whether the player is guided to build or to upgrade it is
// decided when the delayed action runs, from its state at that moment. No guide starts when there
// is no warehouse to improve.
void GuideToWarehouse()
{
    const Ref<BaseQuarterLogic> warehouse = FindWarehouseToImprove();
    if (!warehouse)
        return;
    DelayedActionController::Instance()->SetDelayedAction([warehouse] {
        if (warehouse->IsPlaced())
            Guide::UpgradeQuarter(warehouse);
        else
            Guide::BuildQuarter(warehouse);
    });
}
} // namespace

void UIWarehouseFullWindow::Describe(Fields<UIWarehouseFullWindow>& fields)
{
    fields.Required("m_closeButton", &UIWarehouseFullWindow::m_closeButton);
    fields.Required("m_BuildButton", &UIWarehouseFullWindow::m_BuildButton);
    fields.Required("m_SellButton", &UIWarehouseFullWindow::m_SellButton);
    fields.Required("m_SellButtonLabel", &UIWarehouseFullWindow::m_SellButtonLabel);
    fields.Required("m_Content", &UIWarehouseFullWindow::m_Content);
    fields.Required("m_resourceItemPanel", &UIWarehouseFullWindow::m_resourceItemPanel);
    fields.Message("ShowSellGuide", &UIWarehouseFullWindow::ShowSellGuide);
}
REGISTER_CLASS(UIWarehouseFullWindow);

void UIWarehouseFullWindow::OnOpened(const Any& context)
{
    m_Contract = context.Get<Context>().m_Contract;
    Refresh();
    CloseOnTap(this, {m_closeButton});
    OnTap(this, m_BuildButton, &UIWarehouseFullWindow::OnBuildButtonClicked);
    OnTap(this, m_SellButton, &UIWarehouseFullWindow::OnSellButtonClicked);
}

void UIWarehouseFullWindow::Refresh()
{
    const auto excess =
        m_Contract ? m_Contract->GetRemainingAssuredReward().GetFirstItemPrice<BaseItem>() : std::nullopt;
    // An item that is not a ResourceItem has no price to read, so the button shows 0.
    const ResourceItem* resource = excess ? FindItem<ResourceItem>(excess->m_ItemId) : nullptr;
    // Widened before the multiplication: 50,000 units at 100,000 silver come to 5,000,000,000,
    // which 32 bits cannot hold.
    const std::int64_t silver = resource ? std::int64_t{resource->m_SellPriceMoneyGame} * excess->m_Amount : 0;
    ShowTextKey(m_SellButtonLabel, "sell_item_button_label", Short(silver));
    m_Content->SetActive(excess.has_value());
    // The sell label is already set by now, with 0 silver; the rest needs an item id.
    if (!excess)
        return Log::Warning("The reward that does not fit holds no goods");

    const Ref<InventorySlot> slot = InventoryManager::Instance()->GetSlot(excess->m_ItemId);
    // Drops of the same item count as well. With 900 stored, 150 in excess and 50 in drops, the
    // red figure is 1100, to be read against the slot's limit.
    const std::int64_t total = std::int64_t{slot->Amount()} + excess->m_Amount +
                               DropManager::Instance()->GetDropAmountByItemId(excess->m_ItemId);
    m_resourceItemPanel->ResourceIcon()->SetTextureId(excess->m_ItemId);
    ShowText(m_resourceItemPanel->ResourceNameLabel(), slot->Name());
    ShowText(m_resourceItemPanel->ResourceLabel(),
             Format("[ff0000]{0}[-] / {1}", Short(total), Short(slot->AmountLimit())));
}

void UIWarehouseFullWindow::OnSellButtonClicked()
{
    // Without a contract the tap only closes the window.
    if (m_Contract)
        ContractManager::Instance()->SellContractExcess(m_Contract, UiUtility::TopLayerPosition(m_SellButton),
                                                        SellContractExcessDropMode::FlyAnimation);
    Close();
}

void UIWarehouseFullWindow::ShowSellGuide()
{
    Guide::ShowShield(m_SellButton);
}

void UIWarehouseFullWindow::OnBuildButtonClicked()
{
    // The windows close even when GuideToWarehouse then finds nothing to lead to.
    Close();
    WindowsManager::Instance()->CloseAllWindows();
    GuideToWarehouse();
}

// Lets a test script address the Sell button by its id. It is the one button offered this way, and
// the item id is ignored.
bool UIWarehouseFullWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonSell, m_SellButton}});
}
