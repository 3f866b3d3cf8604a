// What a guide's arrow beside a control of a window takes to hide.

#include "game/hud/ArrowBesideControl.h"
#include "engine/render/Camera.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/CameraViews.h"

namespace
{
class ArrowBesideAControl : public PlayTest
{
protected:
    ArrowBesideAControl()
    {
        AddAsset("Prefabs/GUI/Windows/ArrowYard.template", R"({"components": [{"type": "UIBaseWindow"}], "children": [
            {"name": "Target",
             "children": [{"name": "Face", "scale": [100, 50, 1], "components": [{"type": "UIWidget"}]}]},
            {"name": "Other", "scale": [1, 1, 1], "components": [{"type": "UIWidget"}, {"type": "UIBaseButton"}]}]})");
        StartPlaying();
    }
};
} // namespace

// A slanted arrow, from the upper right of its control, hides a button that its turned outline lies on, and none that
// lies only in the box that two of its corners span.
TEST_F(ArrowBesideAControl, ASlantedArrowHidesWhatItsOwnOutlineCovers)
{
    const SceneObject& window = OpenWindow("ArrowYard").GetSceneObject();
    const SceneObject& target = *window.FindDescendant("Target");
    SceneObject& other = *window.FindDescendant("Other");
    const Camera& camera = *CameraViews().NearestTo(target);
    // 200 pixels long, 60 wide on either side, turned to stand up and to the right of its tip.
    constexpr Vec2 kSize{200, 60};
    const Vec2 tip = Vec2(camera.WorldToScreen(target.Position())) + Vec2(40, 20);
    const ArrowPose put{camera.ScreenToWorld(tip), -45};
    struct Case
    {
        Vec2 from;
        bool isHidden;
    };
    // From the tip, in pixels: beside the arrow's flank, then on it beyond the box of the two corners.
    for (const auto& [from, isHidden] : {Case{{150, 45}, false}, Case{{55, 105}, true}})
    {
        const Vec3 low = camera.ScreenToWorld(tip + from), high = camera.ScreenToWorld(tip + from + 10.0f);
        other.SetXY((low + high) / 2.0f);
        other.SetLocalScale(Vec3(glm::abs(Vec2(high - low)), 1));
        Frames(1);
        const std::optional<ArrowPose> pose = ArrowBesideControl(target, kSize, put);
        ASSERT_TRUE(pose);
        EXPECT_EQ(pose->tip != put.tip || pose->turn != put.turn, isHidden)
            << "a button " << from.x << ", " << from.y << " from the tip";
    }
}
