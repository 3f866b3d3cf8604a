// The workshop lesson on the shipped map, from the quest that brings it, played only by taps where its click catchers
// stand, at each screen size: two boxes of parts opened, and a Puffin assembled from them.
#include "TransportFleet.h"
#include "TutorialQuests.h"
#include "engine/render/Screen.h"
#include "game/core/GameManager.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/tutorial/engine/Tutorial.h"
#include "game/tutorial/engine/TutorialBuilder.h"

#include <iostream>
#include <memory>

using namespace TransportFleet;
using namespace TutorialBuilder;

namespace
{
constexpr int kIronOre = 76;

class CraftTutorial : public TutorialQuests
{
protected:
    /// A player of level 4 with a purse that pays for everything the lesson asks: it needs to give him nothing.
    void SetUp() override
    {
        TutorialQuests::SetUp();
        ReachLevel(4);
        SetMoney(100000, 1000);
        Give(ResourceIds::kCoal, 500);
        Give(kIronOre, 100);
    }

    static long Puffins()
    {
        return std::ranges::count(Fleet().Engines(), kPuffin,
                                  [](const Ptr<TransportEngine>& engine) { return engine->ID(); });
    }
};

INSTANTIATE_TEST_SUITE_P(, CraftTutorial,
                         testing::Values(ScreenCase{1024, 768}, ScreenCase{1600, 900}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);

TEST_P(CraftTutorial, ItsQuestLeadsFromTheWorksAndTheShopToANewPuffin)
{
    const long puffins = Puffins();
    const auto phases = std::make_shared<int>(0);
    TutorialManager::Instance()->TutorialStarted.Add(&Game(), [phases](Ref<Tutorial> tutorial) {
        tutorial->PhaseStartEvent.Add(&Game(), [phases](Ref<Tutorial>, Ref<TutorialPhase>) { ++*phases; });
    });
    BringUp(CRAFT_TUTORIAL_QUEST_ITEM_ID, CRAFT_TUTORIAL_ID);

    // The order started, its early finish is paid from the purse: the lesson gives nothing for it.
    FollowTheLesson("PhaseClickContractQuarterWindowContractButton");
    const auto purse = [] { return std::tuple(Silver(), Gold(), Stock(ResourceIds::kCoal)); };
    const auto before = purse();
    FollowTheLesson({}, 1);
    FollowTheLesson("PhaseClickCityQuarter");
    ASSERT_FALSE(HasFatalFailure());
    const auto [silver, gold, coal] = purse();
    const int startingCoal = 20;
    EXPECT_TRUE(silver < std::get<0>(before) || gold < std::get<1>(before) || coal < std::get<2>(before) - startingCoal)
        << "the order was finished for nothing";

    // Each box shows what it held once opened; the second is the shop's free one.
    for (int box = 0; box < 2; ++box)
    {
        FollowTheLesson("PhaseClickWindowWidget");
        ASSERT_TRUE(IsOnTop("UICrateOpenWindow")) << WhatIsShown();
        FollowTheLesson({}, 2);
        ASSERT_FALSE(HasFatalFailure());
    }

    // The Puffin is announced a second after it is assembled.
    FollowTheLesson("PhaseClickCraftWindowCraftButton");
    FollowTheLesson({}, 1);
    EXPECT_EQ(Puffins(), puffins + 1);
    // The workshop holds the new engine's window back for that second, and the input with it.
    EXPECT_TRUE(TransportManager::Instance()->NewTransportWindowDelayEnabled().Active());
    float announced = 0;
    for (; !IsOnTop("UINewTransportWindow") && announced < 3; announced += kFrameTime)
        Frames();
    EXPECT_NEAR(announced, 1, 0.2f);
    // He closes the news by its big Close button, where the lesson points, rather than by the red cross.
    FollowTheLesson("PhaseClickWindowWidget");
    ASSERT_TRUE(IsOnTop("UINewTransportWindow")) << WhatIsShown();
    EXPECT_EQ(TextOf("Action/Button"), "Close");
    m_WordsAtTaps.push_back(SpokenWords());
    Tap(Spot(Part("Action/Button")));
    RunFor(0.5f);
    EXPECT_FALSE(IsOnTop("UINewTransportWindow")) << "its Close button closes nothing";
    FollowTheLesson();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(ReportedSteps(STAT_CRAFT_TUTORIAL_ID), (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900,
                                                                       1000, 1100, 1200, 1300, 1400, 1500, 100000}))
        << WhatIsShown();
    EXPECT_EQ(Puffins(), puffins + 1);
    ExpectTheGameIsThePlayers();
    EXPECT_EQ(QuestManager::Instance()->GetQuest(CRAFT_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Completed);
    // At each tap the speaker's words name what the arrow points at, where they used to stay on an earlier step.
    const char* const named[] = {"click Tarnwick",    "Click the works",
                                 "Click Start",       "click the works",
                                 "the box it drops",  "Open",
                                 "Collect",           "Click the shop",
                                 "Click Free",        "Open",
                                 "Collect",           "Click the workshop",
                                 "Click Assemble",    "Click Close",
                                 "close the workshop"};
    ASSERT_EQ(m_WordsAtTaps.size(), std::size(named)) << testing::PrintToString(m_WordsAtTaps);
    for (std::size_t tap = 0; tap < std::size(named); ++tap)
        EXPECT_THAT(m_WordsAtTaps[tap], testing::HasSubstr(named[tap])) << "tap " << tap + 1;
    // Every one of the lesson's steps, each made once.
    EXPECT_EQ(*phases, 67);
    RecordProperty("phases", *phases);
    RecordProperty("taps", m_Tally.tutorialTaps);
    std::cout << fmt::format("Lesson {} at {}x{}: {} phases, {} taps\n", CRAFT_TUTORIAL_ID, Screen::Width(),
                             Screen::Height(), *phases, m_Tally.tutorialTaps);
}
} // namespace

namespace
{
/// The player skips the lesson at the shop, once its button has come after 15 s in that step.
class CraftTutorialSkipped : public CraftTutorial
{};

INSTANTIATE_TEST_SUITE_P(, CraftTutorialSkipped, testing::Values(ScreenCase{1600, 900}), ScreenCase::Name);

TEST_P(CraftTutorialSkipped, AtTheShopItEndsForGoodWithNothingPaidTwice)
{
    BringUp(CRAFT_TUTORIAL_QUEST_ITEM_ID, CRAFT_TUTORIAL_ID);
    FollowTheLesson("PhaseClickShopWindowBuyButton");
    ASSERT_FALSE(HasFatalFailure());
    const auto purse = [] { return std::tuple(Silver(), Gold(), Stock(ResourceIds::kCoal), Stock(kIronOre)); };
    const auto before = purse();
    const long puffins = Puffins();
    const auto orders = ContractManager::Instance()->Contracts().size();

    SkipAfterFifteenSeconds();
    ASSERT_FALSE(HasFatalFailure());

    ExpectTheGameIsThePlayers();
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(CRAFT_TUTORIAL_ID));
    EXPECT_EQ(purse(), before);
    EXPECT_EQ(Puffins(), puffins);
    EXPECT_EQ(ContractManager::Instance()->Contracts().size(), orders);
    EXPECT_EQ(ReportedSteps(STAT_CRAFT_TUTORIAL_ID), (std::vector<int>{100, 200, 300, 400, 500, 600, 700, 800, 900}));
    // The game is the player's: a window of his own opens.
    OpenWindow("UISettingsWindow");
}
} // namespace

