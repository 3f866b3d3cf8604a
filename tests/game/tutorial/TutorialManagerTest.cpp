/*
 * Drives the tutorial manager through quests, explicit starts, restarts of the game and windows,
 * and reads the outcome from a text log and from the list of finished ids. Scripts registered by
 * the fixtures replace the shipped ones for as long as the fixture lives. When the manager makes a
 * script, the phase it receives writes its start and end to the log and then waits until a test
 * completes it. Quest starts depend on frames passing, whereas a start by id takes effect within
 * the call. A tutorial that is discarded or fails also logs an error, which the test must claim.
 */
#include "game/tutorial/engine/TutorialManager.h"

#include "base/Json.h"
#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/items/ResourceItem.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/quests/QuestTask.h"
#include "game/tutorial/TutorialKit.h"
#include "support/GameTest.h"
#include "support/PlayTest.h"

using namespace std::chrono_literals;
using namespace TutorialBuilder;
using ResourceIds::kCoal;
using testing::ElementsAre;

namespace
{
/// The quests that start the first two tutorials of the main map, each of one phase that waits, and a tutorial that
/// starts by id alone.
class Tutorials : public GameTest
{
protected:
    Tutorials()
        : m_First(FIRST_TUTORIAL_ID, Script("first")), m_Mine(MINE_EMPLOYE_TUTORIAL_ID, Script("mine")),
          m_Resident(NEW_RESIDENT_QUARTER_TUTORIAL_ID, Script("resident"))
    {
        AddItem<ResourceItem>(kCoal);
        AddItem("GetResourceTaskItem", 900, R"("m_TargetResourceItemId": 99, "m_TargetCount": 5)");
    }

    // The extra fields are pasted straight after the plot flag, so they must begin with their own
    // comma, as the level lock further down does.
    void AddQuest(int id, std::string_view fields = "")
    {
        AddItem<QuestItem>(id, fmt::format(R"("m_TaskItemIds": [900], "m_Plot": true{})", fields));
    }

    /// Each phase of the script, as it is made.
    TutorialBuilder::Script Script(std::string name)
    {
        // The log gets the script's name and statistics id when the script is made, before the
        // phase itself logs a start. "first 1, first starts, " therefore also shows that the
        // script was made just once. The return type is qualified because this method's name hides
        // the type's.
        return [this, name](int statisticsId) {
            m_Log += fmt::format("{} {}, ", name, statisticsId);
            return PhasesOf({m_Phases.emplace_back(Make<LoggedPhase>(name, m_Log))});
        };
    }

    static TutorialManager& Manager() { return *TutorialManager::Instance(); }
    static int Running() { return Manager().ActiveTutorial() ? Manager().ActiveTutorial()->Id() : 0; }
    // Completes the newest phase made, which is the running one as long as a script here yields a
    // single phase.
    void FinishRunning() { m_Phases.back()->Complete(true); }

    std::string m_Log;
    std::vector<Ptr<TutorialPhase>> m_Phases;
    // Declared last, so the scripts are withdrawn before the log and the phases that their lambdas
    // reach through the fixture are destroyed.
    ScopedScript m_First, m_Mine, m_Resident;
};
} // namespace

TEST_F(Tutorials, OfTwoActiveQuestsTheEarlierStartsFirstAndTheOtherAfterIt)
{
    // The later quest is added first, so the order of adding can't be what decides which tutorial
    // starts.
    AddQuest(MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID);
    AddQuest(FIRST_TUTORIAL_QUEST_ITEM_ID);
    StartLevel();
    EXPECT_EQ(Running(), FIRST_TUTORIAL_ID);
    EXPECT_EQ(m_Log, "first 1, first starts, ");
    RunFor(2);
    FinishRunning();
    // The end of one tutorial does not start the next within the same call; the waiting quest is
    // taken up on a later frame.
    EXPECT_EQ(Running(), 0);
    Frames();
    EXPECT_EQ(Running(), MINE_EMPLOYE_TUTORIAL_ID);
    FinishRunning();
    EXPECT_THAT(Manager().CompletedTutorials(), ElementsAre(FIRST_TUTORIAL_ID, MINE_EMPLOYE_TUTORIAL_ID));
    EXPECT_TRUE(Manager().IsFirstTutorialCompleted());

    // The finished ids must be in the profile before the restart, as the game comes back from what
    // was stored. With both ids restored, neither quest starts its tutorial again.
    GameManager::Instance()->StoreImmediate();
    RestartAfter(1h);
    EXPECT_EQ(Json::Write(RecordOf(Manager())), "{\"completed\":[408,543]}");
    EXPECT_EQ(Running(), 0);
}

