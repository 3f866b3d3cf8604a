#pragma once

// The ready-made test scripts, each a fixed list of steps or one built from the factories when it runs.

#include "game/automation/TestScripts.h"

#include <string_view>

class Quest;

/// Takes the quest from its column.
class TestScriptAcceptQuest final : public AutoTests::TestScript
{
public:
    explicit TestScriptAcceptQuest(Ref<Quest> quest);
    /// For `accept-quest=QUEST`. Throws a one-line reason when the text names no quest of the map.
    [[nodiscard]] static Ptr<TestScriptAcceptQuest> ForQuestItemId(std::string_view questItemId);

    /// "[TestScriptAcceptQuest: <quest's name> (<id>)]"
    [[nodiscard]] std::string ToString() const override;

private:
    Ref<Quest> m_Quest;
};

/// Collects every completed quest of the column.
class TestScriptCompleteAllQuests final : public AutoTests::TestScript
{
public:
    explicit TestScriptCompleteAllQuests(Ref<Quest> quest = nullptr);

    /// With a quest, "[TestScriptCompleteQuest: <quest's name> (<id>)]".
    [[nodiscard]] std::string ToString() const override;

private:
    Ref<Quest> m_Quest;
};

/// Staffs the active mine of the group, if it waits for administrators, with what the mine looks like when the
/// script gets there.
class TestScriptAddAdministrator final : public AutoTests::TestScript
{
public:
    explicit TestScriptAddAdministrator(int mineGroupId);
    /// For `add-administrator=GROUP`. Throws a one-line reason when the text names no mine group of the map.
    [[nodiscard]] static Ptr<TestScriptAddAdministrator> ForMineGroupId(std::string_view mineGroupId);
};

/// Saves a picture of the map to the gallery from the settings.
class TestScriptMakeScreenshotTask final : public AutoTests::TestScript
{
public:
    TestScriptMakeScreenshotTask();
};

/// Taps the tutorial's mark 57 times, waiting each time until there is one.
class TestScriptPhaseTutorial final : public AutoTests::TestScript
{
public:
    static constexpr int kTaps = 57;

    TestScriptPhaseTutorial();
};

/// Taps the tutorial's marks for as long as a tutorial runs.
class TestScriptPhaseTutorial2 final : public AutoTests::TestScriptCycled
{
public:
    TestScriptPhaseTutorial2();

protected:
    [[nodiscard]] bool CycledCondition() override;
};

/// Buys one of every engine and wagon on sale, and the gold engines, so that something can break.
class TestScriptPrepareRepairCase final : public AutoTests::TestScript
{
public:
    TestScriptPrepareRepairCase();
};

/// Reads the story dialog on top to its end.
class TestScriptSkipDialog final : public AutoTests::TestScript
{
public:
    TestScriptSkipDialog();
};
