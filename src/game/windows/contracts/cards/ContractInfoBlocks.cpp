/*
 * The blocks that make up a contract card, each filling its own labels, timers and grids from a
 * contract. The lists come from ContractCells; they are drawn here as UIResourceItem cells, or by
 * FillReward where a bonus has to be marked. The start, reward and base blocks draw only when they
 * are called. The working and restart blocks also subscribe to the contract's OnUpdateTime, so
 * they must drop the old contract before they take a new one.
 */
#include "game/windows/contracts/cards/ContractInfoBlocks.h"

#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/contracts/UIContractResourceItem.h"
#include "game/windows/contracts/cards/ContractCells.h"
#include "game/windows/contracts/cards/UIContractPanelItemData.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/layout/UIGrid.h"

REGISTER_CLASS(UIContractInfo);
REGISTER_CLASS(UIContractStartInfo);
REGISTER_CLASS(UIContractRewardInfo);
REGISTER_CLASS(UIContractBaseInfo);
REGISTER_CLASS(UIContractWorkingInfo);
REGISTER_CLASS(UIContractRestartInfo);
REGISTER_CLASS(UIContractTransportInfo);

namespace
{
// Replaces the grid's cells with one for each entry. Nothing is set up here for marking a lack,
// unlike in UIContractStartInfo.
void FillItems(CellGrid& grid, Ref<UIResourceItem> original, const std::vector<ItemPrice>& entries)
{
    RebuildChildren(grid.GetSceneObject(), original, entries,
                    [](UIResourceItem& cell, ItemPrice entry) { cell.Init(entry.m_ItemId, entry.m_Amount); });
}

// Works the reputation out from the town, the fixed reward's items and the reputation factor,
// instead of asking the contract for its reputation reward. Without a town the amount is 0, and
// OfReward then leaves the entry out.
std::vector<ItemPrice> FlightReward(const Contract& contract)
{
    const Pay reward = contract.GetFixedReward();
    const int city = contract.GetContractData().m_CityItemId;
    const float factor = contract.Factors().GetResultReputationFactor();
    return ContractCells::OfReward(reward, city > 0 ? Tools::GetReputationAmount(city, reward.m_Items, factor) : 0);
}
} // namespace

void UIContractInfo::Describe(Fields<UIContractInfo>& fields)
{
    fields.Required("m_ContractIcon", &UIContractInfo::m_ContractIcon);
    fields.Required("m_ContractName", &UIContractInfo::m_ContractName);
    fields.Optional("m_DurationTimer", &UIContractInfo::m_DurationTimer);
    fields.Required("m_ResourceName", &UIContractInfo::m_ResourceName);
}

// The contract and its item data are used untested, so both must exist. The duration timer may be
// missing, which ShowDuration allows for.
void UIContractInfo::Refresh(const UIContractPanelItemData& data)
{
    const ContractItem& item = *data.Contract->ItemData();
    m_ContractIcon->SetTextureId(item.m_itemId);
    ShowText(m_ContractName, item.Name());
    ContractCells::ShowDuration(m_DurationTimer, *data.Contract);
    // Only the first reward item is named, however many there are; a contract that pays no items
    // is labelled as money.
    if (item.m_rewardItems.empty())
        ShowTextKey(m_ResourceName, "money_game_label");
    else if (const BaseItem* resource = FindItem(item.m_rewardItems.front().m_ItemId))
        ShowText(m_ResourceName, resource->Name());
}

void UIContractStartInfo::Describe(Fields<UIContractStartInfo>& fields)
{
    fields.Required("m_CellTemplate", &UIContractStartInfo::m_CellTemplate);
    fields.Required("m_ResourceList", &UIContractStartInfo::m_ResourceList);
    fields.Optional("m_FreeNote", &UIContractStartInfo::m_FreeNote);
}

