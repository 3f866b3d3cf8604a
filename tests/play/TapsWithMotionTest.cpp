// A touch screen's tap, or a mouse that is warped and clicked at once, brings the pointer to its place in the same
// frame as the press: it must be judged there, and not where the pointer was before, at the start as right after a
// window has closed.
#include "engine/input/Input.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/world/mines/MineLogic.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

namespace
{
constexpr int kColliery = 5;

class TapsWithMotion : public PlayTest
{
protected:
    void TapAtOnce(Spot at)
    {
        for (const Input::HostEvent& event :
             std::initializer_list<Input::HostEvent>{Input::MouseMoved{at.point}, Input::MouseButton{true},
                                                     Input::MouseMoved{at.point}, Input::MouseButton{false}})
            Input::Post(event);
        Frames(2);
    }
    Spot Colliery()
    {
        MapCameraController::Current()->HardUpdateCameraPosition(MineOf(kColliery).GetSceneObject().Position());
        Frames(2);
        return Spot(MineOf(kColliery));
    }
};
} // namespace

TEST_F(TapsWithMotion, LandWhereThePointerComesToAtTheStartAndRightAfterAWindowCloses)
{
    LaunchGame();
    MoveMouse(Spot(10, 450));
    CloseWindows();
    TapAtOnce(Colliery());
    RunFor(1);
    EXPECT_THAT(OpenWindows(), ElementsAre("UIMineWindow")) << "the first tap of the game";

    TapAtOnce(Part("Close"));
    EXPECT_THAT(OpenWindows(), IsEmpty());
    TapAtOnce(Part("Contracts"));
    RunFor(1);
    EXPECT_THAT(OpenWindows(), SizeIs(1)) << "the first tap on the HUD after a window closed";
    TapAtOnce(Part("Close"));
    TapAtOnce(Colliery());
    RunFor(1);
    EXPECT_THAT(OpenWindows(), ElementsAre("UIMineWindow")) << "the first tap on the map after a window closed";
}
