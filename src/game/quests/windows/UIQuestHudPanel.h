#pragma once

#include "engine/scene/Component.h"

class Quest;
class UIBaseButton;
class UIBaseImagePlus;

/// The portrait of a quest's giver, which opens the quest when it is tapped.
class UIQuestHudPanelItem final : public Component
{
public:
    static constexpr const char* kTemplate = "Prefabs/GUI/Windows/GridItems/QuestPanelItem";

    static void Describe(Fields<UIQuestHudPanelItem>& fields);

    [[nodiscard]] Ref<Quest> GetQuest() const { return m_Quest; }
    void SetQuest(Ref<Quest> quest);
    void Refresh();
    void OnClick();

private:
    Ref<UIBaseImagePlus> m_CharacterImage;
    Ref<Quest> m_Quest;
};

/// Beside a UIDraggablePanel: a column with a portrait for each actual quest, from the bottom up.
class UIQuestHudPanel final : public Component
{
public:
    static void Describe(Fields<UIQuestHudPanel>& fields);

    /// Spare ones are hidden.
    [[nodiscard]] const std::vector<Ref<UIQuestHudPanelItem>>& QuestPanels() const { return m_QuestPanels; }
    void Refresh();
    void ResetTaskGrid();

private:
    void WhenFirstRun() override { StartRoutine(Start()); }
    Routine Start();

    Ref<UIBaseButton> m_ScrollUpButton, m_ScrollDownButton;
    float m_ScrollDelta = 100;
    float m_ItemSize = 200;

    std::vector<Ref<UIQuestHudPanelItem>> m_QuestPanels;
};
