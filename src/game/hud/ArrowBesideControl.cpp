#include "game/hud/ArrowBesideControl.h"

#include "base/Maths.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/contracts/UIContractResourceItem.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"

#include <vector>

namespace
{
/// What a camera shows of a box of the world, in pixels.
Rect OnScreen(const Camera& camera, const Bounds& box)
{
    const Vec2 a(camera.WorldToScreen(box.min)), b(camera.WorldToScreen(box.max));
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

float Overlap(const Rect& a, const Rect& b)
{
    const Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    return high.x > low.x && high.y > low.y ? (high.x - low.x) * (high.y - low.y) : 0;
}
} // namespace

std::optional<ArrowPose> ArrowBesideControl(const SceneObject& control, Vec2 lengthAndHalfWidth, ArrowPose first)
{
    const Ref<UIBaseWindow> window = control.GetComponentInParents<UIBaseWindow>();
    const CameraViews views;
    const Ref<Camera> camera = views.NearestTo(control);
    const Bounds box = AbsoluteWidgetBounds(control);
    if (!window || !camera || box.Size().x <= 0 || box.Size().y <= 0)
        return std::nullopt;

    // The words, the tiles of prices and rewards, which are counts beside their pictures, and the other buttons, at
    // which it would seem to point. A backdrop that takes the taps round the window is no button.
    std::vector<Rect> taken;
    const auto add = [&](const SceneObject& object) {
        if (const Ref<Camera> seenBy = views.NearestTo(object);
            seenBy && object.IsActiveInHierarchy() && !object.IsChildOf(control) && !control.IsChildOf(object))
            taken.push_back(OnScreen(*seenBy, AbsoluteWidgetBounds(object)));
    };
    for (const Ref<UILabel>& label : window->GetComponentsInChildren<UILabel>())
        if (label->IsEnabled() && !label->Text().empty() && label->Alpha() > 0)
            add(label->GetSceneObject());
    for (const Ref<UIResourceItem>& tile : window->GetComponentsInChildren<UIResourceItem>())
        add(tile->GetSceneObject());
    for (const Ref<UIContractResourceItem>& tile : window->GetComponentsInChildren<UIContractResourceItem>())
        add(tile->GetSceneObject());
    const Rect view = camera->PixelRect();
    for (const Ref<UIBaseButton>& button : window->GetComponentsInChildren<UIBaseButton>())
        if (const Rect area = OnScreen(*camera, AbsoluteWidgetBounds(button->GetSceneObject()));
            area.width * area.height < view.width * view.height / 4)
            add(button->GetSceneObject());

    // The tip rests just inside the edge, where a tap on it reaches the control. A whole arrow anywhere comes before
    // a shorter one.
    const Vec3 middle = box.Center(), inside = box.Size() * 0.1f;
    std::vector<ArrowPose> poses{first};
    for (const float scale : {1.0f, 0.75f})
        poses.insert(poses.end(), {{{middle.x, box.max.y - inside.y, middle.z}, 0, scale},
                                   {{box.max.x - inside.x, middle.y, middle.z}, -90, scale},
                                   {{box.min.x + inside.x, middle.y, middle.z}, 90, scale},
                                   {{middle.x, box.min.y + inside.y, middle.z}, 180, scale}});
    // How much of it the control's view and the clip of its list cut off, by a grid of points over it, before how
    // much of the rest it hides.
    const Ref<UIPanel> panel = control.GetComponentInParents<UIPanel>();
    const auto hidden = [&](const ArrowPose& pose) {
        const float turn = pose.turn * kDegreesToRadians;
        const Vec2 along(-std::sin(turn), std::cos(turn)), across(along.y, -along.x);
        const Vec2 tip(camera->WorldToScreen(pose.tip));
        const Vec2 end = tip + along * lengthAndHalfWidth.x * pose.scale,
                   side = across * lengthAndHalfWidth.y * pose.scale;
        const Rect area =
            Rect::FromCorners(glm::min(glm::min(tip - side, tip + side), glm::min(end - side, end + side)),
                              glm::max(glm::max(tip - side, tip + side), glm::max(end - side, end + side)));
        constexpr int kGrid = 5;
        int cut = 0;
        for (int i = 0; i < kGrid; ++i)
            for (int j = 0; j < kGrid; ++j)
            {
                const Vec2 point = area.Min() + area.Size() * (Vec2(i, j) + 0.5f) / static_cast<float>(kGrid);
                cut += !view.Contains(point) || (panel && !panel->Shows(camera->ScreenToWorld(point)));
            }
        float covered = 0;
        for (const Rect& other : taken)
            covered += Overlap(area, other);
        return std::pair(cut, covered);
    };
    const ArrowPose* best = &poses.front();
    auto least = hidden(*best);
    for (const ArrowPose& pose : poses)
        if (const auto covered = hidden(pose); covered < least)
            std::tie(best, least) = std::pair(&pose, covered);
    return *best;
}