// Shows the start price in at most kMaxPriceCells cells and marks what is lacking. The storage is
// looked up once and shared by the cells.
void UIContractStartInfo::Refresh(const Contract& contract)
{
    const Pay price = contract.GetStartPrice();
    const std::vector<ItemPrice> entries = ContractCells::OfPrice(price);
    const Ref<MapObjectStorage> storage = ContractCells::StorageOf(contract);
    RebuildChildren(m_ResourceList->GetSceneObject(), m_CellTemplate, entries,
                    [&](UIResourceItem& cell, ItemPrice entry) {
                        cell.SetEnableLack(true);
                        // Depends on the number of cells, and is the same for all of them: three
                        // entries turn it on, four or five turn it off.
                        cell.SetEnableLackWithPrice(entries.size() < 4);
                        cell.Init(entry.m_ItemId, entry.m_Amount);
                        // Silver is not linked to the storage; the other entries are, since the
                        // mine or map quarter pays part of the price.
                        if (entry.m_ItemId != UIResourceItem::SILVER)
                            cell.LinkMapObjectStorage(storage);
                    });
    // The list leaves gold out, so an empty list alone does not prove that the start costs
    // nothing; the price itself must be empty too.
    ShowPart(m_FreeNote, entries.empty() && price.IsEmpty());
}

void UIContractRewardInfo::Describe(Fields<UIContractRewardInfo>& fields)
{
    fields.Required("m_CellTemplate", &UIContractRewardInfo::m_CellTemplate);
    fields.Required("m_PanelWithDrop", &UIContractRewardInfo::m_PanelWithDrop);
    fields.Required("m_PanelWithoutDrop", &UIContractRewardInfo::m_PanelWithoutDrop);
    fields.Required("m_ResourceListWithDrop", &UIContractRewardInfo::m_ResourceListWithDrop);
    fields.Required("m_ResourceListWithoutDrop", &UIContractRewardInfo::m_ResourceListWithoutDrop);
    fields.Required("m_DropButton", &UIContractRewardInfo::m_DropButton);
    fields.Optional("m_HighlightColor", &UIContractRewardInfo::m_HighlightColor);
    fields.Optional("m_NormalColor", &UIContractRewardInfo::m_NormalColor);
}

void UIContractRewardInfo::WhenCreated()
{
    // The handler reads m_contract when the tap comes, so it opens the contract shown at that
    // moment, and before the first Refresh it does nothing.
    OnTap(this, m_DropButton, [this] {
        if (m_contract)
            WindowsManager::Instance()->OpenWindow("UIContractInfoWindow",
                                                   const_cast<ContractItem*>(m_contract->ItemData()));
    });
}

// Picks one of two panels by whether the contract has an available drop, and fills that panel's
// list. The list of the hidden panel is emptied, so no cells of an earlier contract stay in it.
// The contract must not be null.
void UIContractRewardInfo::Refresh(Ref<Contract> contract)
{
    m_contract = contract;
    const bool hasDrop = contract->ItemData()->m_completeRewards.ContainsAnyAvailable();
    m_PanelWithDrop->SetActive(hasDrop);
    m_PanelWithoutDrop->SetActive(!hasDrop);
    (hasDrop ? m_ResourceListWithoutDrop : m_ResourceListWithDrop)->GetSceneObject().DestroyChildren();
    // The quarter's factor decides the colour of silver and resources; FillReward judges
    // reputation by its own factor.
    ContractCells::FillReward(hasDrop ? *m_ResourceListWithDrop : *m_ResourceListWithoutDrop, m_CellTemplate, *contract,
                              contract->Factors().QuarterFixedRewardFactor, {m_HighlightColor, m_NormalColor});
}

void UIContractBaseInfo::Describe(Fields<UIContractBaseInfo>& fields)
{
    fields.Required("m_StartResourceList", &UIContractBaseInfo::m_StartResourceList);
    fields.Required("m_RewardResourceList", &UIContractBaseInfo::m_RewardResourceList);
    fields.Optional("m_Timer", &UIContractBaseInfo::m_Timer);
    fields.Required("m_StartCellTemplate", &UIContractBaseInfo::m_StartCellTemplate);
    fields.Required("m_RewardCellTemplate", &UIContractBaseInfo::m_RewardCellTemplate);
}

