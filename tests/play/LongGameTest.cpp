// A stranger's long game on the shipped content: from a fresh profile through the films, the opening and the first
// tutorial, then along the plot, always taking the top quest of the quest column, asking it for its guide and tapping
// only what the guide or a tutorial marks on the screen. Each new plot quest says its piece in a bubble, which the
// player reads and taps on, or now and then closes. Now and then he also taps a side quest's row to see what it wants.
// Waits pass as a player's time away, and now and then the game is quit and started again. No money or goods are
// given. Each new level shows its window once, and it stays until the player closes it. TARNWICK_LONG_GAME_SERVER=1
// plays it against the game's own server with its shipped tables, as a player plays by default.
// TARNWICK_LONG_GAME_SIZE=1280x720 plays it on a screen of that size rather than 1600 x 900, and
// TARNWICK_LONG_GAME_LEVEL=20 plays only to that level, for whoever balances a part of the plot.

#include "base/Random.h"
#include "base/Ranges.h"
#include "engine/Frame.h"
#include "engine/assets/ValueAsset.h"
#include "engine/input/Input.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/locations/Location.h"
#include "game/locations/LocationCompletedWindowContext.h"
#include "game/locations/LocationManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/routes/RouteView.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestTask.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/tutorial/engine/Tutorial.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/windows/city/map/UIRouteBuildWindow.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineBuildWindow.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/windows/locations/UILocationsWindow.h"
#include "game/windows/locations/results/LocationResultWindows.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/mines/MineManager.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "server/LocalServer.h"
#include "support/GuideMark.h"
#include "support/GuidedPlayer.h"
#include "support/TestServer.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>

using namespace std::chrono_literals;

namespace
{
/// How far the guides must take a new player: the last level, past the charter and out to the islands.
constexpr int kTargetLevel = 30;
/// The levels whose real time the run reports.
constexpr int kReportedLevels[] = {10, 20, 30};
/// The longest a player is away in one go.
constexpr auto kLongestAbsence = 8h;
/// Time away that changes nothing at a quest, added up, after which it counts as one that cannot be done.
constexpr auto kHopelessWait = 48h;
/// The race of the Events button to which a plot quest's reward brings the ticket: half an hour among the orchards.
constexpr int kMeadowRun = 41001;
/// The other race: 500 granite before Captain Marlin has them.
constexpr int kGraniteCup = 41002;
/// On a race's map, whose clock runs on while he is away, he looks away for a moment at most.
constexpr auto kShortestAbsenceInARace = 15s;
constexpr auto kLongestAbsenceInARace = 1min;
/// The game is quit and started again after each so many closed quests.
constexpr int kQuestsBetweenRestarts = 3;
/// Game seconds of play, time away aside, that the whole run may take.
constexpr float kPlayBudget = 10 * 3600;
/// He looks at a side quest after each so many closed quests.
constexpr int kQuestsBetweenSideLooks = 3;
/// The lessons of the main map that the plot brings up to the target level, each by its trigger: the administrator's
/// and the workshop's, research, wear, the airship's, and the depot's the first time that he opens it.
constexpr int kMainMapLessons[] = {TutorialBuilder::MINE_EMPLOYE_TUTORIAL_ID, TutorialBuilder::CRAFT_TUTORIAL_ID,
                                   TutorialBuilder::RESEARCH_TUTORIAL_ID,     TutorialBuilder::DURABILITY_TUTORIAL_ID,
                                   TutorialBuilder::AIR_TUTORIAL_ID,          TutorialBuilder::NEW_DEPO_TUTORIAL_ID};

/// What the player met of one lesson.
struct Followed
{
    int phases = 0;
    int taps = 0;
    bool finished = false;
};

/// Holds the run's own subscriptions.
class Watcher final : public Object
{};

class LongGame : public GuidedPlayer
{
protected:
    void SetUp() override
    {
        // A new player's first start: the logo, the intro film, the opening and the first tutorial.
        KeepIntro();
        KeepFirstTutorial();
        KeepQuestBubbles();
        TryAnotherRunOfLuck();
        if (const char* size = std::getenv("TARNWICK_LONG_GAME_SIZE"))
        {
            int width = 0;
            int height = 0;
            ASSERT_EQ(std::sscanf(size, "%dx%d", &width, &height), 2) << "TARNWICK_LONG_GAME_SIZE=" << size;
            SetScreenSize(width, height);
        }
        if (std::getenv("TARNWICK_LONG_GAME_SERVER"))
            UseGameServer();
        // The lessons' own play tests check their steps; this one follows them as they come.
        m_ChecksTutorialSteps = false;
        LaunchGame();
        m_FirstLevel = Player().PlayerLevel();
        WatchTheLevelWindows();
        WatchTheLessons();
    }

