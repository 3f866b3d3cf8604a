#include "game/presentation/camera/MapCameraController.h"

#include "base/Maths.h"
#include "engine/input/Input.h"
#include "engine/picking/Picking.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/common/IHoverable.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/HudFrame.h"
#include "game/presentation/camera/HudStepAside.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/camera/TiltShift.h"
#include "game/presentation/map/MapLook.h"
#include "game/tutorial/engine/Tutorial.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/world/grid/GameGrid.h"

#include <cmath>

REGISTER_CLASS(MapCameraController);

namespace
{
constexpr Vec2 kStartPosition{520, -1000};
constexpr float kSmallMapSize = 3000;
constexpr float kPointFocusSeconds = 5;
/// How long after a follow has run out a touch is taken as aimed at the followed view: about a player's reaction.
constexpr float kAimSeconds = 0.5f;
/// How far back a tap that ends a focus may have been aimed: the pointer's way to a target that the view carried off,
/// for a player who looks for the next mine or town as the window that started a train goes.
constexpr float kLookBackSeconds = 3;
/// How long a pointer stands still before it sets off for what the player aims at.
constexpr float kRestSeconds = 0.15f;
/// How long a step aside glides: by then it has come within a pixel of its place, and the view is the player's again,
/// to zoom as well as to drag.
constexpr float kStepAsideSeconds = 1.5f;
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
    // Back from a town, the view that the player left may show signs under the map's HUD, which the town's HUD did not
    // cover.
    if (GameManager::Instance()->IsInitialized())
        StartRoutine(StepAsideOnceTheHudRests(false), "StepAsideOnceTheHudRests");
}

Routine MapCameraController::StepAsideOnceTheHudRests(bool afterTheWindows)
{
    // The HUD that windows put away comes back with the map once the last of them has gone.
    if (afterTheWindows)
        co_await WaitUntil([] {
            const Ref<WindowsManager> windows = WindowsManager::Instance();
            return !windows || !windows->IsAnyWindowExistsOrEqueued();
        });
    // The HUD slides back in with the map, from the frame after: the view steps aside from its pieces where they come
    // to rest.
    co_await WaitUntilTheHudRests();
    if (m_State == CameraControllerState::Free)
        StepAside(m_Position, HudStepAside::Keep::InSight);
}

void MapCameraController::StepAsideForNewSigns()
{
    StartRoutine(StepAsideOnceTheHudRests(true), "StepAsideOnceTheHudRests");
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
    // The pictures of what a zoom out will show are readied as it begins. Readied for the farthest zoom at every
    // zoom, a large page that the view only passes by was held decoded beside every page that it draws.
    const float heading = m_State == CameraControllerState::Focusing ? m_FocusTargetZoom : m_FreeTargetZoom;
    m_CameraComponent->SetFarthestSize(std::max(m_Zoom, heading) * BASE_CAMERA_ORTHO_SIZE);
    if (m_FollowedView)
    {
        m_FollowedView->age += Time::DeltaTime();
        if (m_FollowedView->age > kAimSeconds)
            m_FollowedView.reset();
    }
    for (View& view : m_RecentViews)
        view.age += Time::DeltaTime();
    std::erase_if(m_RecentViews, [](const View& view) { return view.age > kLookBackSeconds; });
    if (m_State == CameraControllerState::Focusing && m_FocusCancelable)
        m_RecentViews.push_back({m_Position, m_Zoom, 0, Input::MousePosition()});
    else
        m_RecentViews.clear();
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
    const Vec2 place = FocusGoal();
    FinishFocusing();
    if (followed && m_FocusCancelable)
        m_FollowedView = View{m_Position, m_Zoom};
    // The follow keeps a train or an airship in the middle, and may leave a town's name or the signs round it under the
    // HUD; once the zoom has come back to the player's, they may lie there. The player has watched them: a step aside
    // that takes one off the screen hides it as much as the HUD would.
    if (followed)
        StepAside(place, HudStepAside::Keep::InSightOfPlace);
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

void MapCameraController::StepAside(Vec2 place, HudStepAside::Keep keep)
{
    const Vec2 goal =
        HudStepAside::ClearOfHud(*m_CameraComponent, m_FreeTargetZoom, m_HardRestrictionBounds, place, keep);
    if (glm::distance(goal, place) * m_CameraComponent->PixelsPerUnit() >= 1)
        StartFocusing(nullptr, goal, m_FreeTargetZoom, kStepAsideSeconds, false, true);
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
    // Until the map's opening lesson is done, it frames the map itself, and hands the first view over at its end.
    const auto tutorials = TutorialManager::Instance();
    if (const std::optional<int> lesson = TutorialManager::OpeningTutorial();
        m_StartView && lesson && tutorials && tutorials->TutorialsEnabled() && !tutorials->IsTutorialCompleted(*lesson))
    {
        tutorials->TutorialCompleted.Add(this, [this, lesson = *lesson](const Ref<Tutorial>& tutorial) {
            if (tutorial->Id() != lesson)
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
    const std::optional<HudStepAside::StartView> best = HudStepAside::ClearStartView(
        *m_CameraComponent, area, fitted, Clamp(fitting, m_MinZoom, m_MaxZoom), m_MaxZoom, pieces, lookFrom);
    lookFrom(best ? best->zoom : fitted);
    if (best)
        MoveTo(m_Position - best->shift / pixelsPerUnitAt(m_Zoom));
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
    return HudStepAside::ClearOfHud(*m_CameraComponent, m_FreeTargetZoom, m_HardRestrictionBounds, place);
}

void MapCameraController::StartFocusing(Ref<SceneObject> target, Vec2 offset, float zoom, float duration, bool blur,
                                        bool cancelable)
{
    // What the player saw as it began, such as the map beside the window that started a train.
    m_RecentViews.assign(1, View{m_Position, m_Zoom, 0, Input::MousePosition()});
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
        Show(*view);
        ZoomChange(m_Zoom);
    }
}

void MapCameraController::OnInputClick()
{
    if (m_FocusCancelable && m_State == CameraControllerState::Focusing)
    {
        FinishFocusing();
        ShowTheViewAimedAt();
    }
    if (const auto grid = GameGrid::Current())
        grid->OnClick();
}

void MapCameraController::Show(const View& view)
{
    m_Zoom = view.zoom;
    UpdateZoom();
    MoveTo(view.position);
}

void MapCameraController::ShowTheViewAimedAt()
{
    const auto aimed = [this] { return Picking::Raycast(*m_CameraComponent, Input::MousePosition()).has_value(); };
    const View now{m_Position, m_Zoom};
    const float zoom = m_Zoom;
    if (aimed())
        return;
    // The pointer set off for its place where it last stood still, or as far back as the views go.
    const Vec2 pointer = Input::MousePosition();
    std::ptrdiff_t setOff = std::ssize(m_RecentViews) - 1;
    while (setOff >= 0 && m_RecentViews[setOff].pointer == pointer)
        --setOff;
    if (setOff < 0)
        return;
    for (;;)
    {
        std::ptrdiff_t still = setOff;
        while (still > 0 && m_RecentViews[still - 1].pointer == m_RecentViews[setOff].pointer)
            --still;
        if (m_RecentViews[still].age - m_RecentViews[setOff].age >= kRestSeconds)
            break;
        if (still == 0)
        {
            setOff = 0;
            break;
        }
        setOff = still - 1;
    }
    for (auto view = m_RecentViews.begin() + setOff; view != m_RecentViews.end(); ++view)
    {
        Show(*view);
        if (aimed())
        {
            if (m_Zoom != zoom)
                ZoomChange(m_Zoom);
            return;
        }
    }
    Show(now);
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