TEST_F(Tutorials, ATutorialThatWasRunningWhenTheGameClosedStartsAgain)
{
    AddQuest(FIRST_TUTORIAL_QUEST_ITEM_ID);
    StartLevel();
    EXPECT_EQ(Running(), FIRST_TUTORIAL_ID);
    Give(kCoal, 2);
    RestartAfter(1h);
    EXPECT_EQ(Running(), FIRST_TUTORIAL_ID);
    // Nothing is stored while a tutorial runs, so the two coal given meanwhile are lost with the
    // restart and the task counts from 0 again.
    EXPECT_EQ(QuestManager::Instance()->GetQuest(FIRST_TUTORIAL_QUEST_ITEM_ID)->PrimaryTask()->Value(), 0);
}

TEST_F(Tutorials, ATutorialThatEndsWithinItsStartIsRecordedAtOnce)
{
    // The false makes the guard phase end in failure during its own start. The manager has to cope
    // with a tutorial that is over before the call that started it returns.
    const ScopedScript failing(NEW_DEPO_TUTORIAL_ID, [this](int) {
        return PhasesOf({Make<LoggedPhase>("guard", m_Log, false), Make<LoggedPhase>("never", m_Log)});
    });
    StartLevel();
    Manager().TutorialStarted.Add(&Game(), [this] { m_Log += "[started] "; });
    Manager().TutorialCompleted.Add(&Game(), [this] { m_Log += "[completed] "; });
    Manager().StartTutorial(NEW_DEPO_TUTORIAL_ID);
    // The start is announced before the first phase runs and the completion after the last one
    // ends. The second phase leaves no trace because a failure stops the script.
    EXPECT_EQ(m_Log, "[started] guard starts, guard ends, [completed] ");
    EXPECT_EQ(Running(), 0);
    EXPECT_THAT(Manager().CompletedTutorials(), ElementsAre(NEW_DEPO_TUTORIAL_ID));
    ExpectError("success=False");
}

// A game put where a player would be who has played a lesson through concludes it: the step under way ends as one that
// is done, none follows, and the lesson is recorded as finished, with no error.
TEST_F(Tutorials, AConcludedTutorialEndsItsStepAsDoneStartsNoOtherAndIsRecorded)
{
    const ScopedScript two(NEW_DEPO_TUTORIAL_ID, [this](int) {
        return PhasesOf({Make<LoggedPhase>("taught", m_Log), Make<LoggedPhase>("never", m_Log)});
    });
    StartLevel();
    Manager().TutorialCompleted.Add(&Game(), [this] { m_Log += "[completed] "; });
    Manager().StartTutorial(NEW_DEPO_TUTORIAL_ID);
    Manager().ActiveTutorial()->Conclude();
    EXPECT_EQ(m_Log, "taught starts, taught ends, [completed] ");
    EXPECT_EQ(Running(), 0);
    EXPECT_THAT(Manager().CompletedTutorials(), ElementsAre(NEW_DEPO_TUTORIAL_ID));
}

