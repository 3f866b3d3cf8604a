// The airship lesson on the shipped map, played only by taps where its click catchers stand, at each screen size.
#include "TransportFleet.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "support/GuidedPlayer.h"
#include "support/LayoutTest.h"

#include "game/tutorial/TutorialReports.h"
#include <fmt/format.h>

namespace
{
using namespace TutorialBuilder;

/// A player of level 8 with the whole map open and the level's airship in service at Kestrel Ridge's airfield.
class AirTutorial : public GuidedPlayer, public testing::WithParamInterface<ScreenCase>
{
protected:
    void SetUp() override
    {
        SetScreenSize(GetParam().width, GetParam().height);
        GuidedPlayer::SetUp();
        StartPlaying();
        ReachLevel(8);
        for (const Ref<GlobalMapZone>& zone : GlobalMapZoneManager::Instance()->Zones())
            zone->OpenInstant();
        for (const Ptr<TransportEngine>& engine : Fleet().Engines())
            if (engine->Type() == TransportType::Air)
                Fleet().ExploitController().StartExploiting(engine);
        CloseWindows();
        RunFor(1);
        KeepReportsInOneBatch();
    }

    static std::vector<int> ReportedSteps()
    {
        std::vector<int> steps;
        for (const TutorialStatisticsReport& report : ReportsOf<TutorialStatisticsReport>())
            if (report.TutorialId == STAT_AIR_TUTORIAL_ID)
                steps.push_back(report.TutorialStep);
        return steps;
    }

    /// Follows the lesson by taps on its catchers, with a picture of each step before its tap.
    void FollowWithPictures()
    {
        for (float waited = 0; TutorialManager::Instance()->ActiveTutorial(); waited += kFrameTime)
        {
            ASSERT_LT(waited, 120) << "stuck; " << WhatIsShown();
            if (const std::optional<Spot> catcher = Catcher())
            {
                Picture(fmt::format("{}x{}-tap-{}", GetParam().width, GetParam().height, ++m_Tally.tutorialTaps));
                Tap(*catcher);
            }
            else
                Frames();
        }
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

TEST_P(AirTutorial, LeadsFromKestrelRidgeToItsAirfieldAndStartsOneCrystalFlight)
{
    ASSERT_TRUE(Flights().empty());
    TutorialManager::Instance()->StartTutorial(AIR_TUTORIAL_ID);
    ASSERT_TRUE(TutorialManager::Instance()->ActiveTutorial());
    FollowWithPictures();

    EXPECT_EQ(ReportedSteps(), (std::vector<int>{100, 200, 300, 400, 500, 100000})) << WhatIsShown();
    const std::vector<Ref<AirContract>> flights = Flights();
    ASSERT_EQ(flights.size(), 1u) << WhatIsShown();
    EXPECT_EQ(flights.front()->ItemData()->m_AirCategory, AirContractCategory::Crystal);
    EXPECT_THAT(TutorialManager::Instance()->CompletedTutorials(), testing::Contains(AIR_TUTORIAL_ID));
    RecordProperty("taps", m_Tally.tutorialTaps);
}
} // namespace
