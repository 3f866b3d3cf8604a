// The ways out of the main map's shorter lessons, each brought up by its own trigger on the shipped map: Escape at
// every step, which leaves the lesson where it was; the skip that a lesson offers once the player has left one step
// alone for 15 s, which pays nothing twice and holds nothing; and a quit halfway, after which the profile is as it was
// and the lesson plays again.
#include "Lessons.h"
#include "game/content/LocMan.h"
#include "game/tutorial/engine/TutorialMessagePanel.h"
#include "game/world/mines/MineLogic.h"
#include "support/MapObjects.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
using namespace TutorialBuilder;
using namespace TransportFleet;

/// The types under which a contract's start and its early finish go to the server.
constexpr int kStartMetric = 5, kEarlyFinishMetric = 7;

class MainMapLessonExits;

struct Exit
{
    const char* name;
    int tutorialId;
    bool skippable;
    bool reportsSteps;
    /// The contracts that the player has started by the step that he leaves alone.
    std::size_t paidStarts;
    /// Taps before the player leaves the lesson alone, or quits.
    int taps;
    /// Brings the lesson up by its trigger, the first time or again after a restart.
    void (MainMapLessonExits::*bringUp)(bool again);

    friend void PrintTo(const Exit& exit, std::ostream* out) { *out << exit.name; }
};

