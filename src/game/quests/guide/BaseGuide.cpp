#include "game/quests/guide/BaseGuide.h"

#include "base/Maths.h"
#include "engine/Frame.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/ArrowBesideControl.h"
#include "game/hud/FreeSpot.h"
#include "game/hud/HudFrame.h"
#include "game/hud/HudRoot.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/UIWorldAnchor.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/world/grid/GameGrid.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace
{
/// The cameras of the interface do not see as far forward as the map's shields stand.
float DefaultDepth(const SceneObject& position)
{
    constexpr float kInFront = -100;
    const bool isControl = position.GetComponentInParents<UIBaseWindow>() || position.GetComponentInParents<HudRoot>();
    return isControl ? kInFront : GameGrid::MapShieldLayer + kInFront;
}

/// Beside a pin the arrow points at it from a side of its face where it hides neither the pin nor the words below it,
/// nor another pin. It grows and shrinks with the pin, a little smaller than elsewhere, so that it keeps within the
/// height of the pin's face.
constexpr float kInFrontOfPin = -0.5f;

/// How many of the other signs and names round its pin the arrow beside it covers as it stands.
int NamesUnder(const SceneObject& shield, const MapShield& pin)
{
    std::array<Vec2, 4> outline =
        ArrowOutline(Vec2(shield.LocalPosition()), shield.LocalRotation(), kArrowSize * shield.LocalScale().x);
    const Affine& placement = pin.GetSceneObject().WorldTransform();
    for (Vec2& corner : outline)
        corner = Vec2(placement.Point({corner, 0}));
    const std::vector<Rect> names = MapShield::SignsAndNamesAround(pin.GetSceneObject(), &pin.GetSceneObject());
    return static_cast<int>(std::ranges::count_if(names, [&](const Rect& name) { return CoverOf(outline, name) > 0; }));
}

/// In a window the arrow stands where it is put, or where it stands `now`, while it hides no words of the window there;
/// otherwise it goes to the side of its control that hides none, or the least. A place of its own points at the
/// smallest button under it. Its place is chosen while it stands aside on the window, lest its own picture count as a
/// part of the control.
std::optional<ArrowPose> BesideItsControl(const SceneObject& guide, SceneObject& position, SceneObject& shield,
                                          std::optional<ArrowPose> now = std::nullopt)
{
    const auto window = position.GetComponentInParents<UIBaseWindow>();
    if (!window)
        return std::nullopt;
    shield.SetParentKeepingLocal(&window->GetSceneObject());
    const auto choose = [&]() -> std::optional<ArrowPose> {
        const Vec2 size = kArrowSize * CameraViews().PixelsPerLocalUnit(position);
        const ArrowPose put{position.Position(), position.Rotation()};
        if (&position == &guide)
            return ArrowBesideControl(guide, size, now.value_or(put));
        Ref<SceneObject> under;
        float smallest = kMaxFloat;
        for (const Ref<UIBaseButton>& button : window->GetComponentsInChildren<UIBaseButton>())
            if (const Rect area = AbsoluteWidgetBounds(button->GetSceneObject()).ToRect();
                button->GetSceneObject().IsActiveInHierarchy() && area.Contains(put.tip) &&
                area.width * area.height < smallest)
                std::tie(under, smallest) = std::pair(&button->GetSceneObject(), area.width * area.height);
        return under ? ArrowBesideControl(*under, size, now.value_or(put)) : std::nullopt;
    };
    const std::optional<ArrowPose> pose = choose();
    shield.SetParentKeepingLocal(&position);
    return pose;
}

void Put(SceneObject& shield, const ArrowPose& pose)
{
    shield.SetXY(pose.tip);
    shield.SetRotation(pose.turn);
    shield.SetLocalScale(Vec3(pose.scale, pose.scale, 1));
}

/// At a place that shows no pin, as a quarter of a town at work, the arrow points down at it while it meets no name or
/// sign there and lies in sight, off the HUD, out of the town's clouds and within the view; else it stands clear above
/// the names that it meets, or points from the right, the left or below, whole if it can; else it takes the first of
/// those that lies in sight.
std::optional<ArrowPose> ClearOfNames(const SceneObject& position, const SceneObject& arrow)
{
    if (position.GetComponentInParents<UIBaseWindow>() || position.GetComponentInParents<HudRoot>())
        return std::nullopt;
    const std::vector<Rect> plates = MapShield::SignsAndNamesAround(position, nullptr),
                            hidden = MapShield::HiddenAround(position, &arrow);
    const float units = glm::length(position.WorldTransform().yAxis);
    const auto cover = [&](Vec2 tip, float turn, float scale) {
        return ArrowOutline(tip, turn, kArrowSize * units * scale);
    };
    const auto meets = [&](const std::array<Vec2, 4>& outline, const std::vector<Rect>& areas) {
        std::vector<Rect> met;
        std::ranges::copy_if(areas, std::back_inserter(met),
                             [&](const Rect& area) { return CoverOf(outline, area) > 0; });
        return met;
    };
    const Vec2 spot = position.Position();
    const auto isClear = [&](Vec2 tip, float turn, float scale, bool ofNames) {
        const auto outline = cover(tip, turn, scale);
        return (!ofNames || meets(outline, plates).empty()) && meets(outline, hidden).empty();
    };
    if (isClear(spot, 0, 1, true))
        return std::nullopt;
    constexpr float kGap = 12;
    constexpr int kClimbs = 3;
    const Vec2 beside(kGap * units, 0), below(0, kGap * units);
    for (const bool ofNames : {true, false})
        for (const float scale : kArrowScales)
        {
            // Above the names that it meets, and above those that it meets there in turn, as a stack of them.
            float top = spot.y;
            for (int climbs = 0; climbs < kClimbs; ++climbs)
            {
                const float above = top;
                for (const Rect& plate : meets(cover(Vec2(spot.x, above), 0, scale), plates))
                    top = std::max(top, plate.YMax() + kGap * units);
                if (top == above)
                    break;
            }
            const std::pair<Vec2, float> poses[] = {
                {Vec2(spot.x, top), 0.0f}, {spot + beside, -90.0f}, {spot - beside, 90.0f}, {spot - below, 180.0f}};
            if (const auto pose = FreeSpot::FirstFree(
                    poses, [&](const auto& each) { return isClear(each.first, each.second, scale, ofNames); }))
                return ArrowPose{{pose->first, position.Position().z}, pose->second, scale};
        }
    return std::nullopt;
}

/// Whether a window that is drawn covers the control of the HUD where it takes taps, or any of the arrow at it through
/// its bob: the arrow would peep out from under the window, or point at it.
bool UnderAWindow(const SceneObject& control, const SceneObject& arrow)
{
    const Ref<Camera> hud = HudCameraFor(control);
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    if (!hud || !windows)
        return false;
    // Not the box round its widgets, which holds the arrow itself.
    const Ref<BoxCollider> taps = control.GetComponent<BoxCollider>();
    const Rect area = hud->WorldToScreen(taps ? taps->WorldBounds() : Bounds::Around(control.Position()));
    const std::array<Vec2, 4> outline = ArrowOutline(Vec2(hud->WorldToScreen(arrow.Position())), arrow.Rotation(),
                                                     kArrowSize * CameraViews().PixelsPerLocalUnit(arrow));
    Rect drawn = Rect::FromCorners(outline[0], outline[0]);
    for (const Vec2 corner : outline)
        drawn = Rect::FromCorners(glm::min(drawn.Min(), corner), glm::max(drawn.Max(), corner));
    return std::ranges::any_of(windows->Windows(), [&](const Ref<UIBaseWindow>& window) {
        const Ref<Camera> camera = window ? window->WindowCamera() : nullptr;
        if (!camera || !camera->IsActiveAndEnabled())
            return false;
        // As it stands now: a window grows with the bigger interface after it has been measured.
        const Ref<SceneObject> paper = window->GetSceneObject().FindChild("Frame");
        const Rect frame = camera->WorldToScreen(paper ? AbsoluteWidgetBounds(*paper) : window->WindowBounds());
        return frame.Overlaps(area) || frame.Overlaps(drawn);
    });
}
} // namespace

