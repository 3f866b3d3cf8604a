#include "game/presentation/camera/MapCameraController.h"

#include "base/Maths.h"
#include "engine/input/Input.h"
#include "engine/picking/BoxCollider.h"
#include "engine/picking/Picking.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Scenes.h"
#include "game/common/IHoverable.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/hud/ArrowBesideControl.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UIWorldAnchor.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/camera/TiltShift.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/ZoneBaloon.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/tutorial/engine/Tutorial.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/world/grid/GameGrid.h"
#include "toolkit/widgets/CameraViews.h"

#include <cmath>
#include <limits>
#include <map>

REGISTER_CLASS(MapCameraController);

namespace
{
constexpr Vec2 kStartPosition{520, -1000};
constexpr float kSmallMapSize = 3000;
constexpr float kPointFocusSeconds = 5;
/// How long after a follow has run out a touch is taken as aimed at the followed view: about a player's reaction.
constexpr float kAimSeconds = 0.5f;
/// How far in pixels the start view may step aside to take its shields off the HUD, and in what steps.
constexpr int kStepAsideReach = 192;
constexpr int kStepAsideStep = 4;
/// A look at a place may step aside this share of the screen's height, at least as far as the start view, to take a
/// town's name out from under the HUD: on a larger screen the HUD is larger too. It tries as many steps as the start
/// view.
constexpr float kLookReach = 1.0f / 3;
/// How many of the signs nearest to the place that a look shows a step aside keeps clear of the HUD, besides the towns'
/// names.
constexpr std::size_t kLookSigns = 4;
/// How far round a sign no piece of the HUD may reach, in pixels.
constexpr float kSlack = 2;

/// The steps in which the start view tries other zooms, where no step aside at the fitted one clears the shields.
constexpr float kStartZoomStep = 0.025f;

/// Where the shield stands on the screen: it keeps its size there, and its foot is its anchor.
Rect ShieldOnScreen(const MapShield& shield, const Camera& camera, Vec2 size)
{
    const Vec2 foot(camera.WorldToScreen(shield.GetSceneObject().Position()));
    return {foot.x - size.x / 2, foot.y, size.x, size.y};
}

/// The shields that their states show over what the map shows, where they stand on the screen. Those that the level
/// hides for the moment count too, since they come up as it starts.
std::vector<Rect> ShieldsShown(const Camera& camera, Vec2 size, const std::function<bool(const MapShield&)>& wanted)
{
    std::vector<Rect> shields;
    for (const Ref<MapShield>& shield : Scenes::FindAll<MapShield>(Inactive::Include))
        if (const Ref<SceneObject> anchor = shield->GetSceneObject().Parent();
            anchor && anchor->IsActiveInHierarchy() && shield->StateShows() && wanted(*shield))
            shields.push_back(ShieldOnScreen(*shield, camera, size));
    return shields;
}

/// The shields over what stands in the area: a shield's anchor may stand a little beyond the object's tile, so up to
/// half a shield.
std::vector<Rect> ShieldsOver(const Rect& area, const Camera& camera, Vec2 size)
{
    const Vec2 margin = size / camera.PixelsPerUnit() / 2.0f;
    const Rect near{area.x - margin.x, area.y - margin.y, area.width + 2 * margin.x, area.height + 2 * margin.y};
    return ShieldsShown(
        camera, size, [&](const MapShield& shield) { return near.Contains(Vec2(shield.GetSceneObject().Position())); });
}

/// The shifts of the pixels within the reach on each axis, in the steps given, the shortest first. Kept for each reach
/// and step, of which there are as many as screen sizes.
const std::vector<Vec2>& ShiftsInReach(int reach, int step)
{
    static std::map<std::pair<int, int>, std::vector<Vec2>> made;
    const auto [found, isNew] = made.try_emplace({reach, step});
    if (isNew)
    {
        for (int x = -reach; x <= reach; x += step)
            for (int y = -reach; y <= reach; y += step)
                found->second.emplace_back(x, y);
        std::ranges::stable_sort(found->second, {}, [](Vec2 shift) { return glm::length(shift); });
    }
    return found->second;
}

/// The shifts of a look's step aside on a screen of that height.
const std::vector<Vec2>& LookShifts(float screenHeight)
{
    const int reach = std::max(kStepAsideReach, static_cast<int>(screenHeight * kLookReach));
    return ShiftsInReach(reach, std::max(kStepAsideStep, reach * kStepAsideStep / kStepAsideReach));
}

/// A sign that a step aside keeps off the HUD where it can, and what it costs to leave it under a piece.
struct Other
{
    Rect area;
    double weight = 1;
    /// What it costs more where a piece that does not make way for it, as the running contracts' lines do, covers it.
    double solidWeight = 0;
    /// Whether the screen's edge cutting it off costs as much as a piece over it.
    bool edge = false;
};

/// What a town's name costs under the HUD: more than all the signs together, and as much again under a piece that
/// does not make way for it.
constexpr double kNameWeight = 2;

/// The signs, each weighed by its rank among them, from the nearest to the place: the nearest outweighs all that lie
/// farther, so that where not all can be cleared the farthest are let go first. Past the precision of the weights the
/// farthest count alike.
std::vector<Other> NearestFirst(std::vector<std::pair<float, Rect>> signs, bool edge = false)
{
    std::ranges::stable_sort(signs, {}, &std::pair<float, Rect>::first);
    std::vector<Other> others;
    for (const auto& [distance, area] : signs)
        others.push_back({area, std::ldexp(1.0, -std::min<int>(static_cast<int>(others.size()), 48)), 0, edge});
    return others;
}

/// The balloons of the closed zones that are up, as rectangles of the world.
std::vector<Bounds> BalloonsShown()
{
    std::vector<Bounds> balloons;
    for (const Ref<ZoneBaloon>& balloon : Scenes::FindAll<ZoneBaloon>())
        if (const Ref<BoxCollider> box = balloon->GetComponent<BoxCollider>(); box && !balloon->IsHidden())
            balloons.push_back(box->WorldBounds());
    return balloons;
}

/// The rectangle of the screen between the two points.
Rect Between(Vec2 a, Vec2 b)
{
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

/// A step aside of the view: the shift of the pixels, and what the other signs that it leaves under the HUD cost.
struct StepAside
{
    Vec2 shift{};
    double covered = 0;
};

/// Of the shifts that put every shield on the screen and off every piece, the one that leaves the least weight of
/// `others` under a piece, the shortest of equals; none when no shift clears the shields.
std::optional<StepAside> BestStepAside(const std::vector<Rect>& shields, const std::vector<Rect>& pieces, Vec2 screen,
                                       std::vector<Other> others, const std::vector<Vec2>& shifts,
                                       const std::vector<Rect>& solid = {})
{
    // A sign is drawn where its pixels fall, which may be a pixel or two off the place reckoned here.
    const auto isUnderOf = [&](const std::vector<Rect>& of, const Rect& sign, Vec2 shift) {
        const Rect moved{sign.x + shift.x - kSlack, sign.y + shift.y - kSlack, sign.width + 2 * kSlack,
                         sign.height + 2 * kSlack};
        return std::ranges::any_of(of, [&](const Rect& piece) { return piece.Overlaps(moved); });
    };
    const auto isUnder = [&](const Rect& sign, Vec2 shift) { return isUnderOf(pieces, sign, shift); };
    const auto isOnScreen = [&](const Rect& sign, Vec2 shift) {
        return sign.XMax() + shift.x > 0 && sign.YMax() + shift.y > 0 && sign.x + shift.x < screen.x &&
               sign.y + shift.y < screen.y;
    };
    const auto isWhole = [&](const Rect& sign, Vec2 shift) {
        return sign.x + shift.x >= 0 && sign.y + shift.y >= 0 && sign.XMax() + shift.x <= screen.x &&
               sign.YMax() + shift.y <= screen.y;
    };
    const auto cost = [&](const Other& other, Vec2 shift) {
        if (!isOnScreen(other.area, shift) ||
            (!isUnder(other.area, shift) && (!other.edge || isWhole(other.area, shift))))
            return 0.0;
        return other.weight + (other.solidWeight > 0 && isUnderOf(solid, other.area, shift) ? other.solidWeight : 0);
    };
    const auto clearsShields = [&](Vec2 shift) {
        return std::ranges::all_of(
            shields, [&](const Rect& shield) { return isWhole(shield, shift) && !isUnder(shield, shift); });
    };
    // A sign that no shift brings near a piece, or to the edge, does not count.
    Vec2 reach{};
    for (const Vec2 shift : shifts)
        reach = glm::max(reach, glm::abs(shift));
    std::erase_if(others, [&](const Other& other) {
        const Rect near{other.area.x - reach.x - kSlack, other.area.y - reach.y - kSlack,
                        other.area.width + 2 * (reach.x + kSlack), other.area.height + 2 * (reach.y + kSlack)};
        return std::ranges::none_of(pieces, [&](const Rect& piece) { return piece.Overlaps(near); }) &&
               !(other.edge && !isWhole(near, {}));
    });
    std::ranges::stable_sort(others, std::greater{}, &Other::weight);
    std::optional<StepAside> best;
    for (const Vec2 shift : shifts)
    {
        if (!clearsShields(shift))
            continue;
        // Counted only as far as it could still beat the best; one off the screen is not seen.
        double covered = 0;
        for (const Other& other : others)
            if ((covered += cost(other, shift)) >= (best ? best->covered : std::numeric_limits<double>::infinity()))
                break;
        if (!best || covered < best->covered)
            best = StepAside{shift, covered};
        if (best->covered == 0)
            break;
    }
    return best;
}
} // namespace

Vec2 GetPixelPerfectPosition(Vec2 position, float zoom)
{
    Vec2 steps = glm::floor(position / zoom);
    if (Quality::Current() == Quality::QualityType::SD)
        steps = glm::trunc(steps / 2.0f) * 2.0f;
    return steps * zoom;
}

void HoverTracker::Update(const Camera& camera)
{
    if (!RunOptions::Container().UseHover.GetValue())
        return;
    const auto hit = Picking::Raycast(camera, Input::MousePosition());
    const Ref<IHoverable> hovered = hit ? hit->object->GetComponent<IHoverable>() : nullptr;
    const Ref<IHoverable> before = std::exchange(m_HoveredObject, hovered);
    if (before && before != hovered)
        before->OnHover(false);
    if (hovered && before != hovered)
        hovered->OnHover(true);
}

void MapCameraController::Describe(Fields<MapCameraController>& fields)
{
    fields.Optional("m_SoftCorrectionBorderWidth", &MapCameraController::m_SoftCorrectionBorderWidth);
    fields.Optional("m_SoftCorrectionForce", &MapCameraController::m_SoftCorrectionForce);
    fields.Optional("m_ZoomSpringFactor", &MapCameraController::m_ZoomSpringFactor);
    fields.Optional("m_FocusZoomSpringFactor", &MapCameraController::m_FocusZoomSpringFactor);
    fields.Optional("m_FocusPositionSpringFactor", &MapCameraController::m_FocusPositionSpringFactor);
    fields.Optional("m_VelocityDragFactor", &MapCameraController::m_VelocityDragFactor);
    fields.Required("m_HardRestrictionBounds", &MapCameraController::m_HardRestrictionBounds);
    fields.Optional("m_HoverColor", &MapCameraController::m_HoverColor);
}

Ref<MapCameraController> MapCameraController::Current()
{
    const auto root = GameManager::Instance();
    return root ? root->m_MapCamera : nullptr;
}

void MapCameraController::WhenCreated()
{
    m_CameraComponent = GetComponent<Camera>();
    m_TiltShift = GetComponent<TiltShift>();
    m_Zoom = m_FreeTargetZoom = RunOptions::Container().InitialCameraZoom.GetValue().x;
    UpdateZoom();
    UpdateCameraBounds();
    MoveTo(kStartPosition);
}

void MapCameraController::WhenShown()
{
    // The level's own, because the camera is shown before the managers are registered.
    const auto input = GameManager::Instance()->m_inputController;
    if (!input)
        return;
    input->OnTouchDown.Add(this, &MapCameraController::OnInputTouchDown);
    input->OnClick.Add(this, &MapCameraController::OnInputClick);
    input->OnBeginDrag.Add(this, &MapCameraController::OnInputBeginDrag);
    input->OnDrag.Add(this, &MapCameraController::OnInputDrag);
    input->OnEndDrag.Add(this, &MapCameraController::OnInputEndDrag);
    input->OnZoom.Add(this, &MapCameraController::OnInputZoom);
}

void MapCameraController::WhenHidden()
{
    FinishDragging();
    const auto input = GameManager::Instance()->m_inputController;
    if (!input)
        return;
    for (auto* gesture : {&input->OnTouchDown, &input->OnClick, &input->OnBeginDrag, &input->OnDrag, &input->OnEndDrag})
        gesture->RemoveAll(this);
    input->OnZoom.RemoveAll(this);
}

void MapCameraController::EachFrame()
{
    if (!GameManager::Instance()->IsInitialized())
        return;
    // A frame after the first tutorial's end, once the HUD that it had moved is drawn in its place again.
    if (m_GlideToStartView && m_StartView)
        GlideToStartView();
    const float zoomBefore = m_Zoom;
    switch (m_State)
    {
    case CameraControllerState::Free: Glide(); break;
    case CameraControllerState::Focusing: FollowFocus(); break;
    case CameraControllerState::Dragging: FollowDrag(); break;
    }
    if (m_Zoom != zoomBefore)
        ZoomChange(m_Zoom);
    if (m_FollowedView)
    {
        m_FollowedView->age += Time::DeltaTime();
        if (m_FollowedView->age > kAimSeconds)
            m_FollowedView.reset();
    }
}

bool MapCameraController::IsTapped() const
{
    const auto input = GameManager::Instance()->m_inputController;
    return input && input->IsTapping();
}

void MapCameraController::Glide()
{
    const float seconds = Time::DeltaTime();
    if (Input::Touches().size() <= 1)
        m_FreeTargetZoom = MoveTowards(m_FreeTargetZoom, Clamp(m_FreeTargetZoom, m_MinZoom, m_MaxZoom), seconds);
    // A zoom that springs back after a focus waits until a tap has landed.
    if (!IsTapped())
        SpringZoom(m_FreeTargetZoom, m_ZoomSpringFactor);

    const Vec2 wanted = m_Position + m_FreeVelocity * seconds;
    MoveTo(wanted);
    m_FreeVelocity = Lerp(m_FreeVelocity, Vec2(0), m_VelocityDragFactor * seconds);
    m_FreeVelocity *= Vec2(glm::equal(m_Position, wanted)); // An axis that hits the edge stops dead.
    if (glm::length(m_FreeVelocity) < 1)
    {
        m_FreeVelocity = {};
        return;
    }

    const Vec2 force = GetCorrectionForce();
    m_FreeVelocity += force * seconds;
    for (const int axis : {0, 1})
        if (force[axis] * m_FreeVelocity[axis] > 0)
            m_FreeVelocity[axis] = Clamp(m_FreeVelocity[axis], -MAX_FREE_VELOCITY, MAX_FREE_VELOCITY);
}

void MapCameraController::FollowFocus()
{
    // What the player is tapping stays where it is, and a tap ends a focus that it may end.
    if (m_FocusCancelable && IsTapped())
        return;
    SpringZoom(m_FocusTargetZoom, m_FocusZoomSpringFactor);
    MoveTo(Lerp(m_Position, FocusGoal(), m_FocusPositionSpringFactor * Time::DeltaTime()));
    m_FocusRemainingTime -= Time::DeltaTime();
    if (m_FocusRemainingTime > 0)
        return;
    const bool followed = m_FocusTrackingTarget != nullptr;
    FinishFocusing();
    if (followed && m_FocusCancelable)
        m_FollowedView = View{m_Position, m_Zoom};
    // Where the camera has followed a train or an airship to, it may leave a town's name under the HUD.
    if (followed)
        BringNamesOutFromUnderTheHud();
}

Vec2 MapCameraController::FocusGoal() const
{
    return m_FocusTargetPositionOffset + (m_FocusTrackingTarget ? Vec2(m_FocusTrackingTarget->Position()) : Vec2(0));
}

bool MapCameraController::IsGliding() const
{
    // Within a few pixels of its place and its zoom, the view shows what it was sent to. Put away for a town, it
    // carries nothing that the player sees.
    constexpr float kAtRestPixels = 4, kAtRestZoom = 0.01f;
    return m_State == CameraControllerState::Focusing && GetSceneObject().IsActiveInHierarchy() &&
           (glm::distance(m_Position, FocusGoal()) * m_CameraComponent->PixelsPerUnit() > kAtRestPixels ||
            std::abs(m_Zoom - m_FocusTargetZoom) > kAtRestZoom * m_FocusTargetZoom);
}

Vec2 MapCameraController::WhereAtRest(Vec2 point) const
{
    if (!IsGliding() || m_Zoom <= 0)
        return point;
    // Within the centres allowed at that zoom, the minimum first as in MoveTo.
    const Vec2 half = Vec2(m_CameraComponent->Aspect(), 1) * m_FocusTargetZoom * BASE_CAMERA_ORTHO_SIZE;
    const Vec2 goal = FocusGoal();
    const Rect& map = m_HardRestrictionBounds;
    const Vec2 rest{Clamp(goal.x, map.x + half.x, map.XMax() - half.x),
                    Clamp(goal.y, map.y + half.y, map.YMax() - half.y)};
    return rest + (point - m_Position) * (m_FocusTargetZoom / m_Zoom);
}

void MapCameraController::BringNamesOutFromUnderTheHud()
{
    const Ref<GameManager> game = GameManager::Instance();
    if (!game || !game->m_cityMapContainer)
        return;
    const std::vector<Rect> pieces = HudPieces();
    std::vector<Rect> covered;
    for (const Ref<CityMapSprite>& city : game->m_cityMapContainer->GetComponentsInChildren<CityMapSprite>())
        if (const std::optional<Bounds> plate = city->NamePlateBounds())
        {
            const Vec2 first(m_CameraComponent->WorldToScreen(plate->min));
            const Vec2 second(m_CameraComponent->WorldToScreen(plate->max));
            const Rect name = Rect::FromCorners(glm::min(first, second), glm::max(first, second));
            if (std::ranges::any_of(pieces, [&](const Rect& piece) { return piece.Overlaps(name); }))
                covered.push_back(name);
        }
    if (covered.empty())
        return;
    const Vec2 screen = m_CameraComponent->PixelRect().Size();
    if (const std::optional<StepAside> step = BestStepAside(covered, pieces, screen, {}, LookShifts(screen.y));
        step && step->shift != Vec2{})
        StartFocusing(m_Position - step->shift / m_CameraComponent->PixelsPerUnit());
}

void MapCameraController::FollowDrag()
{
    SpringZoom(m_FreeTargetZoom, m_ZoomSpringFactor);
    // One unit of slack keeps a resting finger from shaking the map.
    MoveTo(MoveTowards(m_DragTargetPosition, m_Position, 1));
}

void MapCameraController::SpringZoom(float goal, float factor)
{
    if (std::abs(goal - m_Zoom) <= 0.001f)
        return;
    m_Zoom = Lerp(m_Zoom, goal, factor * Time::DeltaTime());
    UpdateZoom();
}

void MapCameraController::UpdateZoom()
{
    m_CameraComponent->SetOrthographicSize(m_Zoom * BASE_CAMERA_ORTHO_SIZE);
    UpdateRestrictionBounds();
}

void MapCameraController::MoveTo(Vec2 position)
{
    // The minimum is tested first, which decides when the view is wider than the map.
    m_Position = {Clamp(position.x, m_CameraPositionMinX, m_CameraPositionMaxX),
                  Clamp(position.y, m_CameraPositionMinY, m_CameraPositionMaxY)};
    GetSceneObject().SetLocalPosition({GetPixelPerfectPosition(m_Position, m_Zoom), CAMERA_Z_OFFSET});
}

void MapCameraController::UpdateRestrictionBounds()
{
    const float halfHeight = m_Zoom * BASE_CAMERA_ORTHO_SIZE;
    const float halfWidth = halfHeight * m_CameraComponent->Aspect();
    m_CameraPositionMinX = m_HardRestrictionBounds.x + halfWidth;
    m_CameraPositionMaxX = m_HardRestrictionBounds.XMax() - halfWidth;
    m_CameraPositionMinY = m_HardRestrictionBounds.y + halfHeight;
    m_CameraPositionMaxY = m_HardRestrictionBounds.YMax() - halfHeight;
}

Vec2 MapCameraController::GetCorrectionForce() const
{
    const float border = m_SoftCorrectionBorderWidth;
    const Vec2 soft{Clamp(m_Position.x, m_CameraPositionMinX + border, m_CameraPositionMaxX - border),
                    Clamp(m_Position.y, m_CameraPositionMinY + border, m_CameraPositionMaxY - border)};
    return (soft - m_Position) / border * m_SoftCorrectionForce;
}

Vec3 MapCameraController::GetClosestPixelPerfectPosition(Vec3 point) const
{
    const Vec2 centre = GetSceneObject().Position();
    return {centre + GetPixelPerfectPosition(Vec2(point) - centre, m_Zoom), point.z};
}

void MapCameraController::SetHardRestrictionBounds(const Rect& bounds)
{
    m_HardRestrictionBounds = bounds;
    UpdateCameraBounds();
}

void MapCameraController::UpdateCameraBounds()
{
    const Vec2 size = m_HardRestrictionBounds.Size();
    float fitting =
        (size.x - 2 * m_SoftCorrectionBorderWidth) * 0.5f / m_CameraComponent->Aspect() / BASE_CAMERA_ORTHO_SIZE;
    if (size.x < kSmallMapSize || size.y < kSmallMapSize)
        fitting = std::min(fitting, SMALL_MAP_MAX_ZOOM);

    const Vec2 range = RunOptions::Container().TerrainCameraZoomBounds.GetValue();
    m_MaxZoom = std::min(fitting, range.y);
    m_MinZoom = std::min(range.x, m_MaxZoom);
    m_CameraComponent->SetFarthestSize(m_MaxZoom * BASE_CAMERA_ORTHO_SIZE);
    UpdateRestrictionBounds();
}

void MapCameraController::HardUpdateCameraPosition(Vec2 position)
{
    MoveTo(position);
}

void MapCameraController::ShowAtStart(const Rect& area)
{
    m_StartView = area;
    GameManager::Instance()->Started.Add(this, &MapCameraController::ShowStartView);
}

void MapCameraController::ShowStartView()
{
    // Until the first tutorial is done, it frames the map itself, and hands the first view over at its end.
    if (const auto tutorials = TutorialManager::Instance();
        m_StartView && tutorials && tutorials->TutorialsEnabled() && !tutorials->IsFirstTutorialCompleted())
    {
        tutorials->TutorialCompleted.Add(this, [this](const Ref<Tutorial>& tutorial) {
            if (tutorial->Id() != TutorialBuilder::FIRST_TUTORIAL_ID)
                return;
            TutorialManager::Instance()->TutorialCompleted.RemoveAll(this);
            m_GlideToStartView = true;
        });
        return;
    }
    const float zoomBefore = m_Zoom;
    if (m_StartView)
        FitStartView(*m_StartView);
    m_StartView.reset();
    if (m_Zoom != zoomBefore)
        ZoomChange(m_Zoom);
}

void MapCameraController::GlideToStartView()
{
    m_GlideToStartView = false;
    const Vec2 from = m_Position;
    const float zoom = m_Zoom;
    FitStartView(*std::exchange(m_StartView, std::nullopt));
    const Vec2 goal = m_Position;
    const float goalZoom = m_Zoom;
    m_Zoom = zoom;
    UpdateZoom();
    MoveTo(from);
    StartFocusing(nullptr, goal, goalZoom, kPointFocusSeconds, false, true);
}

void MapCameraController::FitStartView(const Rect& area)
{
    const Vec2 screen = m_CameraComponent->PixelRect().Size();
    if (area.width <= 0 || area.height <= 0 || screen.y <= 0)
        return;
    // A shield stands over its object, and keeps its size on the screen.
    const Vec2 shield = MapLook::ShieldSizeOnScreen(screen.y);
    const auto withoutShields = [&](const Rect& free) {
        return Rect{free.x + shield.x / 2, free.y, free.width - shield.x, free.height - shield.y};
    };
    // How many pixels a unit of the area may take there.
    const auto pixelsPerUnitIn = [&](const Rect& free) {
        const Rect inner = withoutShields(free);
        return std::min(inner.width / area.width, inner.height / area.height);
    };
    const auto pixelsPerUnitAt = [&](float zoom) { return screen.y / (2 * BASE_CAMERA_ORTHO_SIZE * zoom); };
    const float nearest = pixelsPerUnitAt(std::max(m_FreeTargetZoom, m_MinZoom)), farthest = pixelsPerUnitAt(m_MaxZoom);
    // The free part that shows the area nearest, up to the zoom that the player would have; where even the farthest
    // zoom cannot show it whole, the one that it overflows least.
    const auto score = [&](const Rect& free) {
        const float fitting = pixelsPerUnitIn(free);
        if (fitting >= farthest)
            return std::min(fitting, nearest);
        const Rect inner = withoutShields(free);
        return -std::max(0.0f, area.width * farthest - inner.width) -
               std::max(0.0f, area.height * farthest - inner.height);
    };
    const std::vector<Rect> pieces = HudPieces();
    const Rect hudless = BestFreeArea(screen, pieces, score);
    const Rect free = withoutShields(hudless);
    if (free.width <= 0 || free.height <= 0)
        return;
    const float fitting = screen.y / (2 * BASE_CAMERA_ORTHO_SIZE * std::max(pixelsPerUnitIn(hudless), 1e-3f));
    const float fitted = Clamp(std::max(fitting, m_FreeTargetZoom), m_MinZoom, m_MaxZoom);
    const auto lookFrom = [&](float zoom) {
        m_FreeTargetZoom = m_Zoom = zoom;
        UpdateZoom();
        // The area's middle goes to the middle of the free part.
        MoveTo(area.Center() - (free.Center() - screen / 2.0f) / pixelsPerUnitAt(m_Zoom));
    };
    // A free rectangle is narrower than the free part of the screen, which reaches round the HUD's pieces, and the
    // view shows more of the map than the area. So the view may step aside to take the area's shields off the HUD and
    // leave none of the others under it. Where no step does both, it zooms a little and looks again, the zoom nearest
    // the fitted one first, though never so near that the area would not show whole.
    const float closest = Clamp(fitting, m_MinZoom, m_MaxZoom);
    std::vector<float> zooms{fitted};
    for (float away = kStartZoomStep; fitted + away <= m_MaxZoom || fitted - away >= closest; away += kStartZoomStep)
        for (const float zoom : {fitted + away, fitted - away})
            if (zoom >= closest && zoom <= m_MaxZoom)
                zooms.push_back(zoom);
    const Rect reach{-kStepAsideReach - shield.x, -kStepAsideReach - shield.y,
                     screen.x + 2 * (kStepAsideReach + shield.x), screen.y + 2 * (kStepAsideReach + shield.y)};
    const auto isNear = [&](const MapShield& each) {
        return reach.Overlaps(ShieldOnScreen(each, *m_CameraComponent, shield));
    };
    // The shields and balloons round the area, the nearest to it first.
    const auto others = [&] {
        const Rect shown = Between(Vec2(m_CameraComponent->WorldToScreen(Vec3(area.Min(), 0))),
                                   Vec2(m_CameraComponent->WorldToScreen(Vec3(area.Max(), 0))));
        std::vector<std::pair<float, Rect>> signs;
        const auto add = [&](const Rect& sign) {
            const Vec2 centre = sign.Center();
            signs.emplace_back(glm::distance(centre, glm::clamp(centre, shown.Min(), shown.Max())), sign);
        };
        for (const Rect& each : ShieldsShown(*m_CameraComponent, shield, isNear))
            add(each);
        for (const Bounds& balloon : BalloonsShown())
            if (const Rect sign = Between(Vec2(m_CameraComponent->WorldToScreen(balloon.min)),
                                          Vec2(m_CameraComponent->WorldToScreen(balloon.max)));
                reach.Overlaps(sign))
                add(sign);
        return NearestFirst(std::move(signs));
    };
    // The view that leaves the least of them under the HUD, and of equals the one found first.
    std::optional<std::pair<float, StepAside>> best;
    for (const float zoom : zooms)
    {
        lookFrom(zoom);
        if (const std::optional<StepAside> step =
                BestStepAside(ShieldsOver(area, *m_CameraComponent, shield), pieces, screen, others(),
                              ShiftsInReach(kStepAsideReach, kStepAsideStep));
            step && (!best || step->covered < best->second.covered))
            best.emplace(zoom, *step);
        if (best && best->second.covered == 0)
            break;
    }
    lookFrom(best ? best->first : fitted);
    if (best)
        MoveTo(m_Position - best->second.shift / pixelsPerUnitAt(m_Zoom));
}

void MapCameraController::ZoomTo(float zoom)
{
    if (m_State != CameraControllerState::Focusing)
        m_FreeTargetZoom = Clamp(zoom, m_MinZoom, m_MaxZoom);
}

void MapCameraController::StartFocusing(Vec2 position)
{
    StartFocusing(nullptr, ClearOfHud(position), m_FreeTargetZoom, kPointFocusSeconds, false, true);
}

Vec2 MapCameraController::ClearOfHud(Vec2 place) const
{
    const Vec2 screen = m_CameraComponent->PixelRect().Size();
    if (screen.y <= 0)
        return place;
    const float pixelsPerUnit = screen.y / (2 * BASE_CAMERA_ORTHO_SIZE * m_FreeTargetZoom);
    // By the map's edge the camera stops short of the place, and can step aside only inwards.
    const Vec2 half = Vec2(m_CameraComponent->Aspect(), 1) * m_FreeTargetZoom * BASE_CAMERA_ORTHO_SIZE;
    const auto standing = [&](Vec2 goal) {
        return Vec2{Clamp(goal.x, m_HardRestrictionBounds.x + half.x, m_HardRestrictionBounds.XMax() - half.x),
                    Clamp(goal.y, m_HardRestrictionBounds.y + half.y, m_HardRestrictionBounds.YMax() - half.y)};
    };
    const Vec2 centre = standing(place);
    const Vec2 size = MapLook::ShieldSizeOnScreen(screen.y), middle = screen / 2.0f;
    const auto onScreen = [&](Vec2 point) { return middle + (point - centre) * pixelsPerUnit; };
    const auto signAt = [&](Vec2 foot) { return Rect{foot.x - size.x / 2, foot.y, size.x, size.y}; };
    // The mark that shows the place and the shields of what stands there, as they will be with the place in the
    // middle, or as near it as the camera goes; the balloon over it goes in `balloons`.
    std::vector<Rect> signs{signAt(onScreen(place))};
    // The others round it, which a step aside keeps off the HUD and whole on the screen too where it can: the towns'
    // names first, then the other shields and zones' balloons, the nearest to the place first. Only the few nearest
    // count, within a screen's height, lest the place be taken far from the middle for those farther off.
    const float nearby = screen.y;
    std::vector<std::pair<float, Rect>> round;
    for (const Ref<MapShield>& shield : Scenes::FindAll<MapShield>())
        if (const Vec2 anchor(shield->GetSceneObject().Position());
            glm::distance(anchor, place) * pixelsPerUnit <= size.y)
            signs.push_back(signAt(onScreen(anchor)));
        else if (glm::distance(anchor, place) * pixelsPerUnit <= nearby)
            round.emplace_back(glm::distance(anchor, place), signAt(onScreen(anchor)));
    std::vector<Rect> balloons;
    for (const Bounds& balloon : BalloonsShown())
    {
        const Rect sign = Between(onScreen(Vec2(balloon.min)), onScreen(Vec2(balloon.max)));
        const float away = glm::distance(glm::clamp(place, Vec2(balloon.min), Vec2(balloon.max)), place);
        if (away * pixelsPerUnit <= size.y)
            balloons.push_back(sign);
        else if (away * pixelsPerUnit <= nearby)
            round.emplace_back(glm::distance(Vec2(balloon.Center()), place), sign);
    }
    // The arrows that a guide has pinned by the place, such as the one under a zone's balloon, which the player
    // follows: with them under the HUD nothing on the screen would lead him on.
    std::vector<Rect> arrows;
    for (const Ref<GuidePointer>& pointer : Scenes::FindAll<GuidePointer>())
        if (const Ref<UIWorldAnchor> pin = pointer->GetComponent<UIWorldAnchor>(); pin && !pin->WorldAnchor)
            if (const Vec2 tip(pin->WorldOffset); glm::distance(tip, place) * pixelsPerUnit <= nearby)
            {
                const SceneObject& arrow = pointer->GetSceneObject();
                const std::array<Vec2, 4> outline = ArrowOutline(onScreen(tip) + pin->ScreenOffset, arrow.Rotation(),
                                                                 kArrowSize * CameraViews().PixelsPerLocalUnit(arrow));
                Rect drawn = Between(outline[0], outline[2]);
                for (const Vec2 corner : outline)
                    drawn = Between(glm::min(drawn.Min(), corner), glm::max(drawn.Max(), corner));
                arrows.push_back(drawn);
            }
    // The names that the view shows with the place in the middle, and those that a step may bring in.
    std::vector<Other> names, others;
    const Rect view{0, 0, screen.x, screen.y};
    if (const Ref<GameManager> game = GameManager::Instance(); game && game->m_cityMapContainer)
        for (const Ref<CityMapSprite>& city : game->m_cityMapContainer->GetComponentsInChildren<CityMapSprite>())
            if (const std::optional<Bounds> plate = city->NamePlateBounds())
            {
                const Rect name = Rect::FromCorners(onScreen(Vec2(plate->min)), onScreen(Vec2(plate->max)));
                others.push_back({name, kNameWeight, kNameWeight});
                if (view.Overlaps(name))
                    names.push_back({name});
            }
    std::vector<Other> nearest = NearestFirst(std::move(round), true);
    nearest.resize(std::min(nearest.size(), kLookSigns));
    std::ranges::move(nearest, std::back_inserter(others));
    std::vector<Vec2> shifts;
    std::ranges::copy_if(LookShifts(screen.y), std::back_inserter(shifts), [&](Vec2 shift) {
        const Vec2 goal = centre - shift / pixelsPerUnit;
        return glm::all(glm::lessThan(glm::abs(standing(goal) - goal), Vec2(0.5f)));
    });
    const std::vector<Rect> pieces = HudPieces();
    // Whole and clear of the HUD: what the place shows, with the arrows and the balloon; where no step clears them
    // all, as on a small screen, the arrows before the balloon.
    const std::vector<Rect> faded = HudPieces(FadedList::AsDrawn);
    std::vector<Rect> shown;
    std::optional<StepAside> step;
    for (const auto& [withArrows, withBalloons] : {std::pair(true, true), {true, false}, {false, false}})
    {
        const std::size_t tried = std::exchange(shown, signs).size();
        if (withArrows)
            std::ranges::copy(arrows, std::back_inserter(shown));
        if (withBalloons)
            std::ranges::copy(balloons, std::back_inserter(shown));
        if (shown.size() != tried && (step = BestStepAside(shown, pieces, screen, others, shifts, faded)))
            break;
    }
    // Where every step leaves a name under a piece that does not make way for it, the fewest of the names that the
    // view shows at first, as the running contracts' lines make way for those that come in.
    if (step && step->covered >= 2 * kNameWeight)
        step = BestStepAside(shown, pieces, screen, std::move(names), shifts);
    return step ? centre - step->shift / pixelsPerUnit : centre;
}

void MapCameraController::StartFocusing(Ref<SceneObject> target, Vec2 offset, float zoom, float duration, bool blur,
                                        bool cancelable)
{
    m_State = CameraControllerState::Focusing;
    if (target)
        m_FollowedView.reset();
    m_FocusTrackingTarget = target;
    m_FocusTargetPositionOffset = offset;
    m_FocusTargetZoom = zoom;
    m_FocusRemainingTime = duration;
    m_FocusCancelable = cancelable;
    if (m_TiltShift)
        m_TiltShift->SetEnabled(blur);
}

void MapCameraController::FinishFocusing()
{
    if (m_State != CameraControllerState::Focusing)
        return;
    m_State = CameraControllerState::Free;
    m_FreeVelocity = {};
    if (m_TiltShift)
        m_TiltShift->SetEnabled(false);
}

void MapCameraController::FinishDragging()
{
    if (m_State != CameraControllerState::Dragging)
        return;
    m_State = CameraControllerState::Free;
    m_FreeVelocity = m_DragVelocity;
}

void MapCameraController::OnInputTouchDown()
{
    m_FreeVelocity = {};
    // A touch just after a follow has run out was aimed at the followed view, which comes back for it; the zoom
    // goes back to the player's once the tap has landed.
    if (const std::optional<View> view = std::exchange(m_FollowedView, std::nullopt))
    {
        FinishFocusing();
        m_Zoom = view->zoom;
        UpdateZoom();
        MoveTo(view->position);
        ZoomChange(m_Zoom);
    }
}

void MapCameraController::OnInputClick()
{
    if (m_FocusCancelable)
        FinishFocusing();
    if (const auto grid = GameGrid::Current())
        grid->OnClick();
}

void MapCameraController::OnInputBeginDrag()
{
    if (m_FocusCancelable)
        FinishFocusing();
    StartDragging();
}

void MapCameraController::StartDragging()
{
    if (m_State != CameraControllerState::Free)
        return;
    m_State = CameraControllerState::Dragging;
    m_DragTargetPosition = m_Position;
    m_DragVelocity = {};
}

void MapCameraController::OnInputDrag(Vec2 delta)
{
    if (m_State != CameraControllerState::Dragging)
        return;
    const Vec2 step = delta / m_CameraComponent->PixelsPerUnit();
    m_DragVelocity = step / Time::DeltaTime();
    m_DragTargetPosition += step;
}

void MapCameraController::OnInputZoom(float delta)
{
    if (m_State != CameraControllerState::Focusing)
        m_FreeTargetZoom = Clamp(m_FreeTargetZoom + delta, MinSpringZoom(), MaxSpringZoom());
}
