#include "base/Ranges.h"
#include "engine/Frame.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "game/city/CityScreenManager.h"
#include "game/core/GameManager.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/hud/FreeSpot.h"
#include "game/hud/HudFrame.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/map/objects/MapShield.h"

namespace
{
// In seconds.
constexpr float TWEEN_TIME = 0.25f;
constexpr float kSecondsPerScreen = 1;
constexpr float kShortestSlide = 0.1f;

/// How far round what a guide marks no piece of the HUD may reach, in pixels.
constexpr float kMarkMargin = 12;
/// The steps, in pixels, in which the view tries to bring a guide's marks out from under the HUD.
constexpr int kMarkShiftStep = 4;
/// The steps in which the view shows more of a town to bring a guide's marks out from under the HUD.
constexpr float kZoomStep = 0.05f;

/// The shifts within the reach on each axis, in whole steps, the shortest first.
std::vector<Vec2> ShiftsInReach(Vec2 reach)
{
    const int wide = static_cast<int>(reach.x) / kMarkShiftStep, high = static_cast<int>(reach.y) / kMarkShiftStep;
    return FreeSpot::ShiftsInReach(Vec2(wide * kMarkShiftStep, high * kMarkShiftStep), Vec2(kMarkShiftStep));
}

/// A swipe goes through once the trailing edge is within this share of the view's width from its centre.
constexpr float kSwipeMark = 1.0f / 6;

CityCameraController& CityCamera()
{
    return *GameManager::Instance()->m_CityCamera;
}
} // namespace

Rect CityScreen::Picture() const
{
    return CityBacground->WorldBounds().ToRect();
}

float CityScreen::SideGap() const
{
    const Rect view = CityCamera().CameraDisplayRect(), picture = Picture();
    const float onTheRight = view.XMax() - picture.XMax();
    return onTheRight > 0 ? onTheRight : std::min(0.0f, view.x - picture.x);
}

void CityScreen::SetIsCurrentScreen(bool current)
{
    if (std::exchange(m_isCurrentScreen, current) == current)
        return;
    SetMotion(current ? Motion::Ready : Motion::Locked);
    if (current)
        CityCamera().ZoomChange.Add(this, &CityScreen::OnZoomChange);
    else
        CityCamera().ZoomChange.RemoveAll(this);
}

void CityScreen::SetMotion(Motion motion)
{
    m_motion = motion;
    m_cityInputBlocker->SetActive(motion != Motion::Ready);
    InputController& input = *InputController::Instance();
    input.OnBeginDrag.RemoveAll(this);
    input.OnDrag.RemoveAll(this);
    input.OnEndDrag.RemoveAll(this);
    if (motion == Motion::Ready)
        input.OnBeginDrag.Add(this, &CityScreen::OnBeginDrag);
    else if (motion == Motion::Dragged)
    {
        input.OnDrag.Add(this, &CityScreen::OnDrag);
        input.OnEndDrag.Add(this, &CityScreen::OnEndDrag);
    }
}

void CityScreen::ClampCameraPosition()
{
    const Rect view = CityCamera().CameraDisplayRect(), picture = Picture();
    const float shift = view.y < picture.y ? view.y - picture.y : std::max(0.0f, view.YMax() - picture.YMax());
    GetSceneObject().SetLocalY(GetSceneObject().LocalPosition().y + shift);
}

void CityScreen::OnZoomChange()
{
    ClampCameraPosition();
    // A picture that cannot fill the view stays in the middle, where it would otherwise jump from side to side.
    const bool canCover = Picture().width >= CityCamera().CameraDisplayRect().width;
    GetSceneObject().SetLocalX(canCover ? GetSceneObject().LocalPosition().x + SideGap() : 0);
}

void CityScreen::OnBeginDrag()
{
    SetMotion(Motion::Dragged);
    m_startDragPos = GetSceneObject().LocalPosition();
}

void CityScreen::OnDrag(Vec2 delta)
{
    SceneObject& screen = GetSceneObject();
    screen.SetLocalXY(Vec2(screen.LocalPosition()) - delta / CityCamera().GetCamera().PixelsPerUnit());
    ClampCameraPosition();
}

void CityScreen::OnEndDrag()
{
    const Ref<CityScreenManager> cities = CityScreenManager::Instance();
    if (!cities->CityScreenPrev() || !cities->CityScreenNext())
        return Settle();

    const Rect view = CityCamera().CameraDisplayRect(), picture = Picture();
    const float x = GetSceneObject().LocalPosition().x;
    const float centred = x - (picture.Center().x - view.Center().x);
    const float dragged = (x - m_startDragPos.x) / CITY_SCREEN_WIDTH;
    const float mark = view.width * kSwipeMark;
    if (picture.XMax() < view.Center().x + mark)
        SlideTo(centred - CITY_SCREEN_WIDTH, (1 + dragged) * kSecondsPerScreen,
                [cities] { cities->ShiftToNextScreen(); });
    else if (picture.x > view.Center().x - mark)
        SlideTo(centred + CITY_SCREEN_WIDTH, (1 - dragged) * kSecondsPerScreen,
                [cities] { cities->ShiftToPrevScreen(); });
    else
        Settle();
}