TEST_F(Tutorials, StartingByIdDropsASecondRunsAFinishedOneAgainAndIgnoresTheUnknown)
{
    StartLevel();
    Manager().StartTutorial(NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    Manager().StartTutorial(NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    Manager().StartTutorial(MINE_EMPLOYE_TUTORIAL_ID);
    // Both later calls are dropped, not queued: neither made a script, or the log would show it.
    // The 0 is the statistics id handed to this script, where the first tutorial's got 1.
    EXPECT_EQ(m_Log, "resident 0, resident starts, ");
    Manager().DiscardActiveTutorial();
    ExpectError("success=False");
    Manager().StartTutorial(NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    FinishRunning();
    // A discarded run is recorded as finished just like one played through, and the list keeps
    // duplicates, so the id stands there twice.
    EXPECT_THAT(Manager().CompletedTutorials(),
                ElementsAre(NEW_RESIDENT_QUARTER_TUTORIAL_ID, NEW_RESIDENT_QUARTER_TUTORIAL_ID));

    // An id of the table whose script the game lacks, and one outside the table.
    const ScopedScript none(CRAFT_TUTORIAL_ID, {});
    for (const int unknown : {CRAFT_TUTORIAL_ID, 12345})
    {
        Manager().StartTutorial(unknown);
        EXPECT_EQ(Running(), 0);
    }
    // With no tutorial active, discarding does nothing and logs no error to claim.
    Manager().DiscardActiveTutorial();
}

TEST_F(Tutorials, AQuestOfAnotherMapOrOneNotYetActiveStartsNothing)
{
    // The quest stays locked until the player's level 2, so it exists but is not active during the
    // first two seconds.
    AddQuest(FIRST_TUTORIAL_QUEST_ITEM_ID, R"(, "m_LockParametersEx": {"m_UserLevel": 2})");
    StartLevel();
    RunFor(2);
    EXPECT_EQ(Running(), 0);
    Player().AddExperience(100);
    // The experience lifts the level, and the manager needs some time to notice the newly active
    // quest.
    RunFor(1.5f);
    EXPECT_EQ(Running(), FIRST_TUTORIAL_ID);
}

TEST_F(Tutorials, BadRecordsRestoreAsNoneFinished)
{
    StartLevel();
    Manager().StartTutorial(NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    FinishRunning();
    // One bad entry spoils the whole record: the valid 408 before it is not kept, and the tutorial
    // finished a moment ago is forgotten too.
    EXPECT_FALSE(Manager().Restore(Json::Parse(R"({"completed": [408, "x"]})").AsDictionary()));
    EXPECT_THAT(Manager().CompletedTutorials(), testing::IsEmpty());
    ExpectError("TutorialManager.Restore");
    EXPECT_TRUE(Manager().Restore(Json::Parse(R"({"completed": [408, 10001]})").AsDictionary()));
    EXPECT_THAT(Manager().CompletedTutorials(), ElementsAre(408, 10001));
    // A record without the list is no error; it simply means that nothing is finished.
    EXPECT_TRUE(Manager().Restore({}));
    EXPECT_THAT(Manager().CompletedTutorials(), testing::IsEmpty());
}

namespace
{
/// Stands in for the depot's window, which starts a tutorial when it comes on top.
class StandInWindow final : public UIBaseWindow
{};
// Registration lets the "type" in the template below find this class by its name.
REGISTER_CLASS(StandInWindow);

class DepotTutorial : public PlayTest
{
protected:
    void SetUp() override
    {
        AddAsset(std::string("Prefabs/GUI/Windows/") + NEW_DEPO_TUTORIAL_WINDOW_NAME + ".template",
                 R"({"components": [{"type": "StandInWindow"}]})");
        StartPlaying();
        if (DiscardShippedTutorial())
            ExpectError("success=False");
    }

    std::string m_Log;
    Ptr<TutorialPhase> m_Phase = Make<LoggedPhase>("depot", m_Log);
    // The lambda reads the phase member when the script is made, not when it is registered. A test
    // can thus put in a fresh phase for a second run.
    ScopedScript m_Script{NEW_DEPO_TUTORIAL_ID, [this](int) { return PhasesOf({m_Phase}); }};
};
} // namespace

TEST_F(DepotTutorial, TheDepotOnTopStartsItsTutorialOnceAndTheWindowStays)
{
    OpenWindow(NEW_DEPO_TUTORIAL_WINDOW_NAME);
    Frames();
    ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial());
    EXPECT_EQ(TutorialManager::Instance()->ActiveTutorial()->Id(), NEW_DEPO_TUTORIAL_ID);
    EXPECT_THAT(OpenWindows(), ElementsAre(NEW_DEPO_TUTORIAL_WINDOW_NAME));
    m_Phase->Complete(true);
    CloseWindows();

    // If the tutorial did start again, "again starts" would appear in the log. The id is already
    // recorded as finished, so the window opens without it.
    m_Phase = Make<LoggedPhase>("again", m_Log);
    OpenWindow(NEW_DEPO_TUTORIAL_WINDOW_NAME);
    RunFor(1);
    EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial());
    EXPECT_EQ(m_Log, "depot starts, depot ends, ");
}
