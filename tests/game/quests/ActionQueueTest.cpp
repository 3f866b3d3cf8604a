#include "game/quests/guide/ActionQueue.h"
#include "game/quests/GlobalEventManager.h"
#include "game/quests/guide/actions/WindowActions.h"
#include "game/tutorial/TutorialKit.h"
#include "support/GameTest.h"

namespace
{
class ActionQueues : public GameTest
{
protected:
    ActionQueues() { StartLevel(); }

    static Ref<ActionDummy> Step(ActionQueue& queue, GlobalEvent awaited)
    {
        const Ref<ActionDummy> step = BaseAction::CreateAction<ActionDummy>();
        step->m_GlobalEvent = awaited;
        queue.AddAction(*step);
        return step;
    }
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
    EXPECT_EQ(window->GetSceneObject().Name(), "1 - ActionDummy");
    // The level starts on the map, so the first step meets that at once.
    queue->StartQueue();
    EXPECT_EQ(queue->CurrentAction(), map);

    Raise(GlobalEvent::CreatingWindow);
    EXPECT_TRUE(map->IsFinished());
    EXPECT_EQ(queue->CurrentAction(), map);
    Raise(GlobalEvent::ShowWindow, Any(std::string("a window")));
    EXPECT_EQ(queue->CurrentAction(), window);

    Raise(GlobalEvent::ShowCityScreen);
    EXPECT_FALSE(ActionQueue::Live());
    EXPECT_FALSE(window->IsFinished()) << "The last step is left to its own time";
}

TEST_F(ActionQueues, APlayerWhoGoesElsewhereDropsTheGuide)
{
    const Ref<ActionQueue> refused = ActionQueue::CreateActionQueue();
    Step(*refused, GlobalEvent::ShowWindow);
    refused->StartQueue();
    EXPECT_FALSE(ActionQueue::Live());

    const Ref<ActionQueue> wandering = ActionQueue::CreateActionQueue();
    Step(*wandering, GlobalEvent::ShowGlobalMap);
    Step(*wandering, GlobalEvent::ShowWindow);
    wandering->StartQueue();
    Raise(GlobalEvent::ShowCityScreen);
    EXPECT_FALSE(ActionQueue::Live());
}

// A player who looks at the screen for longer than a step shows its marks and then taps where they stood, or only
// later goes where the guide pointed, is still led on.
TEST_F(ActionQueues, AStepsMarksGoAfterItsTimeButTheGuideWaitsForThePlayer)
{
    const Ref<ActionQueue> queue = ActionQueue::CreateActionQueue();
    const auto map = Step(*queue, GlobalEvent::ShowGlobalMap);
    const auto town = Step(*queue, GlobalEvent::ShowCityScreen);
    Step(*queue, GlobalEvent::ShowWindow);
    queue->StartQueue();
    ASSERT_EQ(queue->CurrentAction(), map);
    RunFor(BaseAction::kStepTime + 1);
    EXPECT_TRUE(map->IsFinished());
    EXPECT_FALSE(map->IsActiveInHierarchy());
    EXPECT_EQ(ActionQueue::Live(), queue);

    Raise(GlobalEvent::ShowCityScreen);
    EXPECT_EQ(queue->CurrentAction(), town);
    EXPECT_FALSE(town->IsFinished());
    // A step that has run out starts again for the player who has taken what its place offered first.
    RunFor(BaseAction::kStepTime + 1);
    ASSERT_TRUE(town->IsFinished());
    ActionQueue::RestartCurrentStep();
    EXPECT_FALSE(town->IsFinished());

    // A tutorial that begins meanwhile leads alone.
    std::string log;
    const Ptr<TutorialPhase> phase = Make<LoggedPhase>("wait", log);
    const ScopedScript script(TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID, [&](int) { return PhasesOf({phase}); });
    TutorialManager::Instance()->StartTutorial(TutorialBuilder::OLD_RESEARCH_TUTORIAL_ID);
    ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial());
    Raise(GlobalEvent::ShowWindow, Any(std::string("a window")));
    EXPECT_FALSE(ActionQueue::Live());
    phase->Complete(true);
}

// A guide that goes on writing to the queue that a newer guide has replaced must not touch the newer one.
TEST_F(ActionQueues, AReplacedQueueIgnoresWhatItsWriterStillAsksOfIt)
{
    const Ref<ActionQueue> replaced = ActionQueue::CreateActionQueue();
    Step(*replaced, GlobalEvent::ShowGlobalMap);
    const Ref<ActionQueue> live = ActionQueue::CreateActionQueue();
    const auto first = Step(*live, GlobalEvent::ShowGlobalMap);
    Step(*live, GlobalEvent::ShowCityScreen);
    live->StartQueue();

    const auto late = Step(*replaced, GlobalEvent::ShowGlobalMap);
    replaced->StartQueue();
    replaced->CancelQueue();
    EXPECT_EQ(ActionQueue::Live(), live);
    EXPECT_EQ(live->CurrentAction(), first);
    EXPECT_EQ(live->Actions().size(), 2u);
    EXPECT_FALSE(replaced->CurrentAction());
    Frames(1);
    EXPECT_FALSE(late) << "A step handed to a dead queue goes with it";
}
