// Each new level is announced once, in a window of its own, whatever stands on the screen when it comes.

#include "base/Files.h"
#include "engine/scene/Scenes.h"
#include "game/common/ids/LocationIds.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/windows/UIQuestBubbleWindow.h"
#include "game/tutorial/TutorialKit.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "support/LayoutTest.h"
#include "support/PlayTest.h"

#include <functional>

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

namespace
{
using namespace TutorialBuilder;

/// A player who meets every new level amid something else, and who closes each level's window himself.
class LevelsAmidOtherThings : public LevelUpWindow
{
public:
    void SetUp() override { StartPlaying(); }

    /// Once the screen is free, the windows of the new levels come one by one, and the player closes each; he reads a
    /// story that comes, and closes any other announcement.
    void TakeTheWindows()
    {
        for (int round = 0; round < 20; ++round)
        {
            RunFor(1);
            if (OpenWindows().empty())
                return;
            if (IsOnTop("UIDialogWindow"))
                ReadTheDialog();
            else if (IsOnTop("UILevelUpWindow"))
            {
                ++m_Closed[WindowsManager::Instance()->ActiveWindow()->GetContext().Get<PlayerLevelData>().m_level];
                TapButton("Close");
            }
            else
                PressEscape();
        }
        FAIL() << "the windows keep coming: " << testing::PrintToString(OpenWindows());
    }

    /// Waits for the window of the new level, closing as the player would what else announces itself first.
    void AwaitTheLevelWindow()
    {
        for (float waited = 0; !IsOnTop("UILevelUpWindow"); waited += 0.5f)
        {
            ASSERT_LT(waited, 10) << "no level's window comes: " << testing::PrintToString(OpenWindows());
            if (!OpenWindows().empty() && !IsOnTop("UILevelUpWindow"))
                PressEscape();
            RunFor(0.5f);
        }
    }

    /// Runs a while with no window of a level on the screen.
    void ExpectNoLevelWindowFor(float seconds)
    {
        for (float waited = 0; waited < seconds; waited += kFrameTime)
        {
            ASSERT_FALSE(IsOnTop("UILevelUpWindow"))
                << "a level's window came amid " << testing::PrintToString(OpenWindows());
            Frames();
        }
    }

    /// The map loaded again, as a trip to an event map and back loads it.
    void SwitchTheMap()
    {
        Game().LoadLocation(LocationIds::kMainMap);
        WaitForLevel();
    }

    /// A lesson that clears the screen as it starts, and one that lets only the mine window open, each until the
    /// test ends its step.
    std::string m_Log;
    Ptr<TutorialPhase> m_Step;
    const ScopedScript m_ClearingLesson{
        OLD_RESEARCH_TUTORIAL_ID, [this](int) { return PhasesOf({m_Step = Make<LoggedPhase>("clearing", m_Log)}); }};
    const ScopedScript m_FilteringLesson{
        NEW_RESIDENT_QUARTER_TUTORIAL_ID, [this](int) {
            return PhasesOf({Make<PhaseEnableWindowFilter>(std::vector<std::string>{"UIMineWindow"}),
                             m_Step = Make<LoggedPhase>("filtering", m_Log)});
        }};
    /// The levels whose windows the player has closed, and how often.
    std::map<int, int> m_Closed;
};

/// What stands on the screen, or happens, as a level comes: `play` brings the level by `gain` amid it.
struct Amid
{
    const char* what;
    std::function<void(LevelsAmidOtherThings&, const std::function<void()>&)> play;
};
} // namespace

// Every level from 2 to 30 comes amid something else, in turn: its window shows once the screen is free, also after
// the game has put it away to make room, and the player closes it once.
TEST_F(LevelsAmidOtherThings, EachLevelToThirtyIsAnnouncedUntilThePlayerClosesItsWindow)
{
    using Self = LevelsAmidOtherThings;
    const auto levelWindow = [](Self& game) { game.AwaitTheLevelWindow(); };
    const auto endTheLesson = [](Self& game) {
        game.RunFor(1);
        ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial());
        game.ExpectNoLevelWindowFor(3);
        game.m_Step->Complete(true);
    };
    const Amid amid[] = {
        {"nothing", [](Self&, const auto& gain) { gain(); }},
        {"a window",
         [](Self& game, const auto& gain) {
             game.OpenWindow("UISettingsWindow");
             gain();
             game.ExpectNoLevelWindowFor(2);
             game.PressEscape();
         }},
        {"a story over its window",
         [&](Self& game, const auto& gain) {
             gain();
             levelWindow(game);
             game.OpenWindow("UIDialogWindow", {}, true);
             game.ReadTheDialog();
         }},
        {"a story over its window, then a lesson that clears the screen",
         [&](Self& game, const auto& gain) {
             gain();
             levelWindow(game);
             game.OpenWindow("UIDialogWindow", {}, true);
             game.ReadTheDialog();
             TutorialManager::Instance()->StartTutorial(OLD_RESEARCH_TUTORIAL_ID);
             endTheLesson(game);
         }},
        {"a lesson that lets no other window open",
         [&](Self& game, const auto& gain) {
             TutorialManager::Instance()->StartTutorial(NEW_RESIDENT_QUARTER_TUTORIAL_ID);
             game.RunFor(1);
             gain();
             endTheLesson(game);
         }},
        {"a guide that clears the way",
         [&](Self& game, const auto& gain) {
             gain();
             levelWindow(game);
             WindowsManager::Instance()->CloseAllWindows();
             game.RunFor(1);
         }},
        {"a map switch before its window came",
         [](Self& game, const auto& gain) {
             gain();
             game.SwitchTheMap();
         }},
        {"a map switch while its window showed",
         [&](Self& game, const auto& gain) {
             gain();
             levelWindow(game);
             game.SwitchTheMap();
         }},
        {"a restart",
         [&](Self& game, const auto& gain) {
             gain();
             levelWindow(game);
             game.RestartAfter();
         }},
    };
    for (int turn = 0; Player().PlayerLevel() < 30; ++turn)
    {
        const Amid& meanwhile = amid[static_cast<std::size_t>(turn) % std::size(amid)];
        const int before = Player().PlayerLevel();
        const int levels = turn == static_cast<int>(std::size(amid)) ? 2 : 1;
        SCOPED_TRACE(fmt::format("level {} amid {}", before + levels, meanwhile.what));
        meanwhile.play(*this, [&] { GainLevels(levels); });
        ASSERT_FALSE(HasFatalFailure());
        TakeTheWindows();
        ASSERT_FALSE(HasFatalFailure());
        for (int level = before + 1; level <= Player().PlayerLevel(); ++level)
            EXPECT_EQ(m_Closed[level], 1) << "level " << level << " was announced so often";
    }
    RestartAfter();
    RunFor(5);
    EXPECT_THAT(OpenWindows(), ElementsAre()) << "a level is announced again";
}

