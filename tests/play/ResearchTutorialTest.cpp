// The research lesson on the shipped map, from the quest that brings it, played only by taps where its click catchers
// stand, at each screen size; and its guard, which lets it go by for good when no Puffin can take the modification.
#include "TransportFleet.h"
#include "TutorialQuests.h"
#include "game/content/LocMan.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialManager.h"

using namespace TransportFleet;
using namespace TutorialBuilder;

namespace
{
constexpr int kFirstResearch = 3331, kFirstModification = 3406;

class ResearchTutorial : public TutorialQuests
{
protected:
    /// A player of level 6 with the whole map open.
    void SetUp() override
    {
        TutorialQuests::SetUp();
        ReachLevel(6);
        RunFor(3);
    }

    /// He has the research points and materials of neither the research nor the modification: the lesson gives them,
    /// and he pays.
    static void SpendThePrices(const std::vector<Pay>& prices)
    {
        for (const Pay& price : prices)
            for (const ItemPrice& item : price.m_Items)
                Give(item.m_ItemId, -Stock(item.m_ItemId));
    }

    /// The step at hand is the one that pays: the lesson has given what the player lacked of the price, and his tap
    /// takes all of it.
    void ExpectPaidByTheNextTap(const Pay& price)
    {
        ASSERT_FALSE(HasFatalFailure());
        std::vector<int> before;
        for (const ItemPrice& item : price.m_Items)
        {
            before.push_back(Stock(item.m_ItemId));
            EXPECT_GE(before.back(), item.m_Amount) << ItemName(item.m_ItemId);
        }
        const int silver = Silver(), gold = Gold();
        EXPECT_GE(silver, price.m_GameMoney);
        FollowTheLesson({}, 1);
        RunFor(0.5f);
        for (std::size_t item = 0; item < before.size(); ++item)
            EXPECT_EQ(Stock(price.m_Items[item].m_ItemId), before[item] - price.m_Items[item].m_Amount)
                << ItemName(price.m_Items[item].m_ItemId);
        EXPECT_EQ(std::pair(Silver(), Gold()), std::pair(silver - price.m_GameMoney, gold - price.m_RealMoney));
    }

    static ResearchState FirstResearch() { return ResearchManager::Instance()->FindResearch(kFirstResearch)->State(); }
    static long ModifiedPuffins()
    {
        return std::ranges::count_if(Fleet().Engines(), [](const Ptr<TransportEngine>& engine) {
            return engine->ID() == kPuffin && engine->Modification().Level() == 1;
        });
    }
};

INSTANTIATE_TEST_SUITE_P(, ResearchTutorial,
                         testing::Values(ScreenCase{1024, 768}, ScreenCase{1600, 900}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);

TEST_P(ResearchTutorial, ItsQuestLeadsFromTheInstituteToTheFireboxOnAPuffin)
{
    const Pay research = PriceOf<ResearchItem>(kFirstResearch);
    const Pay modification = PriceOf<EngineModificationItem>(kFirstModification);
    ASSERT_EQ(ModifiedPuffins(), 0);
    SpendThePrices({research, modification});
    BringUp(RESEARCH_TUTORIAL_QUEST_ITEM_ID, RESEARCH_TUTORIAL_ID);

    // The research is paid by the player's tap on its button, from what the lesson gave him.
    FollowTheLesson("PhaseClickResearchWindowItem");
    FollowTheLesson({}, 1);
    ExpectPaidByTheNextTap(research);
    // And so is the modification, at its install button after its price and what it brings.
    FollowTheLesson("PhaseFocusWindowWidget");
    FollowTheLesson({}, 2);
    ExpectPaidByTheNextTap(modification);
    FollowTheLesson();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(ReportedSteps(STAT_RESEARCH_TUTORIAL_ID),
              (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1450, 1500,
                                1600, 100000}))
        << WhatIsShown();
    EXPECT_EQ(FirstResearch(), ResearchState::Researched);
    EXPECT_EQ(ModifiedPuffins(), 1);
    ExpectTheGameIsThePlayers();
    // Its quest is done by the lesson, for the player to collect.
    EXPECT_EQ(QuestManager::Instance()->GetQuest(RESEARCH_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Completed);
    RecordProperty("taps", m_Tally.tutorialTaps);
}

TEST_P(ResearchTutorial, WithNoPuffinToModifyItEndsAtItsCheckAndIsNeverOfferedAgain)
{
    if (GetParam().width != 1600)
        GTEST_SKIP() << "the screen plays no part";
    // Every Puffin broken down: none can take the firebox, yet the quest that asks for one stays open.
    for (const Ptr<TransportEngine>& engine : Fleet().Engines())
        if (engine->ID() == kPuffin)
            engine->Break();
    CloseWindows();
    BringUp(RESEARCH_TUTORIAL_QUEST_ITEM_ID, RESEARCH_TUTORIAL_ID);
    RunFor(1);
    ExpectError("engine not found");
    ExpectError("success=False");
    EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial());
    EXPECT_EQ(ReportedSteps(STAT_RESEARCH_TUTORIAL_ID), std::vector{100});
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(RESEARCH_TUTORIAL_ID));
    EXPECT_EQ(FirstResearch(), ResearchState::NotResearched);
    ExpectTheGameIsThePlayers();

