#include "engine/render/Camera.h"
#include "game/city/CityScreenManager.h"
#include "game/core/GameManager.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityScreen.h"

namespace
{
// In seconds.
constexpr float TWEEN_TIME = 0.25f;
constexpr float kSecondsPerScreen = 1;
constexpr float kShortestSlide = 0.1f;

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

void CityScreen::MoveToNextScreen(Action finishAction)
{
    SlideTo(GetSceneObject().LocalPosition().x - CITY_SCREEN_WIDTH, kSecondsPerScreen, [finishAction] {
        CityScreenManager::Instance()->ShiftToNextScreen();
        Invoke(finishAction);
    });
}

void CityScreen::SlideTo(float localX, float seconds, Action arrived)
{
    SetMotion(Motion::Locked);
    m_tween.Kill();
    m_tween = Tweens::Between(this, GetSceneObject().LocalPosition().x, localX, std::max(seconds, kShortestSlide),
                              [this](float x) { GetSceneObject().SetLocalX(x); });
    m_tween.OnComplete(this, [this, arrived] {
        if (m_isCurrentScreen)
            SetMotion(Motion::Ready);
        Invoke(arrived);
    });
}
