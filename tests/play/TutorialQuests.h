#pragma once

// The lessons that a quest of the shipped main map brings: the quest brought up as the plot would bring it, and the
// lesson followed by taps on its catchers alone, each step checked as the player must see it.
#include "base/Ranges.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/windows/UIQuestTaskPanel.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/services/statistics/StatisticsBatcher.h"
#include "game/tutorial/engine/SkipTutorialButton.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/GuidedPlayer.h"
#include "support/LayoutTest.h"
#include "support/TestServer.h"
#include "support/TutorialSteps.h"
#include "toolkit/widgets/UILabel.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

class TutorialQuests : public GuidedPlayer, public testing::WithParamInterface<ScreenCase>
{
protected:
    /// The whole map open, with no window on the screen.
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        GuidedPlayer::SetUp();
        StartPlaying();
        for (const Ref<GlobalMapZone>& zone : GlobalMapZoneManager::Instance()->Zones())
            zone->OpenInstant();
        CloseWindows();
        RunFor(1);
    }

    /// The quest comes up as the story brings it, once those before it are closed.
    void BringUpQuest(int questId)
    {
        std::vector<Ref<Quest>> before;
        for (Ref<Quest> quest = QuestManager::Instance()->GetQuest(questId); quest;)
        {
            const auto& parents = quest->ItemData()->m_ParentQuestItemIds;
            quest = parents.empty() ? nullptr : QuestManager::Instance()->GetQuest(parents.front());
            if (quest && !quest->IsClosed())
                before.push_back(quest);
        }
        for (const Ref<Quest>& quest : before)
            quest->ForceClose();
        if (!before.empty())
            ExpectError("ForceClose");
        for (float waited = 0;
             waited < 3 && QuestManager::Instance()->GetQuest(questId)->State() == QuestState::Inactive;
             waited += kFrameTime)
            Frames();
        ASSERT_NE(QuestManager::Instance()->GetQuest(questId)->State(), QuestState::Inactive) << WhatIsShown();
    }

    /// The quest comes up, and with it its lesson.
    void BringUp(int questId, int tutorialId)
    {
        BringUpQuest(questId);
        // A lesson whose first check fails has ended by the time the next frame is drawn.
        const auto begun = [tutorialId] {
            const Ref<Tutorial> running = TutorialManager::Instance()->ActiveTutorial();
            return running ? running->Id() == tutorialId
                           : Contains(TutorialManager::Instance()->CompletedTutorials(), tutorialId);
        };
        for (float waited = 0; !begun() && waited < 5; waited += kFrameTime)
            Frames();
        ASSERT_TRUE(begun()) << "tutorial " << tutorialId << " has not begun; quest "
                             << static_cast<int>(QuestManager::Instance()->GetQuest(questId)->State()) << ", running "
                             << (TutorialManager::Instance()->ActiveTutorial()
                                     ? TutorialManager::Instance()->ActiveTutorial()->Id()
                                     : 0)
                             << ", done " << fmt::format("{}", TutorialManager::Instance()->CompletedTutorials());
        ASSERT_EQ(QuestManager::Instance()->GetQuest(questId)->State(), QuestState::Active);
    }

    /// The quest comes up, and its shield on the HUD opens it; the guide button of its task starts the lesson.
    void StartFromTheGuideButton(int questId, int tutorialId)
    {
        BringUpQuest(questId);
        // The story's conversation that comes with it, as the chapter by the river opens.
        RunFor(1);
        CloseAnnouncements();
        const Ref<Quest> quest = QuestManager::Instance()->GetQuest(questId);
        ASSERT_EQ(quest->State(), QuestState::Active);
        EXPECT_EQ(quest->ItemData()->m_Category, QuestCategory::Tutorial);
        EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial());
        TapTheGuideButton(questId, tutorialId);
    }

    void TapTheGuideButton(int questId, int tutorialId)
    {
        const Ref<Quest> quest = QuestManager::Instance()->GetQuest(questId);
        const auto& window = OpenWindow<UIQuestWindow>("UIQuestWindow", Any(quest), true);
        Frames(3);
        ASSERT_FALSE(window.TaskPanels().empty());
        Tap(window.TaskPanels().front()->GuideButton());
        for (float waited = 0; waited < 3 && !TutorialManager::Instance()->ActiveTutorial(); waited += kFrameTime)
            Frames();
        ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial()) << WhatIsShown();
        ASSERT_EQ(TutorialManager::Instance()->ActiveTutorial()->Id(), tutorialId);
    }

    /// Follows the lesson by taps on its catchers, each step checked before its tap and pictured: to its end, for so
    /// many taps, or up to a step of the class named `until`, which is left untapped.
    void FollowTheLesson(std::string_view until = {}, int taps = std::numeric_limits<int>::max())
    {
        for (float waited = 0; TutorialManager::Instance()->ActiveTutorial() && taps > 0; waited += kFrameTime)
        {
            ASSERT_LT(waited, 300) << "stuck; " << WhatIsShown();
            if (const std::optional<Spot> catcher = TutorialSteps::CatcherAtRest(*this))
            {
                const std::string phase = PhaseName();
                if (phase == until)
                    return;
                // He reads the message once it has sprung into its place.
                std::optional<Vec2> message;
                for (float still = 0, settling = 0; still < 0.5f && settling < 10; settling += kFrameTime)
                {
                    const auto card = TutorialSteps::MessageCard();
                    const std::optional<Vec2> now = card ? std::optional(card->second.Min()) : std::nullopt;
                    still = now == message ? still + kFrameTime : 0;
                    message = now;
                    Frames();
                }
                if (PhaseName() != phase)
                    continue;
                SCOPED_TRACE(fmt::format("tap {} in {}", m_Tally.tutorialTaps + 1, phase));
                const auto& shown = GUIManager::Instance()->TutorialButton()->ActiveButtons();
                if (!shown.empty() && shown.front())
                    TutorialSteps::CheckTheStep(*shown.front());
                Picture(
                    fmt::format("{}x{}-{:02}-{}", GetParam().width, GetParam().height, ++m_Tally.tutorialTaps, phase));
                m_WordsAtTaps.push_back(SpokenWords());
                Tap(*catcher);
                --taps;
            }
            else
                Frames();
        }
    }

    [[nodiscard]] static std::string PhaseName()
    {
        const Ref<Tutorial> tutorial = TutorialManager::Instance()->ActiveTutorial();
        return tutorial && tutorial->CurrentPhase() ? tutorial->CurrentPhase()->ClassName() : "none";
    }

    /// The steps that the lesson has reported under its statistics id, once they have gone out: up to its last, or
    /// those of a lesson that broke off.
    std::vector<int> ReportedSteps(int statisticsId)
    {
        // A report made as the lesson ends may come after a batch has closed: the open one closes again each second.
        for (float waited = 0, closed = 0; waited < 30; waited += kFrameTime)
        {
            if (waited >= closed)
            {
                StatisticsBatcher::StopBatching();
                StatisticsBatcher::FinalizeCurrentBatch();
                StatisticsBatcher::StartBatching();
                ++closed;
            }
            const std::vector<int> steps = TutorialSteps::SentSteps(m_Statistics, statisticsId);
            if (!steps.empty() && steps.back() == 100000)
                break;
            Frames();
        }
        return TutorialSteps::SentSteps(m_Statistics, statisticsId);
    }

    /// Once the lesson is over nothing of it holds the game: no lock of input, no filter of windows, no free repair.
    static void ExpectTheGameIsThePlayers()
    {
        EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial());
        const GUIManager& gui = *GUIManager::Instance();
        EXPECT_EQ(gui.WindowsInputLock.Counter(), 0);
        EXPECT_EQ(gui.TopHudInputLock.Counter(), 0);
        // Each open window holds the map and the rest of the interface, and nothing else does; the workshop, while
        // it is open, holds back the new engine's window for a second.
        const auto& windows = WindowsManager::Instance()->Windows();
        const auto open =
            std::ranges::count_if(windows, [](const Ref<UIBaseWindow>& window) { return window && window->IsOpen(); });
        const auto workshops = std::ranges::count_if(windows, [](const Ref<UIBaseWindow>& window) {
            return window && window->IsOpen() && window->Name() == "UICraftWindow";
        });
        EXPECT_EQ(gui.MapInputLock.Counter(), open);
        EXPECT_EQ(gui.InterfaceInputLock.Counter(), open);
        EXPECT_EQ(TransportManager::Instance()->NewTransportWindowDelayEnabled().Counter(), workshops);
        EXPECT_FALSE(gui.m_TutorialCamera->IsEnabled());
        EXPECT_FALSE(WindowsManager::Instance()->OpenFilter().Enabled);
        EXPECT_FALSE(TransportManager::Instance()->HealController().InstallHealerFreeModeEnabled());
    }

    /// Presses Escape at each of the lesson's steps, once it waits for the player's tap, on a desktop that asks in the
    /// game's own window, and stays: by the question's button, and at every other step by Escape again.
    void EscapeBeforeEveryTap()
    {
        for (int tap = 0; TutorialManager::Instance()->ActiveTutorial(); ++tap)
        {
            SCOPED_TRACE(tap);
            ASSERT_LT(tap, 60);
            for (float waited = 0;
                 TutorialManager::Instance()->ActiveTutorial() && !TutorialSteps::CatcherAtRest(*this);
                 waited += kFrameTime)
            {
                ASSERT_LT(waited, 30) << WhatIsShown();
                Frames();
            }
            if (!TutorialManager::Instance()->ActiveTutorial())
                break;
            PressEscape();
            RunFor(1);
            ASSERT_TRUE(IsOnTop("UIConfirmationWindow")) << WhatIsShown();
            tap % 2 == 0 ? TapButton("Cancel") : PressEscape();
            RunFor(0.5f);
            EXPECT_FALSE(Application::IsQuitRequested());
            ASSERT_FALSE(IsOnTop("UIConfirmationWindow")) << "Escape on the question did not answer it";
            FollowTheLesson({}, 1);
            ASSERT_FALSE(HasFatalFailure());
        }
    }

    /// Waits in the step at hand for the skip button, which comes after 15 s and not before, and taps it: the lesson
    /// ends as a failed one.
    void SkipAfterFifteenSeconds()
    {
        const Ref<TutorialButtonController> overlay = GUIManager::Instance()->TutorialButton();
        RunFor(14);
        EXPECT_FALSE(overlay->SkipButtonVisibile()) << "the skip button comes before 15 s";
        RunFor(2);
        ASSERT_TRUE(overlay->SkipButtonVisibile());
        Tap(*overlay->SkipButton()->Button());
        RunFor(1);
        ExpectError("success=False");
    }

    /// The next lesson speaks its own words from the first: until its first step to tap, no message of one before.
    void ExpectTheLessonSpeaksAfresh(const std::string& firstWords)
    {
        for (float waited = 0; !TutorialSteps::CatcherAtRest(*this); waited += kFrameTime)
        {
            ASSERT_LT(waited, 10) << WhatIsShown();
            if (const auto card = TutorialSteps::MessageCard())
                ASSERT_EQ(card->first->MessageLabel()->Text(), firstWords);
            Frames();
        }
        const auto card = TutorialSteps::MessageCard();
        ASSERT_TRUE(card);
        EXPECT_EQ(card->first->MessageLabel()->Text(), firstWords);
    }

    /// What the lesson's speaker says, or nothing while no message shows.
    [[nodiscard]] static std::string SpokenWords()
    {
        const auto card = TutorialSteps::MessageCard();
        return card ? card->first->MessageLabel()->Text() : std::string();
    }

    /// Where the reports go.
    TestServer m_Statistics{m_Platform};
    /// What the speaker said as the player made each tap of FollowTheLesson().
    std::vector<std::string> m_WordsAtTaps;

    template <class T>
    [[nodiscard]] static Pay PriceOf(int itemId)
    {
        return FindItem<T>(itemId)->GetPrice();
    }
};
