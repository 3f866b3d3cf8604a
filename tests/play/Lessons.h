#pragma once

// The fixture of the play tests of the shorter lessons: a player of the shipped game at each screen size, brought to
// where a lesson starts, who notes the steps of every lesson that starts.

#include "TransportFleet.h"
#include "base/Json.h"
#include "engine/platform/Application.h"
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
#include "support/GuidedPlayer.h"
#include "support/LayoutTest.h"
#include "support/TutorialSteps.h"

#include <fmt/format.h>

#include <functional>

/// A player of the shipped game at each screen size, who notes the steps of every lesson that starts.
class Lessons : public GuidedPlayer, public testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        GuidedPlayer::SetUp();
        StartPlaying();
        KeepReportsInOneBatch();
        NoteThePhases();
    }

    /// A restart brings a manager of its own, whose lessons are noted as well.
    void WhenRestarted() override
    {
        GuidedPlayer::WhenRestarted();
        NoteThePhases();
    }

    void NoteThePhases()
    {
        TutorialManager::Instance()->TutorialStarted.Add(&Game(), [this](Ref<Tutorial> tutorial) {
            tutorial->PhaseStartEvent.Add(
                &Game(), [this](Ref<Tutorial>, Ref<TutorialPhase> phase) { m_Phases.push_back(phase->ClassName()); });
        });
    }

    /// As a player who has come so far: the quest and those before it closed, as the quests' refresh then finds them.
    void CloseTheWayTo(int questId)
    {
        const std::function<void(Quest&)> close = [&](Quest& quest) {
            for (const int parent : quest.ItemData()->m_ParentQuestItemIds)
                if (const Ref<Quest> before = QuestManager::Instance()->GetQuest(parent); before && !before->IsClosed())
                    close(*before);
            if (!quest.IsClosed())
                quest.ForceClose();
        };
        close(*QuestManager::Instance()->GetQuest(questId));
        ExpectError("ForceClose");
        QuestManager::Instance()->RefreshActualQuests();
    }

    /// The lesson that has started, once its first step is there.
    static Ref<Tutorial> AwaitTheTutorial(int tutorialId)
    {
        const Ref<Tutorial> running = TutorialSteps::Running();
        EXPECT_TRUE(running && running->Id() == tutorialId) << (running ? running->Id() : 0);
        return running;
    }

    /// The game is the player's again: no input held once the windows are closed, no free repairer, and the lesson on
    /// record.
    void ExpectTheGameFreeAfter(int tutorialId)
    {
        const GUIManager& gui = *GUIManager::Instance();
        EXPECT_FALSE(TutorialSteps::Running());
        CloseWindows();
        EXPECT_FALSE(gui.InterfaceInputLock.Active() || gui.MapInputLock.Active() || gui.WindowsInputLock.Active() ||
                     gui.TopHudInputLock.Active());
        EXPECT_FALSE(TransportFleet::Fleet().HealController().InstallHealerFreeModeEnabled());
        EXPECT_FALSE(WindowsManager::Instance()->OpenFilter().Enabled);
        EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(tutorialId));
        EXPECT_THAT(ReportsOf<TutorialStatisticsReport>(), testing::IsEmpty());
    }

    [[nodiscard]] static std::string Shot(std::string_view what)
    {
        return fmt::format("{}-{}x{}", what, GetParam().width, GetParam().height);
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
        Tap(card->m_button);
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

    /// The profile as it stands on the disk, but for the clocks, which each start writes anew.
    [[nodiscard]] static std::string StoredProfile()
    {
        Dictionary profile = JSONStorage::Restore(Application::DataFolder() / "gameData.json").value();
        profile.Remove("LogicTimeManager");
        profile.Remove("GameSessionManager");
        return Json::Write(profile);
    }

    std::vector<std::string> m_Phases;
};
