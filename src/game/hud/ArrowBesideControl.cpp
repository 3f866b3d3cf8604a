#include "game/hud/ArrowBesideControl.h"

#include "base/Maths.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Scenes.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/hud/UIRouteSelectingPanel.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/windows/contracts/UIContractResourceItem.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <iterator>
#include <vector>

namespace
{
bool ShowsWords(const UILabel& label)
{
    return label.IsEnabled() && !label.Text().empty() && label.Alpha() > 0;
}

/// What an arrow must keep clear of, on the screen, and what it points at, in the world.
struct Surroundings
{
    const CameraViews views;
    Ref<Camera> camera;
    Bounds box;
    std::vector<Rect> taken;

    /// Not when it lies in the target.
    void Add(const SceneObject& object, const SceneObject& target)
    {
        if (const Ref<Camera> seenBy = views.NearestTo(object);
            seenBy && object.IsActiveInHierarchy() && !object.IsChildOf(target) && !target.IsChildOf(object))
            taken.push_back(seenBy->WorldToScreen(AbsoluteWidgetBounds(object)));
    }

    /// The pose, else the tip just inside the middle of an edge of the box, where a tap on it reaches the target, from
    /// above, the right, the left and below, whole and then shorter. The first that the view of the target and the
    /// clip of its list cut nothing off and that hides nothing, else the one that loses the least of itself and then
    /// hides the least.
    [[nodiscard]] ArrowPose Choose(Vec2 lengthAndHalfWidth, ArrowPose first, const UIPanel* clip) const
    {
        const Vec3 middle = box.Center(), inside = box.Size() * 0.1f;
        std::vector<ArrowPose> poses{first};
        for (const float scale : kArrowScales)
            poses.insert(poses.end(), {{{middle.x, box.max.y - inside.y, middle.z}, 0, scale},
                                       {{box.max.x - inside.x, middle.y, middle.z}, -90, scale},
                                       {{box.min.x + inside.x, middle.y, middle.z}, 90, scale},
                                       {{middle.x, box.min.y + inside.y, middle.z}, 180, scale}});
        const Rect view = camera->PixelRect();
        const auto hidden = [&](const ArrowPose& pose) {
            const std::array<Vec2, 4> outline =
                ArrowOutline(Vec2(camera->WorldToScreen(pose.tip)), pose.turn, lengthAndHalfWidth * pose.scale);
            // The cut is counted by a grid of points over it.
            constexpr int kGrid = 5;
            int cut = 0;
            for (int i = 0; i < kGrid; ++i)
                for (int j = 0; j < kGrid; ++j)
                {
                    const Vec2 share = (Vec2(i, j) + 0.5f) / static_cast<float>(kGrid);
                    const Vec2 point =
                        outline[0] + (outline[1] - outline[0]) * share.x + (outline[3] - outline[0]) * share.y;
                    cut += !view.Contains(point) || (clip && !clip->Shows(camera->ScreenToWorld(point)));
                }
            float covered = 0;
            for (const Rect& other : taken)
                covered += CoverOf(outline, other);
            return std::pair(cut, covered);
        };
        const ArrowPose* best = &poses.front();
        auto least = hidden(*best);
        for (const ArrowPose& pose : poses)
            if (const auto covered = hidden(pose); covered < least)
                std::tie(best, least) = std::pair(&pose, covered);
        return *best;
    }
};
} // namespace

std::array<Vec2, 4> ArrowOutline(Vec2 tip, float turn, Vec2 lengthAndHalfWidth)
{
    const float angle = turn * kDegreesToRadians;
    const Vec2 along = Vec2(-std::sin(angle), std::cos(angle)) * lengthAndHalfWidth.x;
    const Vec2 side = Vec2(along.y, -along.x) * (lengthAndHalfWidth.y / lengthAndHalfWidth.x);
    return {tip - side, tip + side, tip + along + side, tip + along - side};
}

float CoverOf(const std::array<Vec2, 4>& outline, const Rect& rect)
{
    // What of the outline lies within each edge of the rectangle in turn, then the area of what is left.
    std::vector<Vec2> polygon(outline.begin(), outline.end());
    const auto keep = [&](int axis, float bound, float sign) {
        std::vector<Vec2> kept;
        for (size_t i = 0; i < polygon.size(); ++i)
        {
            const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            const bool isAIn = (a[axis] - bound) * sign >= 0, isBIn = (b[axis] - bound) * sign >= 0;
            if (isAIn)
                kept.push_back(a);
            if (isAIn != isBIn)
                kept.push_back(a + (b - a) * ((bound - a[axis]) / (b[axis] - a[axis])));
        }
        polygon = std::move(kept);
    };
    keep(0, rect.x, 1);
    keep(0, rect.XMax(), -1);
    keep(1, rect.y, 1);
    keep(1, rect.YMax(), -1);
    float twice = 0;
    for (size_t i = 0; i < polygon.size(); ++i)
    {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) / 2;
}

