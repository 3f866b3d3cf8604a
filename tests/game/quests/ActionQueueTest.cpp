/*
 * Drives a guide's queue of steps by raising global events by hand and checks which step is
 * current and whether the queue is still live. Placeholder steps stand in for real guide actions,
 * so that order, timing and replacement are tested without tapping through screens. A test creates
 * a queue, appends its steps, starts it and then raises views or lets time run. The live queue is
 * shared static state, reached through ActionQueue::Live(), so creating a second queue affects the
 * first.
 */
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/GlobalEventManager.h"
#include "game/quests/guide/QuestsAssistant.h"
#include "game/quests/guide/actions/WindowActions.h"
#include "game/tutorial/TutorialKit.h"
#include "support/GameTest.h"

namespace
{
class ActionQueues : public GameTest
{
protected:
    // The level is started before the test body runs, so a queue started with no further event
    // finds the map as the current view.
    ActionQueues() { StartLevel(); }

    // Appends a placeholder step that waits for the given event and returns it, so that a test can
    // compare it with the current action or see whether it has finished.
    static Ref<ActionDummy> Step(ActionQueue& queue, GlobalEvent awaited)
    {
        const Ref<ActionDummy> step = BaseAction::CreateAction<ActionDummy>();
        step->m_GlobalEvent = awaited;
        queue.AddAction(*step);
        return step;
    }
    // Sends an event as the game would. The context carries what the event is about, such as the
    // window shown, and stays empty for the views that need none.
    static void Raise(GlobalEvent event, Any context = {})
    {
        GlobalEventManager::Instance()->RiseEvent(event, std::move(context));
    }
};
} // namespace

TEST_F(ActionQueues, AQueueMovesOneStepForEachViewLetsAWindowsAnnouncementPassAndEndsAfterItsLastStep)
{
    const Ref<ActionQueue> queue = ActionQueue::CreateActionQueue();
    const auto map = Step(*queue, GlobalEvent::ShowGlobalMap);
    const auto window = Step(*queue, GlobalEvent::ShowWindow);
    // Steps are numbered from zero in the order they are added, so the second one gets 1.
    EXPECT_EQ(window->GetSceneObject().Name(), "1 - ActionDummy");
    // The level starts on the map, so the first step meets that at once.
    queue->StartQueue();
    EXPECT_EQ(queue->CurrentAction(), map);

    // The announcement finishes the map's step but does not move the queue on; only the ShowWindow
    // that follows makes the window's step current.
    Raise(GlobalEvent::CreatingWindow);
    EXPECT_TRUE(map->IsFinished());
    EXPECT_EQ(queue->CurrentAction(), map);
    Raise(GlobalEvent::ShowWindow, Any(std::string("a window")));
    EXPECT_EQ(queue->CurrentAction(), window);

    // Another view after the last step leaves nothing to move to, so the queue ends.
    Raise(GlobalEvent::ShowCityScreen);
    EXPECT_FALSE(ActionQueue::Live());
    EXPECT_FALSE(window->IsFinished()) << "The last step is left to its own time";
}

TEST_F(ActionQueues, APlayerWhoGoesElsewhereDropsTheGuide)
{
    const Ref<ActionQueue> refused = ActionQueue::CreateActionQueue();
    // The first step waits for a window while the level shows the map, so the queue is dropped as
    // it starts.
    Step(*refused, GlobalEvent::ShowWindow);
    refused->StartQueue();
    EXPECT_FALSE(ActionQueue::Live());

    const Ref<ActionQueue> wandering = ActionQueue::CreateActionQueue();
    Step(*wandering, GlobalEvent::ShowGlobalMap);
    Step(*wandering, GlobalEvent::ShowWindow);
    wandering->StartQueue();
    // The map has met the first step and the second waits for a window, so the city screen is a
    // wrong turn.
    Raise(GlobalEvent::ShowCityScreen);
    EXPECT_FALSE(ActionQueue::Live());
}

// A guide lasts as long as the player acts within a step's time; a step whose place gave something first starts again.
TEST_F(ActionQueues, AStepLeftAloneForItsTimeEndsTheGuideUnlessItIsRestartedWithin)
{
    const auto assistant = QuestsAssistant::Instance();
    const Ref<ActionQueue> idle = ActionQueue::CreateActionQueue();
    const auto map = Step(*idle, GlobalEvent::ShowGlobalMap);
    Step(*idle, GlobalEvent::ShowCityScreen);
    idle->StartQueue();
    ASSERT_EQ(idle->CurrentAction(), map);
    ASSERT_TRUE(assistant->HaveActiveQueue());
    RunFor(BaseAction::kStepTime - 0.5f);
    EXPECT_EQ(ActionQueue::Live(), idle);
    EXPECT_FALSE(map->IsFinished());
    // Now half a second past the step's time, counted from the start of the queue.
    RunFor(1);
    EXPECT_FALSE(ActionQueue::Live());
    EXPECT_FALSE(assistant->HaveActiveQueue());

    const Ref<ActionQueue> restarted = ActionQueue::CreateActionQueue();
    const auto first = Step(*restarted, GlobalEvent::ShowGlobalMap);
    Step(*restarted, GlobalEvent::ShowCityScreen);
    restarted->StartQueue();
    ASSERT_EQ(restarted->CurrentAction(), first);
    RunFor(BaseAction::kStepTime - 1);
    // One second of the step is left here. Without the restart the next run would go well past its
    // end; with it, half a second remains after that run.
    ActionQueue::RestartCurrentStep();
    RunFor(BaseAction::kStepTime - 0.5f);
    EXPECT_EQ(ActionQueue::Live(), restarted) << "The restart gave the step its full time again";
    EXPECT_TRUE(assistant->HaveActiveQueue());
    RunFor(1);
    EXPECT_FALSE(ActionQueue::Live());
    EXPECT_FALSE(assistant->HaveActiveQueue());
}

