// The quest column's button, as a finger finds it.

#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/gui/GUIManager.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/quests/UIQuestButton.h"
#include "game/hud/top/UITopHud.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <cstdlib>

namespace
{
class QuestButton : public BiggerScreenTest
{
protected:
    void SetUp() override
    {
        BiggerScreenTest::SetUp();
        GUIManager::Instance()->m_QuestBubblesLock = true;
        RunFor(3);
        CloseWindows();
        RunFor(1);
    }

    /// Where the HUD takes taps, by path, in pixels from the bottom left.
    static std::vector<std::pair<std::string, Rect>> TapAreas()
    {
        const GUIManager& gui = *GUIManager::Instance();
        std::vector<std::pair<std::string, Rect>> areas;
        for (const SceneObject* root : {&gui.TopHud()->GetSceneObject(), &gui.BottomHudPanel()->GetSceneObject(),
                                        &gui.LeftHud()->GetSceneObject()})
            for (const Ref<BoxCollider>& collider : root->GetComponentsInChildren<BoxCollider>())
                if (const Ref<Camera> camera = HudCameraFor(collider->GetSceneObject());
                    camera && collider->IsEnabled() && collider->GetSceneObject().IsActiveInHierarchy())
                    areas.emplace_back(collider->GetSceneObject().Path(),
                                       camera->WorldToScreen(collider->WorldBounds()));
        return areas;
    }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(, QuestButton,
                         testing::Values(BiggerScreenCase{1024, 768, false}, BiggerScreenCase{1024, 768, true},
                                         BiggerScreenCase{1280, 1024, false}, BiggerScreenCase{1280, 1024, true},
                                         BiggerScreenCase{1280, 720, true}, BiggerScreenCase{1600, 900, false},
                                         BiggerScreenCase{1600, 900, true}, BiggerScreenCase{1920, 1080, false}),
                         BiggerScreenCase::Name);

// Its tap area is at least the look's 100 units of the screen's 1536 each way, also where a 5:4 screen draws the column
// smaller; it holds the whole plate, reaches past it rather than changing it, and lies over no other button's tap
// area, so a tap anywhere on it opens the list.
TEST_P(QuestButton, TakesATapOfTheLooksSizeClearOfTheButtonsAroundIt)
{
    if (std::getenv("TARNWICK_SCREENSHOTS"))
        Screenshot(fmt::format("QuestButton-{}x{}{}", GetParam().width, GetParam().height,
                               GetParam().bigger ? "-Bigger" : ""));
    const SceneObject& button = Scenes::Find<UIQuestButton>()->GetSceneObject();
    const Camera& camera = *HudCameraFor(button);
    const Rect area = camera.WorldToScreen(button.GetComponent<BoxCollider>()->WorldBounds());
    const float least = 100 * static_cast<float>(Screen::Size().y) / 1536;
    EXPECT_GE(area.height, least);
    EXPECT_GE(area.width, least);

    const Rect plate = camera.WorldToScreen(AbsoluteWidgetBounds(*button.FindChild("Face")));
    constexpr float kPixel = 0.5f;
    EXPECT_TRUE(plate.x >= area.x - kPixel && plate.y >= area.y - kPixel && plate.XMax() <= area.XMax() + kPixel &&
                plate.YMax() <= area.YMax() + kPixel)
        << "it leaves a part of its plate untapped";
    for (const auto& [path, other] : TapAreas())
        if (path != button.Path())
            EXPECT_FALSE(other.Overlaps(area)) << path;

    const float inset = 2;
    for (const Vec2 spot :
         {area.Center(), Vec2(area.Center().x, area.y + inset), Vec2(area.Center().x, area.YMax() - inset)})
    {
        const Ref<SceneObject> hit = UICamera::Raycast(spot).object;
        EXPECT_TRUE(hit && hit->IsChildOf(button))
            << "a tap at " << spot.y << " reaches " << (hit ? hit->Path() : "nothing");
    }
}
