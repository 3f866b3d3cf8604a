// Taps that a guide asks for on the shipped map, where what the guide marks is not what it usually is.

#include "base/Ranges.h"
#include "game/content/LocMan.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/quests/guide/Guide.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "play/RunningContracts.h"
#include "support/GuideMark.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UILabel.h"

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

TEST_F(GuidedTaps, AMineWhoseTrainIsOnItsWayBackSaysWhenItIsInAndOnlyThenOffersItsStart)
{
    using namespace RunningContracts;
    const Ref<MineLogic> mine = MineManager::Instance()->GetMine(kLumberCamp);
    const Ref<RouteLogic> line = mine->IncomingRoutes().front();
    const Ptr<Contract> haul = StartHaul(kLumberCamp);
    ASSERT_TRUE(haul);
    haul->CompleteExecution();
    ASSERT_EQ(haul->State(), ContractState::WaitingForComplete);
    ASSERT_TRUE(line->Occupied());
    const int silver = Silver();

    Guide::FindMines({mine}, mine->ItemData()->m_contractIds, false);
    RunFor(1);
    const std::optional<Spot> onMine = GuideMark();
    ASSERT_TRUE(onMine) << "the guide marks nothing";
    Tap(*onMine);
    auto& window = Window<UIMineWindow>();
    ASSERT_EQ(window.Mine(), mine);
    RunFor(1);
    if (std::getenv("TARNWICK_SCREENSHOTS"))
        Screenshot("GuidedTaps-busy-mine");

    // Every card that could start tells that the line is busy and when the train is back, and the guide points at
    // no start.
    const auto vehicleText = [](const UIContractPanelBig& card) {
        return card.GetSceneObject().FindDescendant("VehicleName")->GetComponent<UILabel>()->Text();
    };
    const auto startLooksActive = [](const UIContractPanelBig& card) {
        return card.GetSceneObject().FindChild("Start/Face")->IsActive();
    };
    const std::string busy = LocMan::GetStr("mine_window_line_busy_until");
    for (const Ref<UIContractPanelBig>& card : window.ContractContainer()->ContractPanels())
        if (!card->ContractPanelItemData().IsDisabled())
        {
            EXPECT_THAT(vehicleText(*card), testing::StartsWith(busy.substr(0, busy.find('{'))));
            EXPECT_FALSE(startLooksActive(*card));
        }
    EXPECT_FALSE(GuideMark()) << "the guide points at a start that cannot be made";
    const Ref<UIContractPanelBig> card = window.ContractContainer()->ActivePanel();
    const std::string early = vehicleText(*card);
    RunFor(2);
    EXPECT_NE(vehicleText(*card), early) << "the time until the train is back stands still";

    // A tap on the start anyway is told to wait, and nothing is paid.
    Tap(card->DefaultButton());
    EXPECT_THAT(OpenWindows(), ElementsAre("UIMineWindow", "UIInfoWindow"));
    EXPECT_EQ(TextOf("Message"), LocMan::GetStr("mine_is_busy_with_contract"));
    EXPECT_EQ(Silver(), silver);
    EXPECT_EQ(ContractManager::Instance()->GetContract(line->Id()), haul);
    TapButton("Close");
    RunFor(1);

    // The train comes in while the window is open: the haul is collected, the line is free, and the guide that
    // waited for it points at the start, which now sends off a new haul.
    WaitUntil([&] { return haul->State() == ContractState::Closed; }, 120);
    RunFor(1);
    ASSERT_THAT(OpenWindows(), ElementsAre("UIMineWindow"));
    const Ref<UIContractPanelBig> freed = window.ContractContainer()->ActivePanel();
    EXPECT_THAT(vehicleText(*freed), testing::EndsWith(LocMan::GetStrFormat("mine_window_train_ready", "")));
    EXPECT_TRUE(startLooksActive(*freed));
    const std::optional<Spot> onStart = GuideMark();
    if (std::getenv("TARNWICK_SCREENSHOTS"))
        Screenshot("GuidedTaps-line-free");
    ASSERT_TRUE(onStart) << "the guide does not come back to the start once the line is free";
    Tap(*onStart);
    RunFor(1);
    const Ref<Contract> next = ContractManager::Instance()->GetContract(line->Id());
    ASSERT_TRUE(next);
    EXPECT_NE(next, haul);
    EXPECT_EQ(next->State(), ContractState::Executing);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_EQ(MapCameraController::Current()->State(), CameraControllerState::Focusing);
}
