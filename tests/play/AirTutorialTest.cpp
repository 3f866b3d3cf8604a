// The airship lesson on the shipped map, from the quest that brings it, played only by taps where its click catchers
// stand, at each screen size.
#include "Lessons.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractManager.h"

namespace
{
using namespace TutorialBuilder;

/// The quest whose prize is the airship, after which the lesson's quest comes up, and the city of the airfield.
constexpr int kHomeForSupper = 20370;
constexpr int kKestrelRidge = 259;

/// A player of level 8 with the whole map open and the level's airship in service at Kestrel Ridge's airfield.
class AirTutorial : public Lessons
{
protected:
    void SetUp() override
    {
        Lessons::SetUp();
        PutTheAirshipInService();
    }

    static std::vector<Ref<AirContract>> Flights()
    {
        return Filtered(ContractManager::Instance()->AirContracts(),
                        [](const Ref<AirContract>& flight) { return flight->State() == ContractState::Executing; });
    }
};

INSTANTIATE_TEST_SUITE_P(, AirTutorial,
                         testing::Values(ScreenCase{1024, 768}, ScreenCase{1600, 900}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);

TEST_P(AirTutorial, ItsQuestLeadsFromKestrelRidgeToItsAirfieldAndStartsOneCrystalFlight)
{
    ASSERT_TRUE(Flights().empty());
    CloseTheWayTo(kHomeForSupper);
    WaitUntil([] { return TutorialSteps::Running() != nullptr; }, 5);
    AwaitTheTutorial(AIR_TUTORIAL_ID);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(QuestManager::Instance()->GetQuest(AIR_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Active);
    FollowTheTutorial();
    ASSERT_FALSE(HasFatalFailure());

    EXPECT_EQ(m_PhasesOf[AIR_TUTORIAL_ID], 23);
    EXPECT_EQ(ReportedSteps(STAT_AIR_TUTORIAL_ID), (std::vector<int>{100, 200, 300, 400, 500, 100000}))
        << WhatIsShown();
    const std::vector<Ref<AirContract>> flights = Flights();
    ASSERT_EQ(flights.size(), 1u) << WhatIsShown();
    EXPECT_EQ(flights.front()->ItemData()->m_AirCategory, AirContractCategory::Crystal);
    EXPECT_EQ(flights.front()->GetContractData().m_CityItemId, kKestrelRidge);
    ScreenshotIfAsked(Shot("airship-after"));
    // The flight was the quest's task.
    EXPECT_EQ(QuestManager::Instance()->GetQuest(AIR_TUTORIAL_QUEST_ITEM_ID)->State(), QuestState::Completed);
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(AIR_TUTORIAL_ID));
    RecordTheFiguresOf(AIR_TUTORIAL_ID);
}
} // namespace