    /// Drops, breakdowns, map events and the rivals' pace by TARNWICK_LONG_GAME_SEED, before the game starts.
    void TryAnotherRunOfLuck()
    {
        if (const char* text = std::getenv("TARNWICK_LONG_GAME_SEED"))
        {
            // The game's named streams are seeded from the clock, so the seed moves the first start's day as well.
            const std::uint64_t seed = std::strtoull(text, nullptr, 10);
            Random::Seed(seed);
            m_Platform.AdvanceClock(static_cast<double>(seed % 1000) * 86'400);
        }
    }

    /// The game that starts again, before it serves a window.
    void WhenRestarted() override
    {
        WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->IsInitialized(); });
        WatchTheLevelWindows();
        WatchTheLessons();
        GuidedPlayer::WhenRestarted();
    }

    /// A mine's staff slots log each refresh at error level; that line is the game's own and no fault, so that a
    /// failure names only its own cause.
    void TearDown() override
    {
        if (Logged("refresshing. "))
            ExpectError("refresshing. ");
    }

    /// Notes each window that announces a new level, and that it goes only when the player closes it.
    void WatchTheLevelWindows()
    {
        m_LevelWatcher = Make<Watcher>();
        WindowsManager::Instance()->OnWindowCreate.Add(m_LevelWatcher.Get(), [this](const Ref<UIBaseWindow>& window) {
            if (window->Name() != "UILevelUpWindow")
                return;
            const int level = window->GetContext().Get<PlayerLevelData>().m_level;
            ++m_LevelWindows[level];
            // Told of later: the handler runs in the middle of a frame.
            window->OnClose.Add(m_LevelWatcher.Get(), [this, level] {
                if (!Input::MouseWentUp() && !Input::KeyWentDown(Key::Escape))
                    m_LevelWindowsGoneByThemselves.push_back(level);
            });
        });
    }

    /// Counts the steps of each lesson that starts, and the taps on its marks that it took to its end.
    void WatchTheLessons()
    {
        TutorialManager::Instance()->TutorialStarted.Add(m_LevelWatcher.Get(), [this](Ref<Tutorial> tutorial) {
            const int id = tutorial->Id();
            m_Lessons.try_emplace(id);
            const int tapsBefore = m_Tally.tutorialTaps;
            tutorial->PhaseStartEvent.Add(m_LevelWatcher.Get(),
                                          [this, id](Ref<Tutorial>, Ref<TutorialPhase>) { ++m_Lessons[id].phases; });
            tutorial->FinishEvent.Add(m_LevelWatcher.Get(), [this, id, tapsBefore](Ref<Tutorial>) {
                m_Lessons[id].taps += m_Tally.tutorialTaps - tapsBefore;
                m_Lessons[id].finished = true;
            });
        });
    }

    /// Once the wear lesson has shown him the depot, he opens it himself, once, and meets the depot's own lesson.
    void LookIntoTheDepot()
    {
        const auto wear = m_Lessons.find(TutorialBuilder::DURABILITY_TUTORIAL_ID);
        if (m_LookedIntoTheDepot || wear == m_Lessons.end() || !wear->second.finished ||
            TutorialManager::Instance()->ActiveTutorial() || !OpenWindows().empty())
            return;
        m_LookedIntoTheDepot = true;
        Tap(Part("Depot"));
        Window("UIDepoWindow");
        WaitUntil([] { return TutorialManager::Instance()->ActiveTutorial() != nullptr; }, 5);
        FollowTheTutorial();
        // The depot's cards come to rest after the lesson's last move before the player closes it.
        RunFor(2);
        if (!HasFatalFailure())
            CloseAnnouncements();
    }

    /// Every lesson of the main map came up on the way and was followed to its end, once.
    void CheckTheLessons()
    {
        for (const int id : kMainMapLessons)
        {
            const auto lesson = m_Lessons.find(id);
            ASSERT_NE(lesson, m_Lessons.end()) << "lesson " << id << " never came up";
            EXPECT_TRUE(lesson->second.finished) << "lesson " << id << " was not followed to its end";
            EXPECT_GT(lesson->second.taps, 0) << "lesson " << id << " took no tap";
        }
        for (const auto& [id, lesson] : m_Lessons)
            EXPECT_TRUE(lesson.finished) << "lesson " << id << " is still running; " << WhatIsShown();
    }

    /// Each level that has come has shown its window once, unless that window is still to come.
    void CheckTheLevelWindows()
    {
        EXPECT_THAT(m_LevelWindowsGoneByThemselves, testing::IsEmpty())
            << "the windows of these levels went before the player closed them; " << WhatIsShown();
        if (WindowsManager::Instance()->IsWindowExistsOrEqueued("UILevelUpWindow"))
            return;
        for (int level = m_FirstLevel + 1; level <= Player().PlayerLevel(); ++level)
            EXPECT_EQ(m_LevelWindows[level], 1)
                << "level " << level << " is announced by " << m_LevelWindows[level] << " windows; " << WhatIsShown();
    }