void CityScreen::Settle()
{
    const float gap = SideGap();
    if (gap == 0)
        return SetMotion(Motion::Ready);
    const bool isWider = Picture().width > CityCamera().CameraDisplayRect().width;
    SlideTo(isWider ? GetSceneObject().LocalPosition().x + gap : 0, TWEEN_TIME, {});
}

void CityScreen::BringClearOfTheHud(const std::vector<Ref<SceneObject>>& marks)
{
    CityCameraController& view = CityCamera();
    const Camera& camera = view.GetCamera();
    // Where the player taps: the tap area of a pin, or the point of a mark.
    const auto onScreen = [&] {
        std::vector<Rect> shown;
        for (const Ref<SceneObject>& mark : marks)
            if (mark && mark->IsActiveInHierarchy())
            {
                const Ref<BoxCollider> area = mark->GetComponentInChildren<BoxCollider>();
                const Bounds bounds = area ? area->WorldBounds() : Bounds{mark->Position(), mark->Position()};
                const Rect rect = camera.WorldToScreen(bounds);
                shown.push_back({rect.x - kMarkMargin, rect.y - kMarkMargin, rect.width + 2 * kMarkMargin,
                                 rect.height + 2 * kMarkMargin});
            }
        return shown;
    };
    if (!m_isCurrentScreen || onScreen().empty())
        return;
    const std::vector<Rect> pieces = HudPieces();
    const Rect screen{0, 0, camera.PixelRect().width, camera.PixelRect().height};
    const auto isClearBy = [&](const std::vector<Rect>& shown, Vec2 pixels) {
        return std::ranges::all_of(
            shown, [&](const Rect& mark) { return FreeSpot::IsClear(FreeSpot::Moved(mark, pixels), pieces, screen); });
    };
    const float zoom = view.Zoom();
    const Vec3 place = GetSceneObject().LocalPosition();
    for (float wider = zoom; wider <= view.MaxZoom() + kZoomStep / 2; wider += kZoomStep)
    {
        view.ZoomNow(wider);
        const std::vector<Rect> shown = onScreen();
        const float pixelsPerUnit = camera.PixelsPerUnit();
        // As far as a drag takes it: a picture larger than the view keeps filling it, a smaller one stays within it.
        const Rect sight = view.CameraDisplayRect(), picture = Picture();
        const Vec2 a = sight.Min() - picture.Min(), b = sight.Max() - picture.Max();
        const Vec2 low = glm::min(a, b) * pixelsPerUnit, high = glm::max(a, b) * pixelsPerUnit;
        const auto reaches = [&](Vec2 shift) {
            return glm::all(glm::greaterThanEqual(shift, low)) && glm::all(glm::lessThanEqual(shift, high));
        };
        if (const std::optional<Vec2> shift = FreeSpot::FirstFree(
                ShiftsInReach(glm::max(-low, high)), [&](Vec2 by) { return reaches(by) && isClearBy(shown, by); }))
            return GetSceneObject().SetLocalXY(Vec2(GetSceneObject().LocalPosition()) + *shift / pixelsPerUnit);
    }
    view.ZoomNow(zoom);
    GetSceneObject().SetLocalPosition(place);
}

std::pair<Vec2, Vec2> CityScreen::DragReach() const
{
    const Rect sight = CityCamera().CameraDisplayRect(), picture = Picture();
    const Vec2 low = sight.Max() - picture.Max(), high = sight.Min() - picture.Min();
    const Vec2 fills = glm::step(low, Vec2(0)) * glm::step(Vec2(0), high);
    const float pixelsPerUnit = CityCamera().GetCamera().PixelsPerUnit();
    return {low * fills * pixelsPerUnit, high * fills * pixelsPerUnit};
}

void CityScreen::StepAsideOnceTheHudRests()
{
    StopRoutine("StepAsideWhenTheHudRests");
    StartRoutine(StepAsideWhenTheHudRests(), "StepAsideWhenTheHudRests");
}

Routine CityScreen::StepAsideWhenTheHudRests()
{
    // The town's HUD takes the place of the map's from the next frame on: the town steps aside from its pieces where
    // they come to rest.
    co_await WaitUntilTheHudRests();
    StepAsideForWaitingRewards();
}

