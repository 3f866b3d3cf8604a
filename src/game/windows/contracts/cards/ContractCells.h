#pragma once

#include "engine/scene/Component.h"
#include "game/common/Pay.h"

class CellGrid;
class Contract;
class MapObjectStorage;
class UIContractResourceItem;
class UITimer;

/// What the kinds of contract card have in common. In a list, silver, experience and reputation go by UIResourceItem's
/// ids. No card shows gold.
namespace ContractCells
{
inline constexpr std::size_t kMaxPriceCells = 5;

/// Silver, then the items.
[[nodiscard]] std::vector<ItemPrice> OfPrice(const Pay& price, std::size_t limit = kMaxPriceCells);
/// Silver, experience, the items, then reputation.
[[nodiscard]] std::vector<ItemPrice> OfReward(const Pay& reward, int reputation = 0);
/// The contract's fixed reward with the reputation that it earns.
[[nodiscard]] std::vector<ItemPrice> OfReward(const Contract& contract);

/// Replaces the grid's cells, and answers the new ones in order.
std::vector<Ref<UIContractResourceItem>> Fill(CellGrid& grid, Ref<UIContractResourceItem> original,
                                              const std::vector<ItemPrice>& entries);

struct RewardColors
{
    Color raised;
    Color normal;
};
/// Shows the reward and marks what a bonus has raised. `rewardFactor` counts for silver and resources.
void FillReward(CellGrid& grid, Ref<UIContractResourceItem> original, const Contract& contract, float rewardFactor,
                const RewardColors& colors);
/// A cell's template in Prefabs/GUI/Windows/GridItems.
[[nodiscard]] Ptr<UIContractResourceItem> LoadCell(std::string_view name);

// Both pass over a timer that the layout leaves out.
/// Highlighted when something shortens it.
void ShowDuration(Ref<UITimer> timer, const Contract& contract);
void ShowTimeLeft(Ref<UITimer> timer, float seconds);

/// That of the contract's mine or map quarter, which pays part of the price; null when it has none.
[[nodiscard]] Ref<MapObjectStorage> StorageOf(const Contract& contract);
} // namespace ContractCells