    /// The game seconds played so far, over all restarts.
    [[nodiscard]] float Played() const
    {
        return static_cast<float>(m_FramesOfEarlierRuns + Time::FrameCount()) * kFrameTime;
    }

    /// Leaves the game for that long, as a player who puts it aside or quits it; the game catches up on return.
    void GoAway(std::chrono::seconds away)
    {
        // He quits the game only at home.
        if (m_QuestsSinceRestart >= kQuestsBetweenRestarts && GameManager::IsOnMainMap())
        {
            m_QuestsSinceRestart = 0;
            ++m_Restarts;
            // The clocks start again with the game.
            m_FramesOfEarlierRuns += Time::FrameCount();
            RestartAfter(away);
            CloseAnnouncements();
        }
        else
            PauseFor(away);
        m_Away += away;
        RunFor(2);
    }

    /// The top quest of the column, once: collects it when it is done, else asks it for its guide and follows it.
    /// When the guide has already been followed and nothing has moved since, the player goes away.
    void PlayTopQuest()
    {
        WaitForTheColumn();
        if (HasFatalFailure())
            return;
        const std::vector<Ref<UIQuestItem>> rows = QuestColumn();
        if (const Ref<Location> race = LocationManager::Instance()->FindLocation(GameManager::LocationItemId());
            rows.empty() && m_KeepsAtIt && race && !GameManager::IsOnMainMap())
        {
            KeepAtIt(*race);
            return GoAway(kShortestAbsenceInARace);
        }
        if (rows.empty())
            return WaitForAQuest();
        const Ref<UIQuestItem> row = rows.front();
        WaitUntilStill(row);
        // It went while the column moved, or a lesson that came with it has begun, which the player follows first.
        if (!row || !row->GetQuest() || TutorialManager::Instance()->ActiveTutorial())
            return;
        const Ref<Quest> quest = row->GetQuest();
        NoteWhetherItMoved(*quest);
        if (quest->Category() == QuestCategory::Dialog)
            return HearTheDialog(quest);
        if (quest->State() == QuestState::Completed)
            return CollectTheReward(row, quest);
        ASSERT_EQ(quest->State(), QuestState::Active) << WhatIsShown();
        if (m_Guided)
            return LeaveItForAWhile(*quest);
        FollowItsGuide(row, quest);
    }

    /// A row that comes or goes slides; the player waits until it stands still, and reads what new quests say.
    void WaitForTheColumn()
    {
        WaitUntil(
            [] {
                return std::ranges::none_of(QuestColumn(), [](const Ref<UIQuestItem>& row) {
                    return row->State() == UIQuestPanelItemState::Opening ||
                           row->State() == UIQuestPanelItemState::Closing;
                });
            },
            10);
        RunFor(0.5f);
        ReadTheBubbles();
    }

    /// With no quest in the column, the player comes back in an hour, or, once a race's quests are done, when its
    /// whistle has blown.
    void WaitForAQuest()
    {
        ASSERT_LT(m_Stalled, kHopelessWait) << "no quest is offered; " << WhatIsShown();
        std::chrono::seconds away = 1h;
        if (const Ref<Location> race = LocationManager::Instance()->FindLocation(GameManager::LocationItemId());
            race && !GameManager::IsOnMainMap())
            away =
                std::chrono::seconds(race->Item()->m_ConditionDuration - static_cast<int>(race->ElapsedTime())) + 10s;
        GoAway(away);
        m_Stalled += away;
    }

    /// A quest that has moved since the player last looked, or a new one, is followed afresh.
    void NoteWhetherItMoved(const Quest& quest)
    {
        const std::string progress = ProgressOf(quest);
        if (progress == m_Progress)
            return;
        if (quest.ItemId() != m_QuestId)
            Picture(fmt::format("{}-comes", quest.ItemId()));
        m_Progress = progress;
        m_QuestId = quest.ItemId();
        m_Stalled = {};
        m_Guided = false;
    }

    /// A conversation of the plot plays by itself after a moment, and he reads it.
    void HearTheDialog(const Ref<Quest>& quest)
    {
        RunFor(3);
        ReadTheDialog();
        if (quest->State() == QuestState::Active && !IsOnTop("UIDialogWindow"))
        {
            ASSERT_LT(m_Stalled, 1h) << "dialog quest " << quest->ItemId() << " never plays; " << WhatIsShown();
            m_Stalled += 10min;
            RunFor(10);
        }
    }

