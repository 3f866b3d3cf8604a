/*
 * Measures in screen pixels what the HUD draws and where it takes taps, and checks the map's signs
 * against it. HudWidgets and HudTapAreas walk the same three HUD roots and turn each part into a
 * rectangle through its HUD camera, while ShownMapSigns uses the map's camera. Both end up in
 * screen coordinates, so WidgetsOver, the Expect functions and HiddenShare can compare them
 * directly.
 */
#include "support/HudWidgets.h"

#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scenes.h"
#include "game/gui/GUIManager.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/shop/offers/NewOffer.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <array>
#include <iterator>
#include <optional>

namespace
{
/// The top, bottom and left HUD.
std::array<const SceneObject*, 3> HudRoots()
{
    const GUIManager& gui = *GUIManager::Instance();
    return {&gui.TopHud()->GetSceneObject(), &gui.BottomHudPanel()->GetSceneObject(), &gui.LeftHud()->GetSceneObject()};
}
/// The rectangle of the object's own, on the screen, as far as the clip areas of the panels above it show it, as of a
/// list's rows scrolled out of sight; none where they hide it all.
std::optional<Rect> Unclipped(const SceneObject& object, const Rect& own, const Camera& camera)
{
    // Projects two opposite corners and sorts them by glm::min and glm::max, so that a mirrored
    // placement still gives a rectangle with its lower corner first.
    const auto onScreen = [&](const SceneObject& at, const Rect& area) {
        const Affine placement = at.WorldTransform();
        const Vec3 a = camera.WorldToScreen(placement.Point({area.Min(), 0}));
        const Vec3 b = camera.WorldToScreen(placement.Point({area.Max(), 0}));
        return Rect::FromCorners(Vec2(glm::min(a, b)), Vec2(glm::max(a, b)));
    };
    Rect shown = onScreen(object, own);
    // The walk starts at the object itself, so a clipping panel on the same object cuts it too.
    // Nested panels each narrow what the ones below them left.
    for (const SceneObject* above = &object; above; above = above->Parent().Get())
        if (const Ref<UIPanel> panel = above->GetComponent<UIPanel>(); panel && panel->Clips())
        {
            // The range holds a centre in x and y and a full size in z and w: (100, 50, 200, 80)
            // becomes the rectangle from (0, 10) with size 200 by 80, in the panel's own space.
            const Vec4 range = panel->ClipRange();
            shown =
                Intersection(shown, onScreen(*above, {range.x - range.z / 2, range.y - range.w / 2, range.z, range.w}));
            // Without this stop, a widget scrolled wholly out of its list would be reported with
            // an empty area.
            if (shown.width <= 0 || shown.height <= 0)
                return std::nullopt;
        }
    return shown;
}
} // namespace

std::vector<HudWidget> HudWidgets()
{
    std::vector<HudWidget> found;
    for (const SceneObject* root : HudRoots())
        for (const Ref<UIWidget>& widget : root->GetComponentsInChildren<UIWidget>())
        {
            const SceneObject& object = widget->GetSceneObject();
            const Rect rect = RectAround(widget->GetPivot(), widget->RelativeSize());
            if (!widget->IsEnabled() || widget->Alpha() == 0 || rect.Size() == Vec2(0))
                continue;
            const Ref<UIPanel> panel = object.GetComponentInParents<UIPanel>();
            // A panel's fade is not read from the widget's own alpha, so the nearest panel is
            // asked as well.
            if (panel && panel->Alpha() == 0)
                continue;
            const Ref<Camera> camera = HudCameraFor(object);
            if (!camera)
                continue;
            if (const std::optional<Rect> area = Unclipped(object, rect, *camera))
                found.push_back({object.Path(), *area});
        }
    return found;
}

std::vector<HudWidget> HudTapAreas()
{
    std::vector<HudWidget> areas;
    // Clip areas are not applied here, unlike in HudWidgets: a tap area counts at its full bounds
    // even where a panel cuts off the picture.
    for (const SceneObject* root : HudRoots())
        for (const Ref<BoxCollider>& collider : root->GetComponentsInChildren<BoxCollider>())
            if (const Ref<Camera> camera = HudCameraFor(collider->GetSceneObject());
                camera && collider->IsEnabled() && collider->GetSceneObject().IsActiveInHierarchy())
                areas.push_back({collider->GetSceneObject().Path(), camera->WorldToScreen(collider->WorldBounds())});
    return areas;
}

std::vector<ShownSign> ShownMapSigns()
{
    const Camera& camera = *MapCameraController::Current()->CameraComponent();
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    std::vector<ShownSign> shown;
    for (const Ref<MapShield>& shield : Scenes::FindAll<MapShield>())
    {
        const Rect area = camera.WorldToScreen(shield->GetComponent<BoxCollider>()->WorldBounds());
        // The entry keeps a plain pointer to the shield's object, so the list is good only as long
        // as the shields live.
        if (shield->GetSceneObject().IsActiveInHierarchy() && screen.Overlaps(area))
            shown.push_back({&shield->GetSceneObject(), area});
    }
    return shown;
}

std::vector<HudWidget> WidgetsOver(const Rect& area, const std::vector<HudWidget>& hud)
{
    std::vector<HudWidget> over;
    std::ranges::copy_if(hud, std::back_inserter(over),
                         [&](const HudWidget& widget) { return widget.area.Overlaps(area); });
    return over;
}

void ExpectClearOf(const std::vector<HudWidget>& hud, std::string_view sign, const Rect& area)
{
    // ADD_FAILURE does not end the test, so each overlapping widget gets its own message.
    for (const HudWidget& widget : WidgetsOver(area, hud))
        ADD_FAILURE() << sign << " at " << Corners(area) << " lies under " << widget.path << " at "
                      << Corners(widget.area);
}

void ExpectSignsClearOf(const std::vector<HudWidget>& hud, const std::vector<ShownSign>& signs)
{
    for (const ShownSign& sign : signs)
        ExpectClearOf(hud, sign.object->Path(), sign.area);
}

float HiddenShare(const Rect& area, const std::vector<Rect>& pieces)
{
    // 32 points at the middles of equal cells: over an area 80 wide and 40 high they stand at 5,
    // 15 ... 75 across and 5, 15, 25, 35 up. Points off the screen drop out of both counts.
    constexpr int kColumns = 8, kRows = 4;
    const Rect screen = Rect::FromCorners({0, 0}, Screen::Size());
    int shown = 0, hidden = 0;
    for (int column = 0; column < kColumns; ++column)
        for (int row = 0; row < kRows; ++row)
            if (const Vec2 point = area.Min() + area.Size() * Vec2((column + 0.5f) / kColumns, (row + 0.5f) / kRows);
                screen.Contains(point))
            {
                ++shown;
                // A point under several pieces counts once, so the share cannot pass 1. A piece
                // over the left half of an area wholly on the screen hides 16 of 32 points, which
                // gives 0.5.
                hidden += std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.Contains(point); });
            }
    // With no point on the screen there is nothing to divide by, and the area counts as wholly
    // hidden.
    return shown > 0 ? static_cast<float>(hidden) / static_cast<float>(shown) : 1.0f;
}

Ptr<NewOffer> MakeOffer()
{
    const Ptr<NewOffer> offer = Make<NewOffer>();
    offer->m_TagText = "-40%";
    offer->m_RemainTime = 7500;
    return offer;
}
