#pragma once

// The fixture of the play tests of the shorter lessons: a player of the shipped game at each screen size, brought to
// where a lesson starts, who notes the steps of every lesson that starts.

#include "TransportFleet.h"
#include "base/Json.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "game/core/GameManager.h"
#include "game/core/save/JSONStorage.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/gui/GUIManager.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/hud/shields/UIHUDShieldView.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/tutorial/TutorialReports.h"
#include "game/tutorial/engine/SkipTutorialButton.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/GuidedPlayer.h"
#include "support/LayoutTest.h"
#include "support/TestServer.h"
#include "support/TutorialSteps.h"

#include <fmt/format.h>

#include <iostream>
#include <map>

/// A player of the shipped game on a screen of the size set before, who notes the steps of every lesson that starts.
class LessonPlayer : public GuidedPlayer
{
protected:
    void SetUp() override
    {
        GuidedPlayer::SetUp();
        StartPlaying();
        KeepReportsInOneBatch();
        WatchTheLessons();
    }

    /// A mine's staff slots log each refresh at error level; that line is the game's own and no fault.
    void TearDown() override
    {
        if (Logged("refresshing. "))
            ExpectError("refresshing. ");
        GuidedPlayer::TearDown();
    }

    /// The game that starts again, before it serves a window.
    void WhenRestarted() override
    {
        WaitUntil([] { return GameManager::Instance() && GameManager::Instance()->IsInitialized(); });
        WatchTheLessons();
        GuidedPlayer::WhenRestarted();
    }

    /// Notes the steps of each lesson that starts, and the taps on its marks that took it to its end.
    void WatchTheLessons()
    {
        TutorialManager::Instance()->TutorialStarted.Add(&Game(), [this](Ref<Tutorial> tutorial) {
            const int id = tutorial->Id();
            tutorial->PhaseStartEvent.Add(&Game(), [this, id](Ref<Tutorial>, Ref<TutorialPhase> phase) {
                m_Phases.push_back(phase->ClassName());
                ++m_PhasesOf[id];
            });
            tutorial->FinishEvent.Add(&Game(), [this, id, taps = m_Tally.tutorialTaps](Ref<Tutorial>) {
                m_TapsOf[id] += m_Tally.tutorialTaps - taps;
            });
        });
    }

    /// The figures of a lesson played to its end, for whoever counts the steps.
    void RecordTheFiguresOf(int tutorialId)
    {
        RecordProperty("phases", m_PhasesOf[tutorialId]);
        RecordProperty("taps", m_TapsOf[tutorialId]);
        std::cout << fmt::format("Lesson {} at {}x{}: {} phases, {} taps\n", tutorialId, Screen::Width(),
                                 Screen::Height(), m_PhasesOf[tutorialId], m_TapsOf[tutorialId]);
    }

    /// As a player who has come so far: the quest and those before it closed, as the quests' refresh then finds them.
    void CloseTheWayTo(int questId)
    {
        ForceCloseWithThoseBefore(questId);
        ExpectError("ForceClose");
        QuestManager::Instance()->RefreshActualQuests();
    }

    /// A player of level 8 with the whole map open and the level's airship in service at Kestrel Ridge's airfield.
    void PutTheAirshipInService()
    {
        ReachLevel(8);
        for (const Ref<GlobalMapZone>& zone : GlobalMapZoneManager::Instance()->Zones())
            zone->OpenInstant();
        for (const Ptr<TransportEngine>& engine : Fleet().Engines())
            if (engine->Type() == TransportType::Air)
                Fleet().ExploitController().StartExploiting(engine);
        CloseWindows();
        RunFor(1);
    }

    /// The lesson that has started, once its first step is there.
    static Ref<Tutorial> AwaitTheTutorial(int tutorialId)
    {
        const Ref<Tutorial> running = TutorialSteps::Running();
        EXPECT_TRUE(running && running->Id() == tutorialId) << (running ? running->Id() : 0);
        return running;
    }