    /// A done quest's row pays its reward on a tap.
    void CollectTheReward(const Ref<UIQuestItem>& row, const Ref<Quest>& quest)
    {
        TapInTheColumn(row->MainButton());
        RunFor(4);
        if (quest->IsClosed())
        {
            ++m_QuestsClosed;
            ++m_QuestsSinceRestart;
            m_Closed.push_back(quest->ItemId());
        }
    }

    /// The guide has led to all it could: the rest is waiting, and he stays away the longer, the longer it takes.
    void LeaveItForAWhile(const Quest& quest)
    {
        ASSERT_LT(m_Stalled, kHopelessWait)
            << "quest " << quest.ItemId() << " (" << TaskText(quest)
            << ") cannot be done: nothing on the screen leads on; " << WhatIsShown() << "; mines: " << MinesAtWork();
        const bool racing = !GameManager::IsOnMainMap();
        const std::chrono::seconds away = std::clamp<std::chrono::seconds>(
            m_Stalled, racing ? kShortestAbsenceInARace : 10min, racing ? kLongestAbsenceInARace : kLongestAbsence);
        GoAway(away);
        m_Stalled += away;
        m_Guided = false;
    }

    /// Asks the quest for its guide and follows it to its end.
    void FollowItsGuide(const Ref<UIQuestItem>& row, const Ref<Quest>& quest)
    {
        if (!AskForTheGuide(row, quest))
        {
            // The last task was done meanwhile: the reward waits in the column.
            ASSERT_EQ(quest->State(), QuestState::Completed)
                << "quest " << quest->ItemId() << " shows no open task; " << WhatIsShown();
            CloseAnnouncements();
            return;
        }
        m_GuideTaps += FollowTheGuide(*quest);
        m_Guided = true;
        if (HasFatalFailure())
            return;
        // A guide leaves no window open; what is left came by itself.
        CloseAnnouncements();
    }

    /// Taps the guide button of the first open task in the quest's window, or the row of a side quest, which leads to
    /// its task by itself. Returns false when the window shows no open task.
    bool AskForTheGuide(const Ref<UIQuestItem>& row, const Ref<Quest>& quest)
    {
        const Ref<UIBaseButton> info = row->InfoButton();
        if (!info || !info->IsActiveInHierarchy())
        {
            Picture(fmt::format("{}-row", quest->ItemId()));
            TapInTheColumn(row->MainButton());
            return true;
        }
        TapInTheColumn(info);
        // The window of a level that was still due may come up at the tap: he closes what is open and taps again.
        RunFor(1);
        if (IsOnTop("UILevelUpWindow"))
        {
            CloseAnnouncements();
            TapInTheColumn(info);
        }
        // A haul that came in meanwhile has done the quest, whose row now pays its reward.
        if (quest->State() == QuestState::Completed && !IsOnTop("UIQuestWindow"))
            return false;
        const auto& panels = Window<UIQuestWindow>("UIQuestWindow").TaskPanels();
        const auto open = std::ranges::find_if(panels, [](const Ref<UIQuestTaskPanel>& panel) {
            return panel && panel->Task() && !panel->Task()->IsDone();
        });
        if (open == panels.end())
            return false;
        Picture(fmt::format("{}-window", quest->ItemId()));
        Tap((*open)->GuideButton());
        return true;
    }

    /// The player taps a side quest's row to see what it wants, and sees its guide or a window. He takes the rows in
    /// turn, of those that the column shows unscrolled, goes no further, and leaves their rewards uncollected, so that
    /// the plot keeps its books alone.
    void LookAtASideQuest()
    {
        const auto reachable = [](const Ref<UIQuestItem>& row) {
            try
            {
                const Ref<SceneObject> hit = UICamera::Raycast(Spot(*row->MainButton()).point).object;
                return hit && hit->IsChildOf(row->GetSceneObject());
            }
            catch (const std::runtime_error&)
            {
                return false;
            }
        };
        if (const std::vector<Ref<UIQuestItem>> coming = SideQuestRows(); !coming.empty())
            WaitUntilStill(coming.back());
        // The bubble of a plot quest or the window of a level that came meanwhile covers the column: he reads and
        // closes them first.
        RunFor(1);
        CloseAnnouncements();
        const std::vector<Ref<UIQuestItem>> rows = SideQuestRows();
        if (rows.empty())
            return;
        const std::vector<Ref<UIQuestItem>> shown = Filtered(rows, [&](const Ref<UIQuestItem>& row) {
            return row->GetQuest()->State() == QuestState::Active && reachable(row);
        });
        ASSERT_TRUE(std::ranges::any_of(rows, reachable)) << "no side quest's row takes a tap; " << WhatIsShown();
        if (shown.empty())
            return;
        const Ref<UIQuestItem> row = shown[m_SideLooks.size() % shown.size()];
        const Ref<Quest> quest = row->GetQuest();
        TapInTheColumn(row->MainButton());
        bool shows = false;
        for (float waited = 0; waited < 3 && !shows; waited += kFrameTime)
        {
            shows = SeenGuideMark() || WindowsManager::Instance()->ActiveWindow();
            Frames();
        }
        EXPECT_TRUE(shows) << "the row of side quest " << quest->ItemId() << " (" << TaskText(*quest)
                           << ") shows nothing; " << WhatIsShown();
        Picture(fmt::format("{}-side-look", quest->ItemId()));
        m_SideLooks.push_back(quest->ItemId());
        CloseAnnouncements();
    }