/// A player at 1600 x 900, the lesson's way out as the parameter.
class MainMapLessonExits : public LessonPlayer, public testing::WithParamInterface<Exit>
{
public:
    /// The iron mine built with its line and the quest before closed, with money for all that the lesson costs.
    void Administrator(bool again)
    {
        if (again)
            return;
        BuildMineWithItsLine(10);
        SetMoney(5'000, 500);
        CloseTheWayTo(20100);
    }

    /// A player of level 8 whose airship is in service, once the quest that gave it is closed.
    void Airship(bool again)
    {
        if (again)
            return;
        PutTheAirshipInService();
        CloseTheWayTo(20370);
    }

    /// Once the visitor has spoken.
    void Wear(bool again)
    {
        if (again)
            return;
        ReachLevel(6);
        CloseTheWayTo(20330);
    }

    /// The depot opened, the first time outside a lesson.
    void Depot(bool)
    {
        Tap(Part("Depot"));
        Window("UIDepoWindow");
    }

    /// The houses' quest's Show me.
    void Houses(bool again)
    {
        if (!again)
        {
            CloseTheWayTo(20200);
            RunFor(2);
        }
        StartFromItsQuest(22010, NEW_RESIDENT_QUARTER_TUTORIAL_ID);
    }

protected:
    static const Exit& TheExit() { return GetParam(); }

    void BringUp(bool again = false)
    {
        (this->*TheExit().bringUp)(again);
        ASSERT_FALSE(HasFatalFailure());
        WaitUntil([] { return TutorialSteps::Running() != nullptr; }, 5);
        AwaitTheTutorial(TheExit().tutorialId);
    }

    /// Taps so many of the lesson's steps, pressing Escape before each: the game asks whether to quit, the player
    /// stays, and the lesson goes on where it was with its windows open.
    void TapWithEscapes(int taps)
    {
        for (int tap = 0; tap < taps; ++tap)
        {
            WaitUntil([] { return !TutorialSteps::Catchers().empty() || !TutorialSteps::Running(); }, 40);
            ASSERT_TRUE(TutorialSteps::Running()) << "the lesson ended after " << tap << " taps";
            const Ref<TutorialPhase> step = TutorialSteps::Running()->CurrentPhase();
            const std::vector<std::string> windows = OpenWindows();
            const std::size_t questions = m_Platform.questions.size();
            PressEscape();
            RunFor(0.5f);
            ASSERT_TRUE(TutorialSteps::Running()) << "Escape ended the lesson";
            EXPECT_EQ(m_Platform.questions.size(), questions + 1) << "Escape did not ask before quitting";
            if (TutorialSteps::Running()->CurrentPhase() != step)
            {
                // A message that goes on by itself has gone on meanwhile.
                --tap;
                continue;
            }
            EXPECT_EQ(OpenWindows(), windows) << "Escape closed a window of the lesson";
            ASSERT_FALSE(TutorialSteps::Catchers().empty());
            TutorialSteps::TapWhereItPoints(*this, TutorialSteps::Catchers().front());
            ASSERT_FALSE(HasFatalFailure());
            ++m_Tally.tutorialTaps;
        }
    }

    [[nodiscard]] static bool SkipShown() { return GUIManager::Instance()->TutorialButton()->SkipButtonVisibile(); }
};

const Exit kExits[] = {
    {"Administrator", MINE_EMPLOYE_TUTORIAL_ID, true, true, 1, 6, &MainMapLessonExits::Administrator},
    {"Airship", AIR_TUTORIAL_ID, true, true, 0, 2, &MainMapLessonExits::Airship},
    {"Wear", DURABILITY_TUTORIAL_ID, false, false, 0, 2, &MainMapLessonExits::Wear},
    {"Depot", NEW_DEPO_TUTORIAL_ID, true, false, 0, 2, &MainMapLessonExits::Depot},
    {"Houses", NEW_RESIDENT_QUARTER_TUTORIAL_ID, true, false, 0, 1, &MainMapLessonExits::Houses},
};

INSTANTIATE_TEST_SUITE_P(, MainMapLessonExits, testing::ValuesIn(kExits),
                         [](const testing::TestParamInfo<Exit>& info) { return std::string(info.param.name); });

TEST_P(MainMapLessonExits, EscapeChangesNothingAndAStepLeftAloneOffersTheSkipOfASkippableLesson)
{
    const Exit& exit = TheExit();
    BringUp();
    ASSERT_FALSE(HasFatalFailure());
    TapWithEscapes(exit.taps);
    ASSERT_FALSE(HasFatalFailure());

    // He leaves the lesson alone.
    Ref<TutorialPhase> step;
    float inStep = 0, longest = 0;
    for (float waited = 0; waited < 40 && TutorialSteps::Running() && !SkipShown(); waited += kFrameTime)
    {
        Frames();
        const Ref<TutorialPhase> now = TutorialSteps::Running() ? TutorialSteps::Running()->CurrentPhase() : nullptr;
        inStep = now == step ? inStep + kFrameTime : 0;
        step = now;
        longest = std::max(longest, inStep);
    }
    if (SkipShown())
    {
        EXPECT_TRUE(exit.skippable) << "a lesson that cannot be skipped offers its skip";
        EXPECT_NEAR(inStep, TutorialManager::SKIP_TIME_THRESHOLD, 0.5f)
            << "the skip came after " << inStep << " s in " << TutorialSteps::PhaseName();
        // Once it has slid in.
        RunFor(1);
        ScreenshotIfAsked(Shot(fmt::format("{}-skip", exit.name)));
        const auto card = TutorialSteps::MessageCard();
        const std::string said = card ? card->first->MessageLabel()->Text() : "";
        Tap(GUIManager::Instance()->TutorialButton()->SkipButton()->Button());
        Frames();
        ASSERT_TRUE(!TutorialSteps::Running() || TutorialSteps::Running()->Id() != exit.tutorialId)
            << "the skip left the lesson running";
        ExpectError("success=False");
        // A lesson whose quest the skipped one's trigger brought up too may follow at once, with words of its own.
        if (TutorialSteps::Running())
        {
            WaitUntil([] { return TutorialSteps::MessageCard().has_value(); }, 5);
            if (const auto next = TutorialSteps::MessageCard())
                EXPECT_NE(next->first->MessageLabel()->Text(), said);
            FollowTheTutorial();
            ASSERT_FALSE(HasFatalFailure());
        }
        else
        {
            RunFor(1);
            EXPECT_FALSE(TutorialSteps::MessageCard()) << "the skipped lesson's message stays";
        }
        ExpectTheGameFreeAfter(exit.tutorialId, exit.reportsSteps);
        // What the lesson had the player pay for, he paid once.
        SendTheReports();
        EXPECT_EQ(SentMetrics(kStartMetric).size(), exit.paidStarts);
        EXPECT_THAT(SentMetrics(kEarlyFinishMetric), testing::IsEmpty());

        // The next lesson speaks its own words from its first step.
        TutorialManager::Instance()->StartTutorial(NEW_RESIDENT_QUARTER_TUTORIAL_ID);
        WaitUntil([] { return TutorialSteps::MessageCard().has_value(); }, 5);
        const auto houses = TutorialSteps::MessageCard();
        ASSERT_TRUE(houses);
        EXPECT_EQ(houses->first->MessageLabel()->Text(), LocMan::GetStr("tutor_zhilyekvartaly_1"));
        FollowTheTutorial();
        ASSERT_FALSE(HasFatalFailure());
        ExpectTheGameFreeAfter(NEW_RESIDENT_QUARTER_TUTORIAL_ID, exit.reportsSteps);
        return;
    }
    if (TutorialSteps::Running())
    {
        // A step has lasted on, and a lesson that cannot be skipped offers no skip: the player goes on to the end.
        EXPECT_GE(longest, TutorialManager::SKIP_TIME_THRESHOLD);
        EXPECT_FALSE(exit.skippable) << TutorialSteps::PhaseName() << " lasts on without the skip";
        FollowTheTutorial();
        ASSERT_FALSE(HasFatalFailure());
    }
    else
        EXPECT_LT(longest, TutorialManager::SKIP_TIME_THRESHOLD) << "the lesson ended by itself without its skip";
    ExpectTheGameFreeAfter(exit.tutorialId, exit.reportsSteps);
}

TEST_P(MainMapLessonExits, QuittingHalfwayLeavesTheProfileAsItWasAndTheLessonPlaysAgain)
{
    const Exit& exit = TheExit();
    BringUp();
    ASSERT_FALSE(HasFatalFailure());
    Frames();
    const std::string profile = StoredProfile();
    TapWithEscapes(exit.taps);
    ASSERT_FALSE(HasFatalFailure());
    RunFor(1);
    ASSERT_TRUE(TutorialSteps::Running());
    RestartAfter();

    EXPECT_EQ(StoredProfile(), profile);
    EXPECT_FALSE(TutorialManager::Instance()->IsTutorialCompleted(exit.tutorialId));
    m_Phases.clear();
    BringUp(true);
    ASSERT_FALSE(HasFatalFailure());
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_TRUE(TutorialManager::Instance()->IsTutorialCompleted(exit.tutorialId));
    RecordProperty("phases", static_cast<int>(m_Phases.size()));
}
} // namespace
