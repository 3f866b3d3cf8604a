/*
 * Fills a card with a contract's name, icon and duration and, when asked to, its price and reward.
 * DisplayData stores the contract and the flag, and Refresh redraws from those two alone, so it
 * can be called again whenever the storage or the contract has changed. The length of the price
 * picks one of two arrangements, and only the grids of that one are filled.
 */
#include "game/windows/contracts/cards/UIContractPanelInfoItem.h"

#include "game/economy/Tools.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/contracts/UIContractResourceItem.h"
#include "game/windows/contracts/cards/ContractCells.h"
#include "game/world/MapObjectStorage.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/layout/UIGrid.h"

REGISTER_CLASS(UIContractPanelInfoItem);

namespace
{
// Takes its own copy and keeps the order of what is left: amounts 5, 0, 3 become 5, 3.
std::vector<ItemPrice> WithoutZeros(std::vector<ItemPrice> entries)
{
    std::erase_if(entries, [](ItemPrice entry) { return entry.m_Amount < 1; });
    return entries;
}
} // namespace

void UIContractPanelInfoItem::Describe(Fields<UIContractPanelInfoItem>& fields)
{
    fields.Required("m_contractStartInfo1", &UIContractPanelInfoItem::m_contractStartInfo1);
    fields.Required("m_startResourcesList1", &UIContractPanelInfoItem::m_startResourcesList1);
    fields.Required("m_rewardResourcesList1", &UIContractPanelInfoItem::m_rewardResourcesList1);
    fields.Required("m_contractStartInfo2", &UIContractPanelInfoItem::m_contractStartInfo2);
    fields.Required("m_startResourcesList2", &UIContractPanelInfoItem::m_startResourcesList2);
    fields.Required("m_rewardResourcesList2", &UIContractPanelInfoItem::m_rewardResourcesList2);
    fields.Required("m_contractNameLabel", &UIContractPanelInfoItem::m_contractNameLabel);
    fields.Required("m_contractIcon", &UIContractPanelInfoItem::m_contractIcon);
    fields.Optional("m_DurationTimer", &UIContractPanelInfoItem::m_DurationTimer);
    fields.Optional("m_FreeNote", &UIContractPanelInfoItem::m_FreeNote);
}

void UIContractPanelInfoItem::DisplayData(Ptr<Contract> contract, bool showResourcesInfo)
{
    m_Contract = std::move(contract);
    m_ShowResourcesInfo = showResourcesInfo;
    Refresh();
}

void UIContractPanelInfoItem::Refresh()
{
    // With no contract the card keeps whatever it showed before.
    if (!m_Contract)
        return;
    ShowText(m_contractNameLabel, m_Contract->ItemData()->Name());
    m_contractIcon->SetTextureId(m_Contract->ID());
    ContractCells::ShowDuration(m_DurationTimer, *m_Contract);
    // All four grids are emptied before the early return and before the arrangement is chosen, so
    // no cells of the last contract stay behind in a grid that is not filled this time.
    for (const auto& grid :
         {m_startResourcesList1, m_startResourcesList2, m_rewardResourcesList1, m_rewardResourcesList2})
        grid->GetSceneObject().DestroyChildren();
    ShowPart(m_FreeNote, m_ShowResourcesInfo && m_Contract->GetStartPrice().IsEmpty());
    if (!m_ShowResourcesInfo)
        return;

    const Pay price = m_Contract->GetStartPrice();
    const bool isLong = ContractCells::OfPrice(price).size() > 2;
    (isLong ? m_contractStartInfo1 : m_contractStartInfo2)->SetActive(false);
    (isLong ? m_contractStartInfo2 : m_contractStartInfo1)->SetActive(true);

    const Ptr<UIContractResourceItem> original = ContractCells::LoadCell("ContractResourceInfoItem");
    // The whole price is fetched and its zeros dropped before the cut to kMaxPriceCells; cutting
    // first would let a zero entry use up a cell.
    std::vector<ItemPrice> entries = WithoutZeros(ContractCells::OfPrice(price, SIZE_MAX));
    entries.resize(std::min(entries.size(), ContractCells::kMaxPriceCells));
    // Zeros must go here too, since the loop below marks a cell as lacking by the mere presence of
    // its item id.
    const std::vector<ItemPrice> lack = WithoutZeros(
        ContractCells::OfPrice(Tools::GetWithdrawLack(price, ContractCells::StorageOf(*m_Contract).Get()), SIZE_MAX));
    const auto cells = ContractCells::Fill(isLong ? *m_startResourcesList2 : *m_startResourcesList1, original, entries);
    // Relies on cell i standing for entry i.
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i]->SetLack(std::ranges::count(lack, entries[i].m_ItemId, &ItemPrice::m_ItemId) > 0);
    ContractCells::Fill(isLong ? *m_rewardResourcesList2 : *m_rewardResourcesList1, original,
                        WithoutZeros(ContractCells::OfReward(*m_Contract)));
}