    /// Once a reward has brought the ticket and the crystal that the meadow run asks for, he opens the Events list at
    /// home, as its words tell him, and plays the race.
    void RunTheRace()
    {
        const Ref<Location> race = LocationManager::Instance()->FindLocation(kMeadowRun);
        if (m_Raced || !race || !GameManager::IsOnMainMap() || TutorialManager::Instance()->ActiveTutorial() ||
            !OpenWindows().empty() || !std::ranges::all_of(race->GetStartPrice().m_Items, [](const ItemPrice& item) {
                return Stock(item.m_ItemId) >= item.m_Amount;
            }))
            return;
        m_Raced = true;
        PlayTheRace(kMeadowRun);
    }

    /// Starts the race by its row of the Events list. There he follows the race's own quests as he follows the plot's,
    /// looking away only for moments, and once they are done waits for the whistle, or keeps at it, until its window,
    /// a win or a loss, takes him home.
    void PlayTheRace(int raceId)
    {
        ReadTheBubbles();
        TapButton("Events");
        const auto rows = Window<UILocationsWindow>("UILocationsWindow").Rows();
        const auto row = std::ranges::find_if(rows, [&](const Ref<UILocationItem>& item) {
            return item->GetLocation() && item->GetLocation()->ItemId() == raceId;
        });
        ASSERT_NE(row, rows.end()) << "the Events list has no race " << raceId << "; " << WhatIsShown();
        const Ref<UIBaseButton> start = (*row)->StartButton();
        // The list scrolls down to a row below the first ones.
        for (int scroll = 0; scroll < 8; ++scroll)
        {
            const Ref<SceneObject> hit = UICamera::Raycast(Spot(start->GetSceneObject()).point).object;
            if (hit && hit->IsChildOf(start->GetSceneObject()))
                break;
            TapButton("Down");
            RunFor(0.5f);
        }
        Picture("race-start");
        Tap(start->GetSceneObject());
        WaitUntil([&] { return GameManager::Instance() && GameManager::LocationItemId() == raceId; }, 10);
        WaitForLevel();
        Picture("race");
        const int closedBefore = m_QuestsClosed;
        const float playedBefore = Played();
        const std::chrono::seconds awayBefore = m_Away;
        // The result window may come up while he closes what came by itself, as he closes it then.
        const Ptr<Watcher> watcher = Make<Watcher>();
        std::string score = "a result that he did not see";
        WindowsManager::Instance()->OnWindowCreate.Add(watcher.Get(), [&, this](const Ref<UIBaseWindow>& window) {
            if (window->Name() != "UILocationVictoryWindow" && window->Name() != "UILocationDefeatWindow")
                return;
            m_RaceResult = window->Name();
            // It shows the result once it has come in.
            window->OnFinishAppear.Add(watcher.Get(), [&, name = window->Name()] {
                if (IsOnTop(name))
                    score = fmt::format("{} to the rival's {}", TextOf("PlayerScore"), TextOf("OpponentScore"));
            });
        });
        const auto racing = [&] { return GameManager::Instance() && GameManager::LocationItemId() == raceId; };
        while (racing())
        {
            ASSERT_LT(m_Stalled, kHopelessWait) << "race " << raceId << " never ends; " << WhatIsShown();
            if (RaceIsOver())
            {
                Picture("race-result");
                TapButton(IsOnTop("UILocationVictoryWindow") ? "Accept" : "Ok");
                break;
            }
            if (m_KeepsAtIt)
                KeepAtIt(*LocationManager::Instance()->FindLocation(raceId));
            if (!racing() || RaceIsOver())
                continue;
            PlayTopQuest();
            if (!HasFatalFailure() && TutorialManager::Instance()->ActiveTutorial())
                FollowTheTutorial();
            if (HasFatalFailure())
                return;
        }
        WaitUntil([] { return GameManager::Instance() && GameManager::IsOnMainMap(); }, 10);
        WaitForLevel();
        m_RaceScore = fmt::format("{} in {:.0f} minutes of play and {:.0f} away", score, (Played() - playedBefore) / 60,
                                  std::chrono::duration<double>(m_Away - awayBefore).count() / 60);
        m_RaceQuests = m_QuestsClosed - closedBefore;
        RunFor(2);
        CloseAnnouncements();
    }

