/*
 * Fills the window that closes a quest: name, thanks, the giver's picture and the reward tiles.
 * Everything is done once in OnOpened from the quest's item data, and the helpers shared with the
 * other reward views build the tiles and run their scroll buttons. The quest itself is only read
 * here.
 */
#include "game/quests/windows/UIQuestFinishWindow.h"

#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/Quest.h"
#include "game/quests/windows/UIQuestRewardPanel.h"
#include "toolkit/widgets/layout/UIGrid.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

void UIQuestFinishWindow::Describe(Fields<UIQuestFinishWindow>& fields)
{
    fields.Required("m_questNameLabel", &UIQuestFinishWindow::m_questNameLabel);
    fields.Required("m_questFinishDescriptionLabel", &UIQuestFinishWindow::m_questFinishDescriptionLabel);
    fields.Required("m_rewardPanelsGrid", &UIQuestFinishWindow::m_rewardPanelsGrid);
    fields.Required("m_crossButton", &UIQuestFinishWindow::m_crossButton);
    fields.Required("m_closeButton", &UIQuestFinishWindow::m_closeButton);
    fields.Required("m_ScrollLeft", &UIQuestFinishWindow::m_ScrollLeft);
    fields.Required("m_ScrollRight", &UIQuestFinishWindow::m_ScrollRight);
    fields.Required("m_RewardDraggablePanel", &UIQuestFinishWindow::m_RewardDraggablePanel);
    fields.Optional("m_characterTop", &UIQuestFinishWindow::m_characterTop);
    fields.Optional("m_characterLeft", &UIQuestFinishWindow::m_characterLeft);
    fields.Optional("m_characterRight", &UIQuestFinishWindow::m_characterRight);
}
REGISTER_CLASS(UIQuestFinishWindow);

void UIQuestFinishWindow::OnOpened(const Any& context)
{
    // A context that holds no quest closes the window before the item data is touched or the sound
    // is played.
    const auto quest = context.As<Quest>();
    if (!quest)
        return Close();
    const QuestItem& item = *quest->ItemData();
    CloseOnTap(this, {m_crossButton, m_closeButton});
    SoundManager::Instance()->PlaySound("sfx_005");
    ShowText(m_questNameLabel, item.Name());
    ShowTextKey(m_questFinishDescriptionLabel, item.m_CompleteMessageKey);
    // The three pictures are optional fields, so each is checked; those present show the same
    // character.
    for (const auto& picture : {m_characterTop, m_characterLeft, m_characterRight})
        if (picture)
            picture->SetTextureId(item.m_CharacterItemId);
    ShowQuestRewards(*m_rewardPanelsGrid, item);
    // Called after the tiles are put in the grid, because the scroll buttons are shown or hidden
    // by whether those tiles fit.
    ScrollRewardsBy(*m_RewardDraggablePanel, m_ScrollLeft, m_ScrollRight);
}