// Keeps the contract so that Refresh can be called again without it. Null is allowed, and Refresh
// then returns at once.
void UIContractBaseInfo::Init(Ref<Contract> contract)
{
    m_contract = contract;
    Refresh();
}

void UIContractBaseInfo::Refresh()
{
    if (!m_contract)
        return;
    ContractCells::ShowDuration(m_Timer, *m_contract);
    // SIZE_MAX lifts the usual limit of five cells: a price of eight parts shows all eight.
    FillItems(*m_StartResourceList, m_StartCellTemplate, ContractCells::OfPrice(m_contract->GetStartPrice(), SIZE_MAX));
    FillItems(*m_RewardResourceList, m_RewardCellTemplate, FlightReward(*m_contract));
}

void UIContractWorkingInfo::Describe(Fields<UIContractWorkingInfo>& fields)
{
    fields.Required("m_RewardResourceList", &UIContractWorkingInfo::m_RewardResourceList);
    fields.Optional("m_Timer", &UIContractWorkingInfo::m_Timer);
    fields.Required("m_RewardCellTemplate", &UIContractWorkingInfo::m_RewardCellTemplate);
}

// Moves the subscription from the old contract to the new one. The old handler has to go before
// m_contract is overwritten, or the timer would go on receiving the earlier contract's seconds as
// well.
void UIContractWorkingInfo::Init(Ref<Contract> contract)
{
    if (m_contract)
        m_contract->OnUpdateTime.RemoveAll(this);
    m_contract = contract;
    if (m_contract)
        m_contract->OnUpdateTime.Add(this, [this](float seconds) { ContractCells::ShowTimeLeft(m_Timer, seconds); });
    // Draws at once, without waiting for the first time event.
    Refresh();
}

void UIContractWorkingInfo::Refresh()
{
    if (!m_contract)
        return;
    // A contract that waits to be closed shows 0. In the other states the timer starts with the
    // whole duration, until OnUpdateTime brings the seconds that are left.
    if (m_contract->State() == ContractState::WaitingForClose)
        ContractCells::ShowTimeLeft(m_Timer, 0);
    else
        ContractCells::ShowDuration(m_Timer, *m_contract);
    FillItems(*m_RewardResourceList, m_RewardCellTemplate, FlightReward(*m_contract));
}

void UIContractRestartInfo::Describe(Fields<UIContractRestartInfo>& fields)
{
    // Required, unlike the timers of the other blocks, so Refresh uses it without a test.
    fields.Required("m_Timer", &UIContractRestartInfo::m_Timer);
}

void UIContractRestartInfo::Init(Ref<Contract> contract)
{
    if (m_contract)
        m_contract->OnUpdateTime.RemoveAll(this);
    // A contract that is not an AirContract becomes null here, and the block then neither
    // subscribes nor changes its timer.
    m_contract = contract.As<AirContract>();
    if (m_contract)
        m_contract->OnUpdateTime.Add(this, &UIContractRestartInfo::Refresh);
    Refresh();
}

// Serves both Init and the time event, so it takes no seconds and asks the contract for what
// remains.
void UIContractRestartInfo::Refresh()
{
    if (m_contract)
        m_Timer->UpdateTime(m_contract->RemainingTime());
}

// All four parts are optional, so whatever uses one must first test it for null.
void UIContractTransportInfo::Describe(Fields<UIContractTransportInfo>& fields)
{
    fields.Optional("m_TransportWindowButton", &UIContractTransportInfo::m_TransportWindowButton);
    fields.Optional("m_Icon", &UIContractTransportInfo::m_Icon);
    fields.Optional("m_Label", &UIContractTransportInfo::m_Label);
    fields.Optional("m_DisablePanel", &UIContractTransportInfo::m_DisablePanel);
}