std::optional<ArrowPose> ArrowBesideControl(const SceneObject& control, Vec2 lengthAndHalfWidth, ArrowPose first)
{
    const Ref<UIBaseWindow> window = control.GetComponentInParents<UIBaseWindow>();
    Surroundings round;
    round.camera = round.views.NearestTo(control);
    round.box = AbsoluteWidgetBounds(control);
    if (!window || !round.camera || round.box.Size().x <= 0 || round.box.Size().y <= 0)
        return std::nullopt;
    // The words, the tiles of prices and rewards, which are counts beside their pictures, and the other buttons, at
    // which it would seem to point. A backdrop that takes the taps round the window is no button.
    for (const Ref<UILabel>& label : window->GetComponentsInChildren<UILabel>())
        if (ShowsWords(*label))
            round.Add(label->GetSceneObject(), control);
    for (const Ref<UIResourceItem>& tile : window->GetComponentsInChildren<UIResourceItem>())
        round.Add(tile->GetSceneObject(), control);
    for (const Ref<UIContractResourceItem>& tile : window->GetComponentsInChildren<UIContractResourceItem>())
        round.Add(tile->GetSceneObject(), control);
    // The counters of the top bar, which stands over the windows, their words and their pictures, as the coal's over
    // a mine window's Upgrade with the bigger interface on a 4:3 screen.
    if (const Ref<UITopHud> top = GUIManager::Instance()->TopHud())
    {
        for (const Ref<UILabel>& label : top->GetComponentsInChildren<UILabel>())
            if (ShowsWords(*label))
                round.Add(label->GetSceneObject(), control);
        for (const Ref<UIBaseImage>& picture : top->GetComponentsInChildren<UIBaseImage>())
            if (picture->IsActiveAndEnabled() && picture->TextureId() != 0)
                round.Add(picture->GetSceneObject(), control);
    }
    const Rect view = round.camera->PixelRect();
    for (const Ref<UIBaseButton>& button : window->GetComponentsInChildren<UIBaseButton>())
        if (const Rect area = round.camera->WorldToScreen(AbsoluteWidgetBounds(button->GetSceneObject()));
            area.width * area.height < view.width * view.height / 4)
            round.Add(button->GetSceneObject(), control);
    return round.Choose(lengthAndHalfWidth, first, control.GetComponentInParents<UIPanel>().Get());
}

std::optional<ArrowPose> ArrowBesidePoint(const SceneObject& sign, Vec3 point, Vec2 lengthAndHalfWidth)
{
    Surroundings round;
    round.camera = round.views.NearestTo(sign);
    if (!round.camera)
        return std::nullopt;
    // The largest picture of the sign under the point.
    Ref<SceneObject> face;
    for (const Ref<UIWidget>& picture : sign.GetComponentsInChildren<UIWidget>())
        if (const Bounds box = AbsoluteWidgetBounds(picture->GetSceneObject());
            picture->GetSceneObject().IsActiveInHierarchy() && box.ToRect().Contains(point) &&
            box.Size().x * box.Size().y > round.box.Size().x * round.box.Size().y)
            std::tie(face, round.box) = std::pair(&picture->GetSceneObject(), box);
    if (!face)
        return std::nullopt;
    for (const Ref<UILabel>& label : Scenes::FindAll<UILabel>())
        if (ShowsWords(*label) && round.camera->Sees(label->GetSceneObject().Layer()))
            round.Add(label->GetSceneObject(), *face);
    // The names and signs of the map under the interface, which its camera does not see.
    std::ranges::copy(SignsAndNamesOnScreen(&sign), std::back_inserter(round.taken));
    round.box = {Vec3(round.box.min.x, point.y, point.z), Vec3(round.box.max.x, point.y, point.z)};
    return round.Choose(lengthAndHalfWidth, {point, 0}, nullptr);
}

std::vector<Rect> SignsAndNamesOnScreen(const SceneObject* except)
{
    const CameraViews views;
    std::vector<Rect> found;
    const auto add = [&](const SceneObject& object, const Bounds& box) {
        const Ref<Camera> camera = views.NearestTo(object);
        if (camera && camera->IsActiveAndEnabled() && object.IsActiveInHierarchy() &&
            !(except && object.IsChildOf(*except)))
            found.push_back(camera->WorldToScreen(box));
    };
    for (const Ref<MapShield>& pin : Scenes::FindAll<MapShield>())
    {
        const Affine& face = pin->GetSceneObject().WorldTransform();
        const Vec3 a = face.Point({-MapShield::FACE_HALF_WIDTH, 0, 0}),
                   b = face.Point({MapShield::FACE_HALF_WIDTH, MapShield::FACE_TOP, 0});
        add(pin->GetSceneObject(), {glm::min(a, b), glm::max(a, b)});
    }
    for (const Ref<UIRouteSelectingPanel>& sign : Scenes::FindAll<UIRouteSelectingPanel>())
        if (const Ref<UISprite> face = sign->Face())
            add(face->GetSceneObject(), AbsoluteWidgetBounds(face->GetSceneObject()));
    const auto addNames = [&](const auto& named) {
        for (const auto& view : named)
            if (const std::optional<Bounds> plate = view->NamePlateBounds())
                add(view->GetSceneObject(), *plate);
    };
    addNames(Scenes::FindAll<CityMapSprite>());
    addNames(Scenes::FindAll<QuarterView>());
    return found;
}

bool ArrowWatch::ShouldChooseAgain(const SceneObject& control)
{
    // In pixels: a step that the eye takes for none, and the least way that counts as a move.
    constexpr float kStill = 0.5f, kMoved = 2;
    const std::optional<Vec3> now = Where(control);
    const bool isAtRest = now && m_Last && glm::distance(*now, *m_Last) < kStill;
    m_Last = now;
    if (!isAtRest || (m_Chosen && glm::distance(*now, *m_Chosen) < kMoved))
        return false;
    m_Chosen = now;
    return true;
}

std::optional<Vec3> ArrowWatch::Where(const SceneObject& control)
{
    const CameraViews views;
    const Ref<Camera> camera = views.NearestTo(control);
    if (!camera)
        return std::nullopt;
    return Vec3(Vec2(camera->WorldToScreen(control.Position())), views.PixelsPerLocalUnit(control));
}
