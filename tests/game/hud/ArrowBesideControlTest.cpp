// What a guide's arrow beside a control of a window takes to hide.

#include "game/hud/ArrowBesideControl.h"
#include "engine/render/Camera.h"
#include "game/gui/GUIManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/guide/BaseGuide.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/CameraViews.h"

#include <set>

namespace
{
class ArrowBesideAControl : public PlayTest
{
protected:
    ArrowBesideAControl()
    {
        AddAsset("Prefabs/GUI/Windows/ArrowYard.template", R"({"components": [{"type": "UIBaseWindow"}], "children": [
            {"name": "Target", "components": [{"type": "BaseGuide"}],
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

// The guide's shield and the interface's pointer keep their side while their control slides along, and choose again
// once it has come to rest where a button stands in their way: once, and not to and fro.
TEST_F(ArrowBesideAControl, AnArrowChoosesAgainWhenItsControlHasMovedUnderAButton)
{
    for (const bool isShield : {true, false})
    {
        SCOPED_TRACE(isShield ? "the shield" : "the pointer");
        CloseWindows();
        const SceneObject& window = OpenWindow("ArrowYard").GetSceneObject();
        SceneObject& target = *window.FindDescendant("Target");
        SceneObject& other = *window.FindDescendant("Other");
        const Vec3 start = target.Position();
        other.SetXY(start + Vec3(300, 150, 0));
        other.SetLocalScale(Vec3(80, 60, 1));
        Ref<SceneObject> arrow;
        if (isShield)
        {
            target.GetComponent<BaseGuide>()->ShowGuide();
            arrow = &target.GetComponent<BaseGuide>()->Shield()->GetSceneObject();
        }
        else
            arrow = GUIManager::Instance()
                        ->m_Pointer->ShowPointer(&target, {}, CameraViews().NearestTo(target), 1)
                        ->m_PointerTransform;
        Frames(2);
        EXPECT_EQ(arrow->Rotation(), 0) << "nothing stands above it";
        std::set<float> turns{arrow->Rotation()};
        for (int step = 1; step <= 10; ++step)
        {
            target.SetXY(start + Vec3(30.0f * static_cast<float>(step), 0, 0));
            Frames(1);
            turns.insert(arrow->Rotation());
        }
        EXPECT_EQ(turns.size(), 1u) << "it turned while its control moved";
        for (int frame = 0; frame < 30; ++frame)
        {
            Frames(1);
            turns.insert(arrow->Rotation());
        }
        EXPECT_NE(arrow->Rotation(), 0) << "it points down past the button";
        EXPECT_EQ(turns.size(), 2u) << "it turned to and fro";
    }
}