    /// A player who keeps at a race goes round the mines of its resource as he sees them on the map, between the
    /// quests' guides and, once they are done, looking away only for moments: he builds those that he can pay for, with
    /// their lines, takes in what a haul has brought and sends the next, the highest that the mine's window offers.
    void KeepAtIt(const Location& race)
    {
        for (const Ref<MineLogic>& mine : std::vector(MineManager::Instance()->Mines()))
        {
            if (!mine || RaceIsOver() || HasFatalFailure())
                return;
            if (mine->ItemData()->m_resourceItemId == race.Item()->m_ConditionResourceItemId)
                KeepItGoing(*mine);
        }
    }

    /// Whether the race's result window has come, which the race's loop answers.
    [[nodiscard]] static bool RaceIsOver()
    {
        return IsOnTop("UILocationVictoryWindow") || IsOnTop("UILocationDefeatWindow");
    }

    void KeepItGoing(MineLogic& mine)
    {
        const bool cameIn = mine.IsAnyCompletedContractExists();
        const bool idle = mine.State() == MineState::Working && mine.GetActiveContracts().empty();
        const bool affordable = mine.State() == MineState::WaitingForBuilding && mine.CanStartBuilding();
        const Ref<RouteLogic> line = mine.Routes().empty() ? nullptr : mine.Routes().front();
        const bool unlinked =
            mine.State() == MineState::WaitForBuildRoute && line && line->State() == RouteState::WaitingForBuilding;
        if (!cameIn && !idle && !affordable && !unlinked)
            return;
        MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
        Frames(2);
        if (cameIn)
        {
            Tap(mine);
            RunFor(1);
        }
        Tap(mine);
        RunFor(1);
        Picture(fmt::format("{}-keeps-at-it", mine.GroupId()));
        if (IsOnTop("UIMineWindow"))
        {
            Tap(Window<UIMineWindow>().ContractContainer()->ActivePanel()->DefaultButton());
            // A start that lacks coal asks for gold instead, which he does not spend.
            m_HaulsKeptAt += mine.GetActiveContracts().empty() ? 0 : 1;
        }
        else if (IsOnTop("UIMineBuildWindow"))
        {
            Tap(Window<UIMineBuildWindow>().DefaultButton());
            m_BuiltKeepingAtIt.push_back(mine.GroupId());
        }
        else if (unlinked && RouteManager::Instance()->SelectionModeActive())
        {
            MapCameraController::Current()->HardUpdateCameraPosition(line->GetPoint(0.5f).m_Position);
            Frames(2);
            Tap(RouteView::Of(line->Id())->SelectingPanel());
            Tap(Window<UIRouteBuildWindow>().DefaultButton());
        }
        RunFor(1);
        if (!RaceIsOver())
            CloseAnnouncements();
    }

    /// A player who follows the race's quests wins it: he entered it, played its quests and came home by its window.
    void CheckTheRace()
    {
        EXPECT_TRUE(m_Raced) << "the meadow run was never entered; " << WhatIsShown();
        EXPECT_GT(m_RaceQuests, 0) << "no quest of the meadow run was played";
        EXPECT_EQ(m_RaceResult, "UILocationVictoryWindow") << "the meadow run did not end in its victory";
        EXPECT_TRUE(GameManager::IsOnMainMap());
    }

    /// Each built mine's group, state and the resource that it has left, for whoever balances the plot.
    [[nodiscard]] static std::string MinesAtWork()
    {
        std::vector<std::string> mines;
        for (const Ref<MineLogic>& mine : MineManager::Instance()->Mines())
            if (mine->State() >= MineState::Building)
                mines.push_back(fmt::format("group {} state {} left {} of {}", mine->GroupId(),
                                            static_cast<int>(mine->State()), mine->RemainingResource(),
                                            mine->ResourceCapacity()));
        return fmt::to_string(fmt::join(mines, ", "));
    }

    /// Whether the top quest of the column is a conversation, which plays by itself in a moment.
    [[nodiscard]] static bool AConversationComes()
    {
        const std::vector<Ref<UIQuestItem>> column = QuestColumn();
        return !column.empty() && column.front()->GetQuest() &&
               column.front()->GetQuest()->Category() == QuestCategory::Dialog;
    }

    /// Notes the time played and away when a reported level first comes.
    void NoteTheLevel()
    {
        for (const int level : kReportedLevels)
            if (Player().PlayerLevel() >= level && !m_ReachedAt.contains(level))
                m_ReachedAt.emplace(level, std::pair(Played(), m_Away));
    }