void CityScreen::StepAsideForWaitingRewards()
{
    if (!m_isCurrentScreen || m_motion != Motion::Ready)
        return;
    const Camera& camera = CityCamera().GetCamera();
    // A reward that waits where the player taps it, with room round it as for a guide's marks; the other signs as
    // they are drawn.
    std::vector<Rect> waiting, others;
    const auto add = [&](const LotView& view) {
        const Ref<MapShield> pin = view.Shield();
        const Ref<BoxCollider> area = pin ? pin->GetComponent<BoxCollider>() : nullptr;
        if (!area || !pin->GetSceneObject().IsActiveInHierarchy())
            return;
        const Rect sign = camera.WorldToScreen(area->WorldBounds());
        if (pin->State() == ShieldState::NeedClick || pin->State() == ShieldState::Full)
            waiting.push_back(Grown(sign, kMarkMargin));
        else
            others.push_back(sign);
    };
    for (const auto& [id, view] : m_quartersDict)
        add(*view);
    for (const auto& [id, view] : m_buildingZonesDict)
        add(*view);
    if (waiting.empty())
        return;

    const auto [low, high] = DragReach();
    const Vec2 screen(camera.PixelRect().Size());
    const Rect view{0, 0, screen.x, screen.y};
    // Of the pieces of the HUD, those that a sign may meet within the reach.
    const std::vector<Rect> pieces = HudPieces();
    const auto near = [&](const Rect& sign) {
        return FreeSpot::Within(pieces, Rect::FromCorners(sign.Min() + low, sign.Max() + high));
    };
    std::vector<std::vector<Rect>> nearWaiting, nearOthers;
    std::ranges::transform(waiting, std::back_inserter(nearWaiting), near);
    std::ranges::transform(others, std::back_inserter(nearOthers), near);
    const auto isHidden = [&](Vec2 point, const std::vector<Rect>& around) {
        return point.x < 0 || point.y < 0 || point.x > screen.x || point.y > screen.y ||
               std::ranges::any_of(around, [&](const Rect& piece) { return piece.Contains(point); });
    };
    // Each reward that does not come whole out from under the HUD costs as much as two other signs hidden whole: what
    // waits to be collected comes first, but not at any price.
    constexpr float kRewardWeight = 2;
    constexpr int kPointsAcross = 6;
    const auto rewardsHidden = [&](Vec2 shift) {
        int hidden = 0;
        for (std::size_t index = 0; index < waiting.size(); ++index)
            hidden += !FreeSpot::IsClear(FreeSpot::Moved(waiting[index], shift), nearWaiting[index], view);
        return hidden;
    };
    // Of each other sign, the share of a grid of points over it.
    const auto othersHidden = [&](Vec2 shift) {
        int hidden = 0;
        for (std::size_t index = 0; index < others.size(); ++index)
            for (int i = 0; i < kPointsAcross; ++i)
                for (int j = 0; j < kPointsAcross; ++j)
                    hidden += isHidden(others[index].Min() + shift +
                                           others[index].Size() * Vec2(i, j) / static_cast<float>(kPointsAcross - 1),
                                       nearOthers[index]);
        return static_cast<float>(hidden) / (kPointsAcross * kPointsAcross);
    };
    const auto cost = [&](Vec2 shift) { return kRewardWeight * rewardsHidden(shift) + othersHidden(shift); };
    const int before = rewardsHidden({});
    if (before == 0)
        return;
    // The shortest of the shifts is none, which the view takes unless another costs less.
    const auto chosen =
        FreeSpot::Cheapest(ShiftsInReach(glm::max(-low, high)), [&](Vec2 shift, double) -> std::optional<double> {
            if (glm::any(glm::lessThan(shift, low)) || glm::any(glm::greaterThan(shift, high)))
                return std::nullopt;
            return cost(shift);
        });
    if (chosen && rewardsHidden(chosen->candidate) < before)
        SlideTo(Vec2(GetSceneObject().LocalPosition()) + chosen->candidate / camera.PixelsPerUnit(), TWEEN_TIME, {});
}

void CityScreen::MoveToNextScreen(Action finishAction)
{
    SlideTo(GetSceneObject().LocalPosition().x - CITY_SCREEN_WIDTH, kSecondsPerScreen, [finishAction] {
        CityScreenManager::Instance()->ShiftToNextScreen();
        Invoke(finishAction);
    });
}

void CityScreen::SlideTo(float localX, float seconds, Action arrived)
{
    SlideTo({localX, GetSceneObject().LocalPosition().y}, seconds, std::move(arrived));
}

void CityScreen::SlideTo(Vec2 local, float seconds, Action arrived)
{
    SetMotion(Motion::Locked);
    m_tween.Kill();
    m_tween = Tweens::Between(this, Vec2(GetSceneObject().LocalPosition()), local, std::max(seconds, kShortestSlide),
                              [this](Vec2 place) { GetSceneObject().SetLocalXY(place); });
    m_tween.OnComplete(this, [this, arrived] {
        if (m_isCurrentScreen)
            SetMotion(Motion::Ready);
        Invoke(arrived);
    });
}