// A player who clicks on through a story scene as it ends, where its Next button stood, and goes on clicking there for
// a while, does not put away unseen the window of a level that stood under the scene or that came while it played: it
// stands until he closes it himself, which its cross, its button and Escape do at once, and a click outside it once
// he has paused.
TEST_F(LevelsAmidOtherThings, ClicksThatEndAStoryLeaveTheLevelsWindowStanding)
{
    const std::pair<bool, std::function<void(Spot)>> ways[] = {
        {true, [this](Spot) { TapButton("Close"); }},
        {false, [this](Spot) { TapButton("Accept"); }},
        {false, [this](Spot) { PressEscape(); }},
        {true,
         [this](Spot next) {
             RunFor(UIBaseWindow::kSettleTime);
             Tap(next);
         }},
    };
    for (const auto& [underTheStory, close] : ways)
    {
        SCOPED_TRACE(underTheStory ? "under the story" : "while it played");
        int level = 0;
        if (underTheStory)
        {
            level = GainLevels(1);
            AwaitTheLevelWindow();
        }
        OpenWindow("UIDialogWindow", {}, true);
        RunFor(0.5f);
        if (!underTheStory)
            level = GainLevels(1);
        std::optional<Spot> next;
        for (int taps = 0; taps < 100 && IsOnTop("UIDialogWindow"); ++taps)
        {
            if (Shows("Next"))
                next = Spot(Part("Next"));
            if (next)
                Tap(*next);
            Frames(3);
        }
        ASSERT_TRUE(next.has_value());
        // He clicks on for a few seconds before he sees that the scene is over.
        for (int taps = 0; taps < 8; ++taps)
        {
            Tap(*next);
            RunFor(0.4f);
        }
        ASSERT_TRUE(IsOnTop("UILevelUpWindow")) << testing::PrintToString(OpenWindows());
        EXPECT_EQ(WindowsManager::Instance()->ActiveWindow()->GetContext().Get<PlayerLevelData>().m_level, level);
        ASSERT_TRUE(WindowsManager::Instance()->ActiveWindow()->HasJustComeOnTop());
        close(*next);
        Frames(3);
        EXPECT_FALSE(IsOnTop("UILevelUpWindow")) << "it waits";
        TakeTheWindows();
        EXPECT_EQ(m_Closed[level], 0) << "it came again";
    }
}

// A level that comes as the player clicks about the bare map comes unasked: its window stands the clicks that he was
// making for a second, as one that comes as a story ends does, so that none of them puts it away unseen and counts it
// as seen. Once he has paused, a click outside it closes it.
TEST_F(LevelsAmidOtherThings, ClicksOnTheMapAsTheLevelComesLeaveItsWindowStanding)
{
    Count();
    const Spot ground(Vec2(250, 450));
    Tap(ground);
    RunFor(UIBaseWindow::kSettleTime);
    ASSERT_THAT(OpenWindows(), ElementsAre()) << "a click there opens something";
    const int level = GainLevels(1);
    for (int taps = 0; taps < 8; ++taps)
    {
        Tap(ground);
        RunFor(0.4f);
    }
    ASSERT_TRUE(IsOnTop("UILevelUpWindow")) << testing::PrintToString(OpenWindows());
    EXPECT_FALSE(OnScreen(Part("Frame")).Contains(ground.point)) << "the clicks are on the window";
    EXPECT_EQ(m_Windows[level], 1);
    RunFor(UIBaseWindow::kSettleTime);
    Tap(ground);
    Frames(3);
    EXPECT_THAT(OpenWindows(), ElementsAre());
}
