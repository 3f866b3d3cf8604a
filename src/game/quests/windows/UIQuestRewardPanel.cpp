/*
 * Turns a quest's reward into a row of tiles with a picture and an amount. ShowQuestRewards
 * gathers the parts and drops the empty ones, ShowRewardTiles rebuilds the grid from any such
 * list, and ScrollRewardsBy adds the scroll buttons, so it belongs after the tiles are placed.
 */
#include "game/quests/windows/UIQuestRewardPanel.h"

#include "game/common/ids/TextureIds.h"
#include "game/content/DynamicContentProvider.h"
#include "game/economy/items/QuestItem.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/layout/UIGrid.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

void UIQuestRewardPanel::Describe(Fields<UIQuestRewardPanel>& fields)
{
    fields.Required("m_Image", &UIQuestRewardPanel::m_Image);
    fields.Required("m_AmountLabel", &UIQuestRewardPanel::m_AmountLabel);
}
REGISTER_CLASS(UIQuestRewardPanel);

void UIQuestRewardPanel::Display(int textureId, int amount)
{
    m_Image->SetTextureId(textureId);
    m_AmountLabel->SetText(std::to_string(amount));
}

void ShowRewardTiles(CellGrid& grid, const std::vector<RewardTile>& tiles)
{
    RebuildChildren(grid.GetSceneObject(),
                    DynamicContentProvider::Load<UIQuestRewardPanel>(UIQuestRewardPanel::kTemplate), tiles,
                    [](UIQuestRewardPanel& panel, const RewardTile& tile) {
                        // The name is set on every rebuilt child, since a grid that sorts by name
                        // relies on it.
                        panel.GetSceneObject().SetName(tile.name);
                        panel.Display(tile.textureId, tile.amount);
                    });
}

std::size_t ShowQuestRewards(CellGrid& grid, const QuestItem& quest)
{
    std::vector<RewardTile> tiles = {{"01", TextureIds::kSilver, quest.m_RewardGameMoney},
                                     {"02", TextureIds::kGold, quest.m_RewardRealMoney},
                                     {"03", TextureIds::kExperience, quest.m_RewardExperience},
                                     {"04", TextureIds::kReputation, quest.m_RewardReputation}};
    // Items share one name, so sorting by name puts them after the four fixed kinds but does not
    // order them among themselves. The item's id also serves as its texture id.
    for (const ItemPrice& reward : quest.m_RewardItems)
        tiles.push_back({"05", reward.m_ItemId, reward.m_Amount});
    // A reward of 100 silver, 50 experience and one item three times leaves the tiles "01", "03"
    // and "05", and the result is 3. A result of 0 tells the caller that there is nothing to show.
    std::erase_if(tiles, [](const RewardTile& tile) { return tile.amount <= 0; });
    ShowRewardTiles(grid, tiles);
    return tiles.size();
}

void ScrollRewardsBy(UIDraggablePanel& strip, Ref<UIBaseButton> left, Ref<UIBaseButton> right)
{
    constexpr float kStep = 1.5f;
    OnTap(&strip, left, [&strip] { strip.Scroll(-kStep); });
    OnTap(&strip, right, [&strip] { strip.Scroll(kStep); });
    // The tiles are laid out by then.
    strip.After(EndOfFrame(), [&strip, left, right] {
        // This is decided once for each call; tiles changed later do not update the buttons by
        // themselves.
        for (const auto& button : {left, right})
            if (button)
                button->SetActive(strip.ShouldMoveHorizontally());
    });
}