    /// The figures of the whole run, for whoever balances the plot.
    void PrintTheFigures()
    {
        for (const auto& [level, when] : m_ReachedAt)
            std::cout << fmt::format("Level {} after {:.0f} minutes of play ({} frames) and {:.1f} hours away\n", level,
                                     when.first / 60, static_cast<int>(when.first / kFrameTime),
                                     when.second.count() / 3600.0);
        std::cout << fmt::format("The meadow run ended with {} after {} quests on its map: {}\n",
                                 m_RaceResult.empty() ? "no result" : m_RaceResult, m_RaceQuests, m_RaceScore);
        if (const Ref<Location> race = LocationManager::Instance()->FindLocation(kMeadowRun); race && !m_Raced)
            for (const ItemPrice& item : race->GetStartPrice().m_Items)
                std::cout << fmt::format("The race asks for {} of {}, of which he holds {}\n", item.m_Amount,
                                         item.m_ItemId, Stock(item.m_ItemId));
        std::cout << fmt::format("Sold for want of room: {}\n",
                                 m_Tally.sales.empty() ? "nothing" : fmt::to_string(fmt::join(m_Tally.sales, "; ")));
        std::cout << fmt::format("Bought for {} gold: {}\n", m_Tally.goldForShortages,
                                 m_Tally.shortages.empty() ? "nothing"
                                                           : fmt::to_string(fmt::join(m_Tally.shortages, "; ")));
        std::cout << fmt::format("Level {} after {} closed quests, {} guide taps, {} restarts, {:.1f} hours away, "
                                 "{:.0f} minutes of play and {} gold for shortages: {}\n",
                                 Player().PlayerLevel(), m_QuestsClosed, m_GuideTaps, m_Restarts,
                                 m_Away.count() / 3600.0, Played() / 60, m_Tally.goldForShortages,
                                 fmt::join(m_Closed, " "))
                  << fmt::format("{} quest bubbles read, {} of them closed, {} times during a guide; side quests "
                                 "looked at: {}\n",
                                 m_Tally.bubbles, m_Tally.bubblesClosed, m_Tally.bubblesInGuides,
                                 fmt::join(m_SideLooks, " "))
                  << "At the end: " << WhatIsShown() << "\n";
        const int phases = SumOf(m_Lessons, [](const auto& lesson) { return lesson.second.phases; });
        const int taps = SumOf(m_Lessons, [](const auto& lesson) { return lesson.second.taps; });
        std::cout << fmt::format("{} lessons followed in {} phases by {} taps on their marks:", m_Lessons.size(),
                                 phases, taps);
        for (const auto& [id, lesson] : m_Lessons)
            std::cout << fmt::format(" {} ({} phases, {} taps)", id, lesson.phases, lesson.taps);
        std::cout << "\n";
        RecordProperty("lessons", static_cast<int>(m_Lessons.size()));
        RecordProperty("lessonPhases", phases);
        RecordProperty("lessonTaps", taps);
        if (m_Server)
            std::cout << fmt::format("The server answered {} commands\n", m_Server->History().size());
        for (const auto& [message, count] : m_Tally.messages)
            std::cout << fmt::format("Met {} times: {}\n", count, message);
    }

    int m_FramesOfEarlierRuns = 0;
    int m_FirstLevel = 0;
    /// How many windows each new level has opened.
    std::map<int, int> m_LevelWindows;
    std::vector<int> m_LevelWindowsGoneByThemselves;
    Ptr<Watcher> m_LevelWatcher;
    /// The lessons met, by id, the first tutorial among them.
    std::map<int, Followed> m_Lessons;
    bool m_LookedIntoTheDepot = false;
    bool m_Raced = false;
    /// Whether he keeps at a race once its quests are done, and the hauls that he then sent.
    bool m_KeepsAtIt = false;
    int m_HaulsKeptAt = 0;
    std::vector<int> m_BuiltKeepingAtIt;
    /// The window that ended the race, and the quests closed on its map.
    std::string m_RaceResult;
    int m_RaceQuests = 0;
    /// Both sides' apples at the whistle, and the time that the race took.
    std::string m_RaceScore;
    std::vector<int> m_SideLooks;
    int m_QuestsAtLastLook = 0;
    int m_GuideTaps = 0;
    int m_QuestsClosed = 0;
    int m_QuestsSinceRestart = 0;
    int m_Restarts = 0;
    std::vector<int> m_Closed;
    std::chrono::seconds m_Away{};
    /// The game seconds played and the time away when each reported level came.
    std::map<int, std::pair<float, std::chrono::seconds>> m_ReachedAt;

    // The quest at work, and how long the player has been away since it last moved.
    int m_QuestId = 0;
    std::string m_Progress;
    std::chrono::seconds m_Stalled{};
    bool m_Guided = false;
};
} // namespace

