// The administrator lesson on the shipped map, from the quest that brings it once the iron mine stands with its line,
// played only by taps where its click catchers stand, at each screen size.
#include "Lessons.h"
#include "game/economy/Tools.h"
#include "game/fleet/transport/TransportProfile.h"
#include "game/world/mines/MineLogic.h"
#include "support/MapObjects.h"

namespace
{
using namespace TutorialBuilder;

/// The quest that asks for the iron mine and its line, after which the lesson's quest comes up.
constexpr int kRedRock = 20100;
/// The iron mine that waits for its foreman, and the colliery whose contract brings him.
constexpr int kIronMine = 10, kColliery = 1;
constexpr int kPitForeman = 10301, kCoal = 99;
/// An engine that a gift may bring before its research is done.
constexpr int kDrover = 16;
/// The types under which a contract's early finish and a gift of the game go to the server.
constexpr int kEarlyFinishMetric = 7, kTransactionMetric = 51;
/// A gift's context when a tutorial gives it.
constexpr int kTutorialContext = 24;

class AdministratorTutorial : public Lessons
{
protected:
    /// The iron mine built with its line, as the quest before asks, and the quest closed: the lesson's quest comes up
    /// with the player holding that much money.
    void BringUpTheLesson(int silver, int gold)
    {
        BuildMineWithItsLine(kIronMine);
        SetMoney(silver, gold);
        ASSERT_EQ(MineOf(kIronMine).State(), MineState::WaitAdministrator);
        CloseTheWayTo(kRedRock);
        WaitUntil([] { return TutorialSteps::Running() != nullptr; }, 5);
        AwaitTheTutorial(MINE_EMPLOYE_TUTORIAL_ID);
        EXPECT_EQ(QuestManager::Instance()->GetQuest(MINE_EMPLOYE_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Active);
    }

    /// What the lessons gave, as the server hears of it.
    [[nodiscard]] std::vector<Value> Gifts() const
    {
        std::vector<Value> gifts = SentMetrics(kTransactionMetric);
        std::erase_if(gifts, [](const Value& gift) { return gift["context"] != kTutorialContext; });
        return gifts;
    }
};

INSTANTIATE_TEST_SUITE_P(, AdministratorTutorial,
                         testing::Values(ScreenCase{1024, 768}, ScreenCase{1600, 900}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);

TEST_P(AdministratorTutorial, ItsQuestLeadsToTheIronMinesForemanByACollieryContractFinishedEarly)
{
    // He has what the contract's start and its early finish cost: the lesson gives him nothing, and he pays both.
    const int foremen = Stock(kPitForeman);
    BringUpTheLesson(5'000, 500);
    ASSERT_FALSE(HasFatalFailure());
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(m_PhasesOf[MINE_EMPLOYE_TUTORIAL_ID], 57);
    EXPECT_EQ(ReportedSteps(STAT_MINE_EMPLOYE_TUTORIAL_ID),
              (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 100000}))
        << WhatIsShown();
    EXPECT_EQ(MineOf(kIronMine).State(), MineState::Working) << WhatIsShown();
    // The colliery's drop brought the foreman, and the appointment took him.
    EXPECT_EQ(Stock(kPitForeman), foremen);
    EXPECT_EQ(MineOf(kColliery).State(), MineState::Working);
    const std::vector<Value> finishes = SentMetrics(kEarlyFinishMetric);
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_NE(Json::Write(finishes.front()["price_item_list"]), "{}") << Json::Write(finishes.front());
    EXPECT_THAT(Gifts(), testing::IsEmpty()) << "the lesson gave what the player had";
    ScreenshotIfAsked(Shot("administrator-after"));
    RecordTheFiguresOf(MINE_EMPLOYE_TUTORIAL_ID);

    // Nothing of the lesson holds the game, and it comes no more.
    EXPECT_FALSE(TutorialSteps::Running());
    CloseWindows();
    const GUIManager& gui = *GUIManager::Instance();
    EXPECT_FALSE(gui.InterfaceInputLock.Active() || gui.MapInputLock.Active() || gui.WindowsInputLock.Active() ||
                 gui.TopHudInputLock.Active());
    EXPECT_FALSE(WindowsManager::Instance()->OpenFilter().Enabled);
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(MINE_EMPLOYE_TUTORIAL_ID));
    RestartAfter();
    RunFor(2);
    EXPECT_FALSE(TutorialSteps::Running());
}

// The quest before the lesson gives a foreman: holding him, the player is not sent to search for one, which the window
// that reads "Ready" would belie, but appoints him at once.
TEST_P(AdministratorTutorial, APlayerWhoHoldsAForemanAppointsHimAtOnce)
{
    if (GetParam().width != 1600)
        GTEST_SKIP() << "the screen plays no part";
    if (Stock(kPitForeman) < 1)
        Give(kPitForeman, 1);
    const int foremen = Stock(kPitForeman);
    BringUpTheLesson(5'000, 500);
    ASSERT_FALSE(HasFatalFailure());
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(ReportedSteps(STAT_MINE_EMPLOYE_TUTORIAL_ID), (std::vector<int>{100, 200, 300, 400, 1300, 100000}))
        << WhatIsShown();
    EXPECT_EQ(MineOf(kIronMine).State(), MineState::Working) << WhatIsShown();
    EXPECT_EQ(Stock(kPitForeman), foremen - 1) << "the appointment took him";
    EXPECT_THAT(SentMetrics(kEarlyFinishMetric), testing::IsEmpty()) << "no haul was run for another";
    EXPECT_FALSE(TutorialSteps::Running());
}

TEST_P(AdministratorTutorial, APlayerWithoutTheCoalIsGivenWhatTheEarlyFinishCostsAndPaysIt)
{
    if (GetParam().width != 1600)
        GTEST_SKIP() << "the screen plays no part";
    BringUpTheLesson(0, 0);
    ASSERT_FALSE(HasFatalFailure());
    // The coal that the colliery brought in is gone too by the time that the lesson tells of the early finish, which
    // costs coal.
    constexpr std::size_t kEarlyFinishTold = 33;
    TutorialSteps::Running()->PhaseStartEvent.Add(&Game(), [this](Ref<Tutorial>, Ref<TutorialPhase>) {
        if (m_Phases.size() == kEarlyFinishTold)
            Tools::Withdraw({.m_Items = {{kCoal, Stock(kCoal)}}}, GameTransactionContextType::Unknown, 0);
    });
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());

    ASSERT_EQ(ReportedSteps(STAT_MINE_EMPLOYE_TUTORIAL_ID).back(), 100000);
    EXPECT_EQ(MineOf(kIronMine).State(), MineState::Working);
    // What the lesson gave for the early finish is what the early finish took.
    const std::vector<Value> finishes = SentMetrics(kEarlyFinishMetric);
    ASSERT_EQ(finishes.size(), 1u);
    const std::vector<Value> gifts = Gifts();
    ASSERT_FALSE(gifts.empty());
    EXPECT_EQ(Stock(kCoal), 0);
    EXPECT_EQ(gifts.back()["price_item_list"], finishes.front()["price_item_list"]) << Json::Write(gifts.back());
}

TEST_P(AdministratorTutorial, APlayerWhoLeftHisTrainsInTheReserveHasOneBroughtIntoServiceForTheCollierysContract)
{
    if (GetParam().width != 1600)
        GTEST_SKIP() << "the screen plays no part";
    // In service, of his trains, only a drover that a gift brought before its research, which no contract card offers.
    for (const Ptr<TransportEngine>& engine : Fleet().Engines())
        if (engine->Type() == TransportType::Train)
            Fleet().ExploitController().FinishExploiting(engine);
    const Ref<TransportEngine> drover = AddEngine(kDrover);
    ASSERT_TRUE(drover->Exploitable());
    ASSERT_FALSE(TransportUtility::IsInPlay(*drover->Item()));
    BringUpTheLesson(5'000, 500);
    ASSERT_FALSE(HasFatalFailure());
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(ReportedSteps(STAT_MINE_EMPLOYE_TUTORIAL_ID).back(), 100000) << WhatIsShown();
    EXPECT_EQ(MineOf(kIronMine).State(), MineState::Working) << WhatIsShown();
    ASSERT_EQ(SentMetrics(kEarlyFinishMetric).size(), 1u) << "the colliery's contract ran";
    const auto inService = Filtered(Fleet().Engines(), [](const Ptr<TransportEngine>& engine) {
        return engine->Type() == TransportType::Train && engine->Exploitable();
    });
    EXPECT_EQ(inService.size(), 2u) << "the drover, and the train that ran the contract";
}
} // namespace
