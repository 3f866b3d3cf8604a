// Each new level is announced once, in a window of its own, whatever stands on the screen when it comes.

#include "base/Files.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/windows/UIQuestBubbleWindow.h"
#include "support/PlayTest.h"

using testing::ElementsAre;

namespace
{
/// Counts the level windows that open, by level, also over restarts.
class LevelUpWindow : public PlayTest
{
protected:
    /// Gives the experience that takes the player so many levels up, and returns the level reached.
    static int GainLevels(int count)
    {
        const int level = Player().PlayerLevel() + count;
        Player().AddExperience(Player().FindPlayerLevelDataForLevel(level)->m_experience - Player().Experience());
        return level;
    }

    /// Waits for the window of that level, checks that it is the first of that level, and closes it.
    void CloseTheWindowOf(int level)
    {
        ASSERT_THAT(OpenWindows(), ElementsAre("UILevelUpWindow"));
        EXPECT_EQ(TextOf("Level"), std::to_string(level));
        EXPECT_EQ(m_Windows[level], 1) << "level " << level;
        TapButton("Close");
        RunFor(1);
    }

    void WhenRestarted() override
    {
        WaitUntil([] { return GameManager::Instance() && Game().IsInitialized(); });
        Count();
        PlayTest::WhenRestarted();
    }

    void Count()
    {
        WindowsManager::Instance()->OnWindowCreate.Add(&Game(), [this](const Ref<UIBaseWindow>& window) {
            if (window->Name() == "UILevelUpWindow")
                ++m_Windows[window->GetContext().Get<PlayerLevelData>().m_level];
        });
    }

    std::map<int, int> m_Windows;
};
} // namespace

// Levels whose windows still wait when the game is quit, behind another window or behind the window of a level before,
// are announced at the next start, each until the player has closed its window.
TEST_F(LevelUpWindow, TheWindowsOfLevelsThatWaitAtAQuitComeAtTheNextStart)
{
    StartPlaying();
    Count();
    OpenWindow("UISettingsWindow");
    const int second = GainLevels(2);
    RunFor(1);
    ASSERT_THAT(OpenWindows(), ElementsAre("UISettingsWindow"));

    RestartAfter();
    RunFor(1);
    CloseTheWindowOf(second - 1);
    ASSERT_THAT(OpenWindows(), ElementsAre("UILevelUpWindow"));
    m_Windows.clear();
    RestartAfter();
    RunFor(1);
    CloseTheWindowOf(second);
    EXPECT_THAT(OpenWindows(), ElementsAre());

    RestartAfter();
    RunFor(5);
    EXPECT_THAT(OpenWindows(), ElementsAre()) << "a level is announced again";
}

// While the quest bubbles speak the window waits until they are done. In a town it stands over the town.
TEST_F(LevelUpWindow, ALevelThatComesWhileTheBubblesSpeakOrInATownIsAnnouncedOnce)
{
    KeepQuestBubbles();
    StartPlaying();
    Count();
    for (const Ref<Quest>& quest : std::vector(QuestManager::Instance()->ActualQuests()))
        quest->ForceClose();
    ExpectError("ForceClose");
    const auto& bubbles = Window<UIQuestBubbleWindow>();
    WaitUntil([&] { return bubbles.ActiveQuestItem() != nullptr; });
    const int level = GainLevels(1);
    RunFor(1);
    ASSERT_TRUE(IsOnTop("UIQuestBubbleWindow"));
    for (int taps = 0; taps < 5 && IsOnTop("UIQuestBubbleWindow"); ++taps)
    {
        EXPECT_EQ(m_Windows[level], 0);
        Tap(Part("Anywhere"));
        RunFor(1);
    }
    CloseTheWindowOf(level);
    EXPECT_THAT(OpenWindows(), ElementsAre());

    ASSERT_TRUE(Game().ShowCityScreen(Scenes::FindAll<CityMapSprite>().front()));
    RunFor(2);
    CloseTheWindowOf(GainLevels(1));
    EXPECT_THAT(OpenWindows(), ElementsAre());
    EXPECT_EQ(Game().GetMainCameraMode(), MainCameraMode::City);
}

// A profile stored before the game noted which windows the player has seen brings none of the levels it has reached,
// and one that notes a level seen brings the windows of the levels after it.
TEST_F(LevelUpWindow, AStoredProfileBringsTheWindowsOfTheLevelsNotSeenOnly)
{
    StartPlaying();
    for (const auto& [stored, windows] :
         {std::pair{R"("player_level": 6, "expirience": 5000)", std::map<int, int>{}},
          std::pair{R"("player_level": 6, "announced_level": 5)", std::map<int, int>{{6, 1}, {7, 1}}}})
    {
        SCOPED_TRACE(stored);
        Files::Write(m_Platform.folder / "gameData.json",
                     fmt::format(R"({{"PlayerProfileManager": {{"player_data": {{{}}}}}}})", stored));
        m_Windows.clear();
        KillAndRestartAfter();
        ASSERT_EQ(Player().PlayerLevel(), 7);
        // Closes what the start brings, the windows of the levels one by one.
        CloseWindows();
        RunFor(1);
        CloseWindows();
        EXPECT_EQ(m_Windows, windows);
    }
}
