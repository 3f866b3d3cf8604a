#pragma once

#include "engine/scene/Component.h"

#include <vector>

class CellGrid;
class QuestItem;
class UIBaseButton;
class UIBaseImage;
class UIDraggablePanel;
class UILabel;

/// A tile with one part of a reward.
class UIQuestRewardPanel final : public Component
{
public:
    static constexpr const char* kTemplate = "Prefabs/GUI/Windows/GridItems/QuestRewardItem";

    static void Describe(Fields<UIQuestRewardPanel>& fields);

    void Display(int textureId, int amount);

private:
    Ref<UIBaseImage> m_Image;
    Ref<UILabel> m_AmountLabel;
};

/// One tile of a strip of rewards. Tiles are named by their kind, so that a grid that sorts by name keeps the kinds in
/// order.
struct RewardTile
{
    const char* name;
    int textureId;
    int amount;
};

/// Replaces the grid's children by the tiles, in order.
void ShowRewardTiles(CellGrid& grid, const std::vector<RewardTile>& tiles);
/// Replaces the grid's children by a tile for each part of the quest's reward, and tells how many there are.
std::size_t ShowQuestRewards(CellGrid& grid, const QuestItem& quest);
/// Lets two buttons scroll a strip of tiles. They show only if the tiles do not fit.
void ScrollRewardsBy(UIDraggablePanel& strip, Ref<UIBaseButton> left, Ref<UIBaseButton> right);
