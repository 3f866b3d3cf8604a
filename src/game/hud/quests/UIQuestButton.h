#pragma once

#include "game/gui/controls/buttons/UIBaseButton.h"

class Quest;
class UIQuestList;
class UISprite;

/// Opens and closes the list of regular quests, counts them, and shows a mark for news while the list is closed.
class UIQuestButton final : public UIBaseButton
{
public:
    static void Describe(Fields<UIQuestButton>& fields);

    void OnClick() override;
    void ToggleQuests();

private:
    void WhenFirstRun() override;
    void OnActualQuestsChanged();
    void OnListSettled(bool opened);
    void MarkNews();
    void ShowNewsMark(bool show);

    Ref<UISprite> m_HighlightSprite, m_GlowSprite;
    Ref<UILabel> m_QuestCountLabel;
    std::vector<Ref<Quest>> m_CachedRegularQuests;
    bool m_QuestPanelOpened = false;
};
