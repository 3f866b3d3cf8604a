#pragma once

#include "game/automation/steps/InstantScriptStep.h"

class QuestItem;
enum class QuestState;

// Steps on what lies over the map: the quests of the left HUD, the tutorial's click catcher, the windows and the
// drops. Like the map's clicks they only find and press; whether the game then did what the control stands for is
// for later steps to see.

/// Presses every quest of the left HUD in that state, the plot quests first. It succeeds once it has pressed one,
/// whatever the presses answer.
class ClickOnAllQuestItemsStep final : public AutoTests::InstantScriptStep
{
public:
    explicit ClickOnAllQuestItemsStep(QuestState questState) : m_QuestState(questState) {}

    [[nodiscard]] std::string ToString() const override { return "[ClickOnAllQuests]"; }

private:
    bool Apply() override;

    QuestState m_QuestState;
};

/// Presses the first quest of the left HUD in that state, the plot quests first; with an item, the first of that
/// item in its own list. It succeeds once it has pressed, whatever the press answers.
class ClickOnQuestItemStep final : public AutoTests::InstantScriptStep
{
public:
    explicit ClickOnQuestItemStep(QuestState questState, const QuestItem* questItem = nullptr)
        : m_QuestState(questState), m_Item(questItem)
    {}

    [[nodiscard]] std::string ToString() const override;

private:
    bool Apply() override;

    QuestState m_QuestState;
    const QuestItem* m_Item;
};

/// At the end of the frame, presses the tutorial's click catcher, as a tap would. Without one it fails only while a
/// tutorial runs.
class ClickTutorialButton final : public AutoTests::AbstractScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[ClickTutorialButton]"; }

private:
    Routine Act(TestScriptRunner& runner) override;
    bool Press();
};

/// Drops the waiting window requests and closes every open window (WindowsManager::CloseAllWindows()).
class CloseAllWindows final : public AutoTests::InstantScriptStep
{
private:
    bool Apply() override;
};

/// Closes the level-up window on top by its cross; succeeds also when there is none.
class CloseLevelUpWindow final : public AutoTests::InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[CloseLevelUpWindow]"; }

private:
    bool Apply() override;
};

/// Collects every drop that waits on the map.
class CollectAllDropStep final : public AutoTests::InstantScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[CollectAllDrop]"; }

private:
    bool Apply() override;
};

/// Pages through the story dialog on top, a page every two seconds, until a window that is no dialog is on top. It
/// waits as long as that takes.
class PassStoryDialogStep final : public AutoTests::AbstractScriptStep
{
public:
    [[nodiscard]] std::string ToString() const override { return "[PassStoryDialogStep]"; }

private:
    Routine Act(TestScriptRunner& runner) override;
};