    /// The game is the player's again: no input held once the windows are closed, no free repairer, and the lesson on
    /// record; a lesson without statistics has reported none.
    void ExpectTheGameFreeAfter(int tutorialId, bool reportsSteps = false)
    {
        const GUIManager& gui = *GUIManager::Instance();
        EXPECT_FALSE(TutorialSteps::Running());
        CloseWindows();
        EXPECT_FALSE(gui.InterfaceInputLock.Active() || gui.MapInputLock.Active() || gui.WindowsInputLock.Active() ||
                     gui.TopHudInputLock.Active());
        EXPECT_FALSE(TransportFleet::Fleet().HealController().InstallHealerFreeModeEnabled());
        EXPECT_FALSE(WindowsManager::Instance()->OpenFilter().Enabled);
        EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(tutorialId));
        if (!reportsSteps)
            EXPECT_THAT(ReportsOf<TutorialStatisticsReport>(), testing::IsEmpty());
    }

    [[nodiscard]] static std::string Shot(std::string_view what)
    {
        return fmt::format("{}-{}x{}", what, Screen::Width(), Screen::Height());
    }

    /// Taps the card of a lesson's quest at the side of the map, and its task's Show me in the quest's window, and
    /// waits until the lesson has started, or has ended already.
    void StartFromItsQuest(int questId, int tutorialId)
    {
        const Ref<Quest> quest = QuestManager::Instance()->GetQuest(questId);
        ASSERT_TRUE(quest && quest->State() == QuestState::Active);
        RunFor(1);
        const Ref<UIHUDShieldView> card = UIHUDShieldPanel::Current()->GetView(quest);
        ASSERT_TRUE(card) << "no card for quest " << questId;
        // The player first closes what the game announces meanwhile, as an event map that the server's answer
        // offers a moment after a restart, and taps the card again if it came over the quest's window.
        for (int tries = 0; tries < 3 && !IsOnTop("UIQuestWindow"); ++tries)
        {
            CloseAnnouncements();
            Tap(card->m_button);
            RunFor(1);
        }
        auto& window = Window<UIQuestWindow>();
        ASSERT_EQ(window.GetQuest(), quest);
        ScreenshotIfAsked(Shot(fmt::format("quest-{}", questId)));
        Tap(window.TaskPanels().at(0)->GuideButton());
        WaitUntil(
            [tutorialId] {
                return TutorialSteps::Running() || TutorialManager::Instance()->IsTutorialCompleted(tutorialId);
            },
            5);
    }

    /// Sends the open batch of reports on its way, and waits until every batch has gone, one in each of the
    /// statistics' rounds.
    void SendTheReports()
    {
        StatisticsBatcher::StopBatching();
        StatisticsBatcher::FinalizeCurrentBatch();
        StatisticsBatcher::StartBatching();
        for (int second = 0; second < 300; ++second)
        {
            StatisticsBatchFilesCache::Refresh();
            if (!StatisticsBatchFilesCache::AnyFileExists())
                break;
            RunFor(1);
        }
        RunFor(1);
    }

    /// The steps that a lesson has reported under its statistics id.
    std::vector<int> ReportedSteps(int statisticsId)
    {
        SendTheReports();
        return TutorialSteps::SentSteps(m_Statistics, statisticsId);
    }

    /// The metrics of a type that the game has sent so far, oldest first.
    [[nodiscard]] std::vector<Value> SentMetrics(int type) const
    {
        std::vector<Value> found;
        for (const HttpRequest& request : m_Statistics.Requests("metric.add"))
        {
            const Value body = Json::Parse(request.body);
            for (const Value& metric : body["metric_list"].AsList())
                if (metric["metric_type_id"] == type)
                    found.push_back(metric);
        }
        return found;
    }

    /// The profile as it stands on the disk, but for the clocks, which each start writes anew.
    [[nodiscard]] static std::string StoredProfile()
    {
        Dictionary profile = JSONStorage::Restore(Application::DataFolder() / "gameData.json").value();
        profile.Remove("LogicTimeManager");
        profile.Remove("GameSessionManager");
        return Json::Write(profile);
    }

    std::vector<std::string> m_Phases;
    /// How many steps each lesson has started, and how many taps each has taken, by its id.
    std::map<int, int> m_PhasesOf, m_TapsOf;
    /// Where the reports go.
    TestServer m_Statistics{m_Platform};
};

/// The same at each screen size.
class Lessons : public LessonPlayer, public testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        // At one size the player also presses Escape at every step of each lesson, and stays.
        m_EscapesAtEachStep = GetParam().width == 1024;
        LessonPlayer::SetUp();
    }
};