namespace
{
/// A player who presses Escape on his way through the lesson, on a desktop that asks in the game's own window, or
/// who quits halfway.
class CraftTutorialInterrupted : public CraftTutorial
{
protected:
    void SetUp() override
    {
        m_Platform.dialogFails = true;
        CraftTutorial::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(, CraftTutorialInterrupted, testing::Values(ScreenCase{1600, 900}), ScreenCase::Name);

TEST_P(CraftTutorialInterrupted, EscapeAtEachStepAsksAndStayGoesOnWithNothingPaidTwice)
{
    const long puffins = Puffins();
    BringUp(CRAFT_TUTORIAL_QUEST_ITEM_ID, CRAFT_TUTORIAL_ID);
    EscapeBeforeEveryTap();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(ReportedSteps(STAT_CRAFT_TUTORIAL_ID).back(), 100000);
    EXPECT_EQ(Puffins(), puffins + 1);
    ExpectTheGameIsThePlayers();
}

TEST_P(CraftTutorialInterrupted, QuittingHalfwayLeavesTheProfileAsItWasAndTheLessonPlaysAgain)
{
    const auto purse = [] { return std::tuple(Silver(), Gold(), Stock(ResourceIds::kCoal), Stock(kIronOre)); };
    const auto before = purse();
    const long puffins = Puffins();
    BringUp(CRAFT_TUTORIAL_QUEST_ITEM_ID, CRAFT_TUTORIAL_ID);
    // Past the first box, which the order paid and the player opened.
    FollowTheLesson("PhaseClickHudButton");
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_NE(purse(), before);
    RestartAfter();

    EXPECT_EQ(purse(), before);
    EXPECT_EQ(Puffins(), puffins);
    EXPECT_EQ(QuestManager::Instance()->GetQuest(CRAFT_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Active);
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Not(testing::Contains(CRAFT_TUTORIAL_ID)));
    for (float waited = 0; waited < 5 && !TutorialManager::Instance()->ActiveTutorial(); waited += kFrameTime)
        Frames();
    ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial()) << WhatIsShown();
    FollowTheLesson();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Puffins(), puffins + 1);
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(CRAFT_TUTORIAL_ID));
    ExpectTheGameIsThePlayers();
}
} // namespace
