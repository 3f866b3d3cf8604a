/*
 * Turns a contract's price and reward into ordered lists of id and amount, and such lists into
 * grid cells. The Pay form of OfReward fixes the order, and both OfPrice and the contract form go
 * through it. Fill makes a cell for each entry, and FillReward then colours the cells by their
 * position in the list. Nothing is kept between calls.
 */
#include "game/windows/contracts/cards/ContractCells.h"

#include "game/common/ids/TextureIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/economy/ItemManager.h"
#include "game/economy/ToolsRules.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/controls/display/UITimer.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/contracts/UIContractResourceItem.h"
#include "game/world/MapObjectLogic.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/layout/UIGrid.h"

namespace ContractCells
{
namespace
{
// A currency of 0 or less makes no entry and so takes up no cell.
void AddIfAny(std::vector<ItemPrice>& entries, int id, int amount)
{
    if (amount > 0)
        entries.push_back({id, amount});
}

// The three currencies have textures of their own; for anything else the item id is also the
// texture id.
int TextureOf(int id)
{
    switch (id)
    {
    case UIResourceItem::SILVER: return TextureIds::kSilver;
    case UIResourceItem::EXPERIENCE: return TextureIds::kExperience;
    case UIResourceItem::REPUTATION: return TextureIds::kReputation;
    default: return id;
    }
}
} // namespace

std::vector<ItemPrice> OfPrice(const Pay& price, std::size_t limit)
{
    // Only silver and the items are handed on, so experience in a price never reaches the list.
    std::vector<ItemPrice> entries = OfReward({.m_GameMoney = price.m_GameMoney, .m_Items = price.m_Items});
    // The min keeps resize from growing the list with blank entries: with a limit of 5, three
    // entries stay three, and seven lose their last two.
    entries.resize(std::min(entries.size(), limit));
    return entries;
}

std::vector<ItemPrice> OfReward(const Pay& reward, int reputation)
{
    std::vector<ItemPrice> entries;
    AddIfAny(entries, UIResourceItem::SILVER, reward.m_GameMoney);
    AddIfAny(entries, UIResourceItem::EXPERIENCE, reward.m_Experience);
    entries.insert(entries.end(), reward.m_Items.begin(), reward.m_Items.end());
    AddIfAny(entries, UIResourceItem::REPUTATION, reputation);
    return entries;
}

std::vector<ItemPrice> OfReward(const Contract& contract)
{
    const std::optional<CityReputation> reputation = contract.GetReputationReward();
    // A contract without a reputation reward passes 0, which adds no entry.
    return OfReward(contract.GetFixedReward(), reputation ? reputation->m_Amount : 0);
}

std::vector<Ref<UIContractResourceItem>> Fill(CellGrid& grid, Ref<UIContractResourceItem> original,
                                              const std::vector<ItemPrice>& entries)
{
    std::vector<Ref<UIContractResourceItem>> cells;
    // The cells are gathered in the order of the entries, which FillReward relies on to match the
    // two.
    RebuildChildren(grid.GetSceneObject(), original, entries, [&](UIContractResourceItem& cell, ItemPrice entry) {
        cell.Display(TextureOf(entry.m_ItemId), entry.m_Amount);
        cells.emplace_back(&cell);
    });
    return cells;
}

void FillReward(CellGrid& grid, Ref<UIContractResourceItem> original, const Contract& contract, float rewardFactor,
                const RewardColors& colors)
{
    const std::vector<ItemPrice> entries = OfReward(contract);
    for (std::size_t i = 0; const auto& cell : Fill(grid, original, entries))
    {
        // The index moves on here, before the continue below, or the cells after experience would
        // be matched to the wrong entries.
        const int id = entries[i++].m_ItemId;
        if (id == UIResourceItem::EXPERIENCE)
            continue;
        // Reputation is judged by its own factor, silver and resources by rewardFactor. At a
        // rewardFactor of 1.2 silver is marked as raised, while an item that is not a ResourceItem
        // stays normal.
        const bool raised = id == UIResourceItem::REPUTATION
                                ? contract.Factors().GetResultReputationFactor() > 1
                                : rewardFactor > 1 && (id == UIResourceItem::SILVER || FindItem<ResourceItem>(id));
        cell->ResourceCount()->SetColor(raised ? colors.raised : colors.normal);
    }
}

Ptr<UIContractResourceItem> LoadCell(std::string_view name)
{
    return DynamicContentProvider::Load<UIContractResourceItem>(Format("Prefabs/GUI/Windows/GridItems/{0}", name));
}

void ShowDuration(Ref<UITimer> timer, const Contract& contract)
{
    if (!timer)
        return;
    timer->UpdateTime(contract.Duration());
    // A factor of 0.8 shortens the contract and highlights the timer; exactly 1 does not.
    timer->UpdateHighlight(contract.Factors().GetResultDurationFactor() < 1);
}

void ShowTimeLeft(Ref<UITimer> timer, float seconds)
{
    if (!timer)
        return;
    timer->UpdateTime(seconds);
    // The same timer may have been highlighted by ShowDuration, so the mark is taken off.
    timer->UpdateHighlight(false);
}

Ref<MapObjectStorage> StorageOf(const Contract& contract)
{
    // An id of 0 or less means no owner. An id that the lookup cannot find also ends in null, so
    // callers must be ready for it.
    const int ownerId = contract.GetContractData().m_MineId;
    const Ref<MapStorageObjectLogic> owner = ownerId > 0 ? Tools::GetMapStorageObjectLogicById(ownerId) : nullptr;
    return owner ? &owner->Storage() : nullptr;
}
} // namespace ContractCells
