// Taps that a guide asks for on the shipped map, where what the guide marks is not what it usually is.

#include "base/Ranges.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/quests/guide/Guide.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "play/RunningContracts.h"
#include "support/GuideMark.h"
#include "support/PlayTest.h"

#include <cstdlib>

using testing::ElementsAre;

namespace
{
class GuidedTaps : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }
};
} // namespace

TEST_F(GuidedTaps, AMineWhoseTrainIsOnItsWayBackOpensItsWindowAndStartsNothingThere)
{
    using namespace RunningContracts;
    const Ref<MineLogic> mine = MineManager::Instance()->GetMine(kLumberCamp);
    const Ptr<Contract> haul = StartHaul(kLumberCamp);
    ASSERT_TRUE(haul);
    haul->CompleteExecution();
    ASSERT_EQ(haul->State(), ContractState::WaitingForComplete);
    ASSERT_TRUE(mine->IncomingRoutes().front()->Occupied());
    const int silver = Silver();

    Guide::FindMines({mine}, mine->ItemData()->m_contractIds, false);
    RunFor(1);
    const std::optional<Spot> onMine = GuideMark();
    ASSERT_TRUE(onMine) << "the guide marks nothing";
    Tap(*onMine);
    auto& window = Window<UIMineWindow>();
    EXPECT_EQ(window.Mine(), mine);

    // The guide goes on to a card, whose start tells that the line is busy.
    RunFor(1);
    const std::optional<Spot> onCard = GuideMark();
    ASSERT_TRUE(onCard) << "the mine window marks no contract";
    Tap(*onCard);
    RunFor(1);
    EXPECT_EQ(ContractManager::Instance()->GetContract(haul->Id()), haul);
    EXPECT_EQ(Silver(), silver);
    EXPECT_THAT(OpenWindows(), ElementsAre("UIMineWindow", "UIInfoWindow"));
    if (std::getenv("TARNWICK_SCREENSHOTS"))
        Screenshot("GuidedTaps-busy-mine");
    CloseWindows();
    EXPECT_EQ(MapCameraController::Current()->State(), CameraControllerState::Free);
}