// While the queue waits out a window's announcement, the step before it is over and stays so.
TEST_F(ActionQueues, AFinishedStepIsNotRestarted)
{
    const Ref<ActionQueue> queue = ActionQueue::CreateActionQueue();
    const auto map = Step(*queue, GlobalEvent::ShowGlobalMap);
    const auto window = Step(*queue, GlobalEvent::ShowWindow);
    queue->StartQueue();
    Raise(GlobalEvent::CreatingWindow);
    ASSERT_EQ(queue->CurrentAction(), map);
    ASSERT_TRUE(map->IsFinished());
    // The finished step is still the current one, so a restart that looked only at the current
    // action would bring it back to life.
    ActionQueue::RestartCurrentStep();
    EXPECT_TRUE(map->IsFinished());
    EXPECT_FALSE(map->IsActiveInHierarchy());
    Raise(GlobalEvent::ShowWindow, Any(std::string("a window")));
    EXPECT_EQ(queue->CurrentAction(), window);
}

TEST_F(ActionQueues, AQueueBuiltDuringATutorialNeverStarts)
{
    std::string log;
    const Ptr<TutorialPhase> phase = Make<LoggedPhase>("wait", log);
    // The tutorial is reduced to a single phase that lasts until the test completes it, which
    // keeps the tutorial active during the checks.
    const ScopedScript script(TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID, [&](int) { return PhasesOf({phase}); });
    TutorialManager::Instance()->StartTutorial(TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID);
    ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial());

    const Ref<ActionQueue> queue = ActionQueue::CreateActionQueue();
    Step(*queue, GlobalEvent::ShowGlobalMap);
    Step(*queue, GlobalEvent::ShowCityScreen);
    queue->StartQueue();
    EXPECT_FALSE(queue->CurrentAction());
    EXPECT_FALSE(QuestsAssistant::Instance()->HaveActiveQueue());
    // Neither a view that the second step waits for nor more than a whole step's time moves or
    // ends a queue that never started.
    Raise(GlobalEvent::ShowCityScreen);
    RunFor(BaseAction::kStepTime + 1);
    EXPECT_EQ(ActionQueue::Live(), queue) << "It waits, idle, to be replaced or cancelled";
    EXPECT_FALSE(queue->CurrentAction());
    phase->Complete(true);
}

// A guide that goes on writing to the queue that a newer guide has replaced must not touch the newer one.
TEST_F(ActionQueues, AReplacedQueueIgnoresWhatItsWriterStillAsksOfIt)
{
    const Ref<ActionQueue> replaced = ActionQueue::CreateActionQueue();
    Step(*replaced, GlobalEvent::ShowGlobalMap);
    // Creating this queue replaces the one above, though the test still holds a reference to that.
    const Ref<ActionQueue> live = ActionQueue::CreateActionQueue();
    const auto first = Step(*live, GlobalEvent::ShowGlobalMap);
    Step(*live, GlobalEvent::ShowCityScreen);
    live->StartQueue();

    const auto late = Step(*replaced, GlobalEvent::ShowGlobalMap);
    replaced->StartQueue();
    replaced->CancelQueue();
    EXPECT_EQ(ActionQueue::Live(), live);
    EXPECT_EQ(live->CurrentAction(), first);
    // The late step was not added here: the count is still the two steps written to this queue.
    EXPECT_EQ(live->Actions().size(), 2u);
    EXPECT_FALSE(replaced->CurrentAction());
    Frames(1);
    EXPECT_FALSE(late) << "A step handed to a dead queue goes with it";
}

// A guide that starts only once the player is already in the window that a later step is meant for goes on there; a
// window that no step names, even one that a step for any window would take, still drops it at its first step.
TEST_F(ActionQueues, AGuideThatStartsLateInTheWindowOfALaterStepGoesOnThere)
{
    const Any window(std::string("a window"));
    // The string plays the window, so its own type name is what a step must list to be meant for
    // it.
    const std::string name = ClassNameOf(window.Type());
    struct Case
    {
        std::vector<std::string> named;
        bool goesOn;
    };
    for (const auto& [named, goesOn] :
         {Case{{"UIMineWindow", name}, true}, Case{{"UIMineWindow"}, false}, Case{{}, false}})
    {
        SCOPED_TRACE(testing::PrintToString(named));
        Raise(GlobalEvent::ShowGlobalMap);
        // Raised after the map, so the window is the current view when the queue starts and the
        // first step, which waits for the map, is not met.
        Raise(GlobalEvent::ShowWindow, window);
        const Ref<ActionQueue> queue = ActionQueue::CreateActionQueue();
        Step(*queue, GlobalEvent::ShowGlobalMap);
        const Ref<ActionSendMessageToWindow> inWindow = BaseAction::CreateAction<ActionSendMessageToWindow>();
        // With the second name in the list the queue skips to this step; with only the other name,
        // or with an empty list, it is dropped.
        inWindow->m_WindowTypeNames = named;
        queue->AddAction(*inWindow);
        queue->StartQueue();
        EXPECT_EQ(ActionQueue::Live() == queue, goesOn);
        EXPECT_EQ(queue->CurrentAction() == inWindow, goesOn);
        EXPECT_EQ(QuestsAssistant::Instance()->HaveActiveQueue(), goesOn);
        // The first case leaves its queue live, so it is cancelled before the next case raises its
        // views.
        ActionQueue::CancelActionQueue();
    }
}
