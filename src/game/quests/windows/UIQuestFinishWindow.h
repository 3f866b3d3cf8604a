#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/gui/windows/UIBaseWindow.h"

class CellGrid;
class UIBaseImage;
class UIDraggablePanel;
class UILabel;

/// Shows the giver's thanks and the reward of a completed quest, but pays nothing. The context is the Quest.
class UIQuestFinishWindow final : public UIBaseWindow, public IDefaultButtonContainer
{
public:
    static void Describe(Fields<UIQuestFinishWindow>& fields);

    Ref<UIBaseButton> DefaultButton() const override { return m_closeButton; }

private:
    void OnOpened(const Any& context) override;

    Ref<UILabel> m_questNameLabel, m_questFinishDescriptionLabel;
    Ref<CellGrid> m_rewardPanelsGrid;
    Ref<UIBaseImage> m_characterTop, m_characterLeft, m_characterRight;
    Ref<UIBaseButton> m_crossButton, m_closeButton, m_ScrollLeft, m_ScrollRight;
    Ref<UIDraggablePanel> m_RewardDraggablePanel;
};