TEST_F(LongGame, TheGuidesLeadANewPlayerAlongThePlot)
{
    PlayTheFirstTutorial();
    ASSERT_FALSE(HasFatalFailure());
    CloseAnnouncements();

    const char* level = std::getenv("TARNWICK_LONG_GAME_LEVEL");
    const int target = level ? std::atoi(level) : kTargetLevel;
    while (Player().PlayerLevel() < target)
    {
        ASSERT_LT(Played(), kPlayBudget) << "the plot takes too long; " << WhatIsShown();
        try
        {
            PlayTopQuest();
            if (!HasFatalFailure() && TutorialManager::Instance()->ActiveTutorial())
                FollowTheTutorial();
            if (!HasFatalFailure())
                CloseAnnouncements();
            if (!HasFatalFailure())
                LookIntoTheDepot();
            if (!HasFatalFailure())
                RunTheRace();
            if (!HasFatalFailure())
                CheckTheLevelWindows();
            NoteTheLevel();
            // A conversation of the plot that is about to play takes the screen first; he looks after it.
            if (!HasFatalFailure() && m_QuestsClosed >= m_QuestsAtLastLook + kQuestsBetweenSideLooks &&
                !AConversationComes())
            {
                m_QuestsAtLastLook = m_QuestsClosed;
                LookAtASideQuest();
            }
        }
        catch (const std::exception& error)
        {
            ADD_FAILURE() << error.what() << "; " << WhatIsShown();
        }
        if (HasFailure())
        {
            Picture("stuck");
            PrintTheFigures();
            return;
        }
    }
    Picture("target");
    CloseAnnouncements();
    CheckTheLevelWindows();
    CheckTheLessons();
    if (target == kTargetLevel)
        CheckTheRace();
    // The quest before a build brings its materials.
    EXPECT_EQ(m_Tally.goldForShortages, 0)
        << "the plot asks for more than it brings: " << fmt::to_string(fmt::join(m_Tally.shortages, "; "));
    EXPECT_GT(m_Tally.bubbles, 0) << "no quest bubble met the player";
    PrintTheFigures();
}

namespace
{
/// A player who has come as far as the races plays one of them from the Events list through the real windows, its
/// quests by their guides, and keeps at it once they are done.
class LongGameRaces : public LongGame
{
protected:
    /// The level at which the plot brings the meadow run's ticket.
    static constexpr int kLevel = 14;

    void SetUp() override
    {
        m_ChecksTutorialSteps = false;
        TryAnotherRunOfLuck();
        StartPlaying();
        ReachLevel(kLevel);
        WatchTheLevelWindows();
        WatchTheLessons();
        m_KeepsAtIt = true;
    }

    static Location& Race(int raceId) { return *LocationManager::Instance()->FindLocation(raceId); }

    /// A run won at once by the rules, to meet a later level's rival.
    void WinAtOnce(int raceId)
    {
        Give(Race(raceId).GetStartPrice().m_Items);
        LocationManager::Instance()->StartLocation(raceId);
        WaitUntil([&] { return GameManager::Instance() && GameManager::LocationItemId() == raceId; }, 10);
        WaitForLevel();
        Race(raceId).InstantVictory();
        Window("UILocationVictoryWindow");
        TapButton("Accept");
        WaitUntil([] { return GameManager::Instance() && GameManager::IsOnMainMap(); }, 10);
        WaitForLevel();
        RunFor(2);
        CloseAnnouncements();
    }

    void Race(int raceId, int level)
    {
        while (Race(raceId).CurrentLevelParametersIndex() < level - 1)
            WinAtOnce(raceId);
        Give(Race(raceId).GetStartPrice().m_Items);
        std::cout << fmt::format("Race {} at level {} with {} silver\n", raceId, level, Silver());
        PlayTheRace(raceId);
        std::cout << fmt::format("It ended with {} after {} quests, {} hauls kept at and the mines of groups {} "
                                 "built: {}\n",
                                 m_RaceResult, m_RaceQuests, m_HaulsKeptAt, fmt::join(m_BuiltKeepingAtIt, " "),
                                 m_RaceScore);
        EXPECT_EQ(m_RaceQuests, 2) << "the race's quests were not both played";
        EXPECT_EQ(m_RaceResult, "UILocationVictoryWindow") << m_RaceScore;
        EXPECT_TRUE(GameManager::IsOnMainMap());
    }
};
} // namespace

// At the meadow run's third level Silas Crane holds 400 to 460 apples at the whistle, more than its quests bring: a
// player who keeps the orchard's hauls going after them beats him.
TEST_F(LongGameRaces, AtTheMeadowRunsThirdLevelAPlayerWhoKeepsAtItWins)
{
    Race(kMeadowRun, 3);
}

// The granite cup's quests bring 400 of its 500 granite; the hauls after them bring the rest before Captain Marlin.
TEST_F(LongGameRaces, TheGraniteCupIsWonByItsQuestsAndTheHaulsAfterThem)
{
    Race(kGraniteCup, 1);
}