REGISTER_CLASS(GuidePointer);
REGISTER_CLASS(BaseGuide);

void GuidePointer::Describe(Fields<GuidePointer>& fields)
{
    fields.Optional("m_visibleTime", &GuidePointer::m_visibleTime);
    fields.Optional("m_destroyWhenComplete", &GuidePointer::m_destroyWhenComplete);
}

void GuidePointer::EachFrame()
{
    // Its time runs once the view has brought it onto the screen.
    if (const auto game = GameManager::Instance(); !game || !game->IsInitialized() || !MapLook::IsViewAtRest())
        return;
    m_elapsedTime += Time::DeltaTime();
    if (m_elapsedTime <= m_visibleTime)
        return;
    if (m_destroyWhenComplete)
        DestroyObject();
    else
        SetActive(false);
}

void GuidePointer::AfterLateFrame()
{
    if (!m_Guide || m_Guide->Shield() != this)
        return;
    // A pin that has come up or gone since, as while the view zooms, changes the place as much as a move.
    const bool pinChanged = MapShield::ShownAt(m_Guide->GetGuidePosition()) != m_Guide->m_Pin;
    // So do names that have come under it since, as a town's quarters' that are laid out round their pins once the
    // town shows, as "Town hall" beside a free plot at 1280x720.
    const Ref<MapShield> pin = m_Guide->m_Pin;
    if (m_Watch.ShouldChooseAgain(m_Guide->GetGuidePosition()) || pinChanged ||
        (pin && NamesUnder(GetSceneObject(), *pin) > m_Guide->m_NamesUnder))
        m_Guide->PlaceAgain();
    if (!m_OnTheHud || m_OnTheHud->Shield() != this)
        return;
    const Ref<UIPanel> panel = GetComponent<UIPanel>();
    const bool under = UnderAWindow(m_OnTheHud->GetSceneObject(), GetSceneObject());
    if (panel && std::exchange(m_UnderAWindow, under) != under)
        panel->SetAlpha(under ? 0 : 1);
}

