// Taps that a guide asks for on the shipped map, where what the guide marks is not what it usually is.

#include "base/Ranges.h"
#include "engine/scene/Scenes.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "play/RunningContracts.h"
#include "support/PlayTest.h"

#include <cstdlib>

using testing::ElementsAre;

namespace
{
class GuidedTaps : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    /// A pointer of the interface, else a shield in the window on top, or with none open one on the map.
    [[nodiscard]] static std::optional<Spot> Marked()
    {
        const auto& pointers = GUIManager::Instance()->m_Pointer->Pointers();
        if (!pointers.empty())
            return Spot(*pointers.front()->m_PointerTransform);
        const auto window = WindowsManager::Instance()->ActiveWindow();
        for (const Ref<GuidePointer>& shield :
             window ? window->GetComponentsInChildren<GuidePointer>() : Scenes::FindAll<GuidePointer>())
            return Spot(*shield);
        return std::nullopt;
    }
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
    const std::optional<Spot> onMine = Marked();
    ASSERT_TRUE(onMine) << "the guide marks nothing";
    Tap(*onMine);
    auto& window = Window<UIMineWindow>();
    EXPECT_EQ(window.Mine(), mine);

    // The guide goes on to a card, whose start tells that the line is busy.
    RunFor(1);
    const std::optional<Spot> onCard = Marked();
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
