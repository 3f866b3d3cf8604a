/*
 * Walks a queue of contracts one at a time and lets the player sell or skip the head. OnOpened
 * fills the queue from the context; Refresh then draws the head and the total, or closes the
 * window once nothing is left. Each button ends in SkipCurrentContract, the one place that removes
 * an entry and draws again. The queue is the only data handed from method to method, so an action
 * works on the head and leaves the removal to that method.
 */
#include "game/windows/city/warehouse/UISellContractExcessWindow.h"

#include "base/Ranges.h"
#include "game/common/ToolsFormat.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/gui/windows/WindowKit.h"

void UISellContractExcessWindow::Describe(Fields<UISellContractExcessWindow>& fields)
{
    fields.Required("m_SellCurrentButton", &UISellContractExcessWindow::m_SellCurrentButton);
    fields.Required("m_SellAllButton", &UISellContractExcessWindow::m_SellAllButton);
    fields.Required("m_SkipCurrentButton", &UISellContractExcessWindow::m_SkipCurrentButton);
    fields.Required("m_CloseButton", &UISellContractExcessWindow::m_CloseButton);
    fields.Required("m_CaptionLabel", &UISellContractExcessWindow::m_CaptionLabel);
    fields.Required("m_MessageLabel", &UISellContractExcessWindow::m_MessageLabel);
    fields.Required("m_ContractResources", &UISellContractExcessWindow::m_ContractResources);
}
REGISTER_CLASS(UISellContractExcessWindow);

void UISellContractExcessWindow::OnOpened(const Any& context)
{
    // The goods and the silver are read from each contract once, and Refresh shows these copies.
    // The queue must be filled before Refresh runs below, since an empty one closes the window at
    // once.
    for (const Ptr<Contract>& contract : context.Get<ContextData>().m_Contracts)
        m_ContractInfoQueue.push_back({contract, contract->GetResourcesForSell(), contract->GetSellRewardSilver()});
    ShowTextKey(m_CaptionLabel, "warehouse_full_window_caption");
    ShowTextKey(m_MessageLabel, "warehouse_full_window_text");
    m_SkipCurrentButton->SetCaption(LocMan::GetStr("skip_label"));
    OnTap(this, m_SellCurrentButton, &UISellContractExcessWindow::SellCurrentContractExcess);
    OnTap(this, m_SellAllButton, &UISellContractExcessWindow::SellAllContractsExcess);
    OnTap(this, m_SkipCurrentButton, &UISellContractExcessWindow::SkipCurrentContract);
    OnTap(this, m_CloseButton, &UISellContractExcessWindow::SkipCurrentContract);
    Refresh();
}

void UISellContractExcessWindow::Refresh()
{
    // Calling front() on an empty deque is undefined, so this exit has to stay ahead of it.
    if (m_ContractInfoQueue.empty())
        return Close();
    const ContractSellInfo& head = m_ContractInfoQueue.front();
    // The total covers the head and all entries behind it. With 120, 80 and 50 silver queued the
    // buttons offer 120 and 250; after one skip they offer 80 and 130.
    const int total = SumOf(m_ContractInfoQueue, &ContractSellInfo::m_SellRewardSilver);
    m_SellCurrentButton->SetCaption(LocMan::GetStrFormat("sell_item_button_label", head.m_SellRewardSilver));
    m_SellAllButton->SetCaption(
        LocMan::GetStrFormat("sell_all_item_button_label", Tools::NumberToShortSymbolString(total, 4)));
    if (const auto& goods = head.m_SellResources)
    {
        // The stored amount is read anew at each refresh. With 950 stored, 100 in excess and a
        // limit of 1000, the text reads 1050 in red against 1000.
        const Ref<InventorySlot> slot = InventoryManager::Instance()->GetSlot(goods->m_ItemId);
        m_ContractResources->Display(
            goods->m_ItemId, Format("[ff0000]{0}[-] / {1}", slot->Amount() + goods->m_Amount, slot->AmountLimit()));
    }
}

void UISellContractExcessWindow::SellCurrentContractExcess()
{
    // A tap that comes while the window closes finds nothing left.
    if (m_ContractInfoQueue.empty())
        return;
    // The sale has to come before the removal, because the contract is taken from the head of the
    // queue.
    ContractManager::Instance()->SellContractExcess(m_ContractInfoQueue.front().m_Contract,
                                                    UiUtility::TopLayerPosition(m_ContractResources),
                                                    SellContractExcessDropMode::FlyAnimation);
    SkipCurrentContract();
}

void UISellContractExcessWindow::SellAllContractsExcess()
{
    // Ends because each pass removes one entry through SkipCurrentContract. The pass that removes
    // the last one also closes the window.
    while (!m_ContractInfoQueue.empty())
        SellCurrentContractExcess();
}

void UISellContractExcessWindow::SkipCurrentContract()
{
    if (m_ContractInfoQueue.empty())
        return;
    m_ContractInfoQueue.pop_front();
    Refresh();
}