void BaseGuide::Describe(Fields<BaseGuide>& fields)
{
    fields.Optional("m_GuidePosition", &BaseGuide::m_GuidePosition);
    fields.Optional("m_useCustomZPosition", &BaseGuide::m_useCustomZPosition);
    fields.Optional("m_zPosition", &BaseGuide::m_zPosition);
}

Ref<BaseGuide> BaseGuide::ShowOn(const Component& view, float time)
{
    const auto guide = view.GetComponent<BaseGuide>();
    if (guide)
        guide->ShowGuide(time);
    return guide;
}

void BaseGuide::WhenFirstRun()
{
    if (const auto gui = GUIManager::Instance(); gui && gui->m_Pointer)
        gui->m_Pointer->OnRemoveAllPointers.Add(this, &BaseGuide::HideGuide);
}

void BaseGuide::ShowGuide(float time)
{
    if (!Shield())
        m_GuideShield = CreateGuideShield();
    if (!m_GuideShield)
        return;
    m_GuideShield->m_visibleTime = time;

    SceneObject& shield = m_GuideShield->GetSceneObject();
    SceneObject& position = GetGuidePosition();
    shield.SetLayerRecursively(position.Layer());
    Place(std::nullopt);
    m_GuideShield->m_Guide = this;
    m_GuideShield->m_Watch.Chose(position);
    m_GuideShield->m_OnTheHud = !m_Pin && position.GetComponentInParents<HudRoot>() ? this : nullptr;
    if (const auto anchor = shield.GetComponent<UIWorldAnchor>())
    {
        anchor->WorldAnchor = position;
        anchor->SetEnabled(false);
    }
}

void BaseGuide::Place(std::optional<float> keepTurn)
{
    SceneObject& shield = m_GuideShield->GetSceneObject();
    SceneObject& position = GetGuidePosition();
    m_Pin = MapShield::ShownAt(position);
    if (const Ref<MapShield> pin = m_Pin)
    {
        const MapShield::ArrowSide side =
            pin->FreeSideForArrow(kArrowSize.x * kBesidePinScale, kArrowSize.y * kBesidePinScale, keepTurn, &shield);
        shield.SetParentKeepingLocal(pin->GetSceneObject());
        shield.SetLocalScale(Vec3(kBesidePinScale * side.scale, kBesidePinScale * side.scale, 1));
        shield.SetLocalPosition(side.tip + Vec3(0, 0, kInFrontOfPin));
        shield.SetLocalRotation(side.rotation);
        m_NamesUnder = NamesUnder(shield, *pin);
        m_BesideControl = false;
        return;
    }
    shield.SetParentKeepingLocal(position);
    shield.SetLocalScale(Vec3(1));
    shield.SetLocalPosition({0, 0, m_useCustomZPosition ? m_zPosition : DefaultDepth(position)});
    shield.SetLocalRotation(0);
    const std::optional<ArrowPose> beside = BesideItsControl(GetSceneObject(), position, shield);
    if (const auto pose = beside ? beside : ClearOfNames(position, shield))
        Put(shield, *pose);
    m_BesideControl = beside.has_value();
}

void BaseGuide::PlaceAgain()
{
    SceneObject& shield = m_GuideShield->GetSceneObject();
    if (!m_BesideControl)
        return Place(shield.LocalRotation());
    const ArrowPose now{shield.Position(), shield.Rotation(), shield.LocalScale().x};
    if (const auto pose = BesideItsControl(GetSceneObject(), GetGuidePosition(), shield, now))
        Put(shield, *pose);
}

void BaseGuide::HideGuide()
{
    if (const auto shield = std::exchange(m_GuideShield, nullptr))
        shield->DestroyObject();
}

SceneObject& BaseGuide::GetGuidePosition() const
{
    return m_GuidePosition ? *m_GuidePosition : GetSceneObject();
}

Ref<GuidePointer> BaseGuide::Shield() const
{
    return m_GuideShield && !m_GuideShield->IsDying() ? m_GuideShield : nullptr;
}

Ref<GuidePointer> BaseGuide::CreateGuideShield() const
{
    return MapLook::Create<GuidePointer>(GuidePointer::kTemplate, GetGuidePosition());
}