    // Its quest stays, and a Puffin that could take the firebox now brings nothing, after a restart neither.
    for (const Ptr<TransportEngine>& engine : Fleet().Engines())
        if (engine->ID() == kPuffin)
            engine->RapidFinishRepairing(true);
    RestartAfter();
    RunFor(3);
    EXPECT_FALSE(TutorialManager::Instance()->ActiveTutorial());
    EXPECT_EQ(QuestManager::Instance()->GetQuest(RESEARCH_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Active);
}
} // namespace

namespace
{
/// A player who presses Escape on his way through the lesson, on a desktop that asks in the game's own window, or
/// who quits halfway.
class ResearchTutorialInterrupted : public ResearchTutorial
{
protected:
    void SetUp() override
    {
        m_Platform.dialogFails = true;
        ResearchTutorial::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(, ResearchTutorialInterrupted, testing::Values(ScreenCase{1600, 900}), ScreenCase::Name);

TEST_P(ResearchTutorialInterrupted, EscapeAtEachStepAsksAndStayGoesOnWithNothingPaidTwice)
{
    const Pay research = PriceOf<ResearchItem>(kFirstResearch);
    const Pay modification = PriceOf<EngineModificationItem>(kFirstModification);
    SpendThePrices({research, modification});
    const int silver = Silver();
    BringUp(RESEARCH_TUTORIAL_QUEST_ITEM_ID, RESEARCH_TUTORIAL_ID);
    EscapeBeforeEveryTap();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ReportedSteps(STAT_RESEARCH_TUTORIAL_ID).back(), 100000);
    EXPECT_EQ(ModifiedPuffins(), 1);
    EXPECT_EQ(Silver(), silver - research.m_GameMoney - modification.m_GameMoney);
    for (const ItemPrice& item : modification.m_Items)
        EXPECT_EQ(Stock(item.m_ItemId), 0) << ItemName(item.m_ItemId);
    ExpectTheGameIsThePlayers();
}

TEST_P(ResearchTutorialInterrupted, SkippedAtTheInstallButtonItKeepsItsGiftUnpaidAndTheNextLessonSpeaksAfresh)
{
    const Pay research = PriceOf<ResearchItem>(kFirstResearch);
    const Pay modification = PriceOf<EngineModificationItem>(kFirstModification);
    SpendThePrices({research, modification});
    BringUp(RESEARCH_TUTORIAL_QUEST_ITEM_ID, RESEARCH_TUTORIAL_ID);
    FollowTheLesson("PhaseClickResearchWindowItem");
    FollowTheLesson({}, 2);
    // Past the modification's stats and price, at its install button.
    FollowTheLesson("PhaseFocusWindowWidget");
    FollowTheLesson({}, 2);
    FollowTheLesson("PhaseClickWindowWidget");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(FirstResearch(), ResearchState::Researched);
    // What the lesson gave for the modification stays the player's, unspent, and nothing is taken twice.
    const auto purse = [&] {
        std::vector<int> stock{Silver(), Gold()};
        for (const ItemPrice& item : modification.m_Items)
            stock.push_back(Stock(item.m_ItemId));
        return stock;
    };
    const std::vector<int> before = purse();
    SkipAfterFifteenSeconds();
    ASSERT_FALSE(HasFatalFailure());

    ExpectTheGameIsThePlayers();
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(RESEARCH_TUTORIAL_ID));
    EXPECT_EQ(purse(), before);
    EXPECT_EQ(ModifiedPuffins(), 0);
    EXPECT_EQ(FirstResearch(), ResearchState::Researched);
    EXPECT_EQ(ReportedSteps(STAT_RESEARCH_TUTORIAL_ID),
              (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300}));

    // The next lesson, the professor's short one on research, shows its own first words and none of the last.
    CloseWindows();
    StartFromTheGuideButton(21150, OLD_RESEARCH_TUTORIAL_ID);
    ASSERT_FALSE(HasFatalFailure());
    ExpectTheLessonSpeaksAfresh(LocMan::GetStr("old_research_tutor_1"));
}

TEST_P(ResearchTutorialInterrupted, QuittingHalfwayLeavesTheProfileAsItWasAndTheLessonPlaysAgain)
{
    BringUp(RESEARCH_TUTORIAL_QUEST_ITEM_ID, RESEARCH_TUTORIAL_ID);
    const int silver = Silver();
    // Past the research, which the player has paid for and started.
    FollowTheLesson("PhaseClickHudButton");
    ASSERT_EQ(FirstResearch(), ResearchState::Researched);
    RestartAfter();

    EXPECT_EQ(FirstResearch(), ResearchState::NotResearched);
    EXPECT_EQ(Silver(), silver);
    EXPECT_EQ(QuestManager::Instance()->GetQuest(RESEARCH_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Active);
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(),
                testing::Not(testing::Contains(RESEARCH_TUTORIAL_ID)));
    for (float waited = 0; waited < 5 && !TutorialManager::Instance()->ActiveTutorial(); waited += kFrameTime)
        Frames();
    ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial()) << WhatIsShown();
    FollowTheLesson();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ModifiedPuffins(), 1);
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(RESEARCH_TUTORIAL_ID));
}
} // namespace
