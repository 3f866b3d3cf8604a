// The quest column's button, as a finger finds it.

#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/hud/HudFrame.h"
#include "game/hud/quests/UIQuestButton.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "support/GuideMark.h"
#include "support/HudWidgets.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <algorithm>
#include <ranges>

namespace
{
class QuestButton : public QuietBiggerScreenTest
{
protected:
    void SetUp() override
    {
        QuietBiggerScreenTest::SetUp();
        RunFor(1);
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
    ScreenshotIfAsked(
        fmt::format("QuestButton-{}x{}{}", GetParam().width, GetParam().height, GetParam().bigger ? "-Bigger" : ""));
    const SceneObject& button = Scenes::Find<UIQuestButton>()->GetSceneObject();
    const Camera& camera = *HudCameraFor(button);
    const Rect area = camera.WorldToScreen(button.GetComponent<BoxCollider>()->WorldBounds());
    const float least = 100 * static_cast<float>(Screen::Size().y) / 1536;
    EXPECT_GE(area.height, least);
    EXPECT_GE(area.width, least);

    const Rect plate = OnScreen(*button.FindChild("Face"), camera);
    constexpr float kPixel = 0.5f;
    EXPECT_TRUE(plate.x >= area.x - kPixel && plate.y >= area.y - kPixel && plate.XMax() <= area.XMax() + kPixel &&
                plate.YMax() <= area.YMax() + kPixel)
        << "it leaves a part of its plate untapped";
    // Where the story row's plate meets it edge to edge, the two may overlap by a rounding's width.
    constexpr float kRounding = 0.01f;
    const Rect inner = Rect::FromCorners(area.Min() + kRounding, area.Max() - kRounding);
    for (const auto& [path, other] : HudTapAreas())
        if (path != button.Path())
            EXPECT_FALSE(other.Overlaps(inner)) << path << ' ' << Corners(other) << " on " << Corners(area);

    const float inset = 2;
    for (const Vec2 spot :
         {area.Center(), Vec2(area.Center().x, area.y + inset), Vec2(area.Center().x, area.YMax() - inset)})
    {
        const Ref<SceneObject> hit = UICamera::Raycast(spot).object;
        EXPECT_TRUE(hit && hit->IsChildOf(button))
            << "a tap at " << spot.y << " reaches " << (hit ? hit->Path() : "nothing");
    }
}

// Where its taller area reaches down over the story row's plate, it takes the taps of only what it covers: every other
// spot of the plate and of the row's round picture takes the row's tap, also on the caption's top beside the button,
// where a tap leads to the story quest's task.
TEST_P(QuestButton, LeavesTheRestOfTheStoryRowsTopToTheRow)
{
    const SceneObject& button = Scenes::Find<UIQuestButton>()->GetSceneObject();
    const UIQuestItem& row = *UIQuestPanel::Current()->PlotQuestList()->Items().at(0);
    const Camera& camera = *HudCameraFor(button);
    const Rect area = camera.WorldToScreen(button.GetComponent<BoxCollider>()->WorldBounds());
    const SceneObject& plateObject = *row.GetSceneObject().FindDescendant("Plate");
    const Rect plate = OnScreen(*plateObject.FindChild("Ground"), camera);
    const Rect picture = OnScreen(*row.MainButton()->GetSceneObject().FindChild("Face"), camera);
    ASSERT_TRUE(area.Overlaps(plate)) << "the button no longer reaches over the plate";

    const auto takesTheTap = [&](Vec2 spot) {
        const Ref<SceneObject> hit = UICamera::Raycast(spot).object;
        return hit && (hit->IsChildOf(row.GetSceneObject()) || hit->IsChildOf(button));
    };
    constexpr float kStep = 2, kInset = 1;
    std::vector<Vec2> dead;
    for (float x = plate.x + kInset; x < plate.XMax() - kInset; x += kStep)
        for (float y = plate.y + kInset; y < plate.YMax() - kInset; y += kStep)
            if (!takesTheTap({x, y}))
                dead.emplace_back(x, y);
    // The picture is round: the corners of its box show the map.
    const float radius = picture.width / 2 - kInset;
    for (float x = picture.x; x < picture.XMax(); x += kStep)
        for (float y = picture.y; y < picture.YMax(); y += kStep)
            if (glm::distance(Vec2(x, y), picture.Center()) < radius && !takesTheTap({x, y}))
                dead.emplace_back(x, y);
    if (!dead.empty())
    {
        const auto [left, right] = std::ranges::minmax(dead | std::views::transform(&Vec2::x));
        const auto [bottom, top] = std::ranges::minmax(dead | std::views::transform(&Vec2::y));
        ADD_FAILURE() << dead.size() << " spots within " << Corners(Rect::FromCorners({left, bottom}, {right, top}))
                      << " take no tap, of the plate " << Corners(plate) << " and the picture " << Corners(picture)
                      << " beside the button's " << Corners(area);
    }

    // On the caption's top, between the button and the row's info button.
    const Rect info = OnScreen(*row.InfoButton()->GetSceneObject().FindChild("Face"), camera);
    const Vec2 beside((area.XMax() + info.x) / 2, (area.y + plate.YMax()) / 2);
    ASSERT_LT(area.XMax(), info.x);
    Tap(beside);
    RunFor(1);
    EXPECT_TRUE(GuideMark()) << "a tap on the caption's top beside the button does not lead to the story's task";
}
