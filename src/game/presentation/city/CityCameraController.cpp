/*
 * Keeps a present zoom and a target: input and ZoomTo move only the target, and EachFrame eases
 * the present zoom towards it and raises ZoomChange. Input is followed only between WhenShown and
 * WhenHidden.
 */
#include "game/presentation/city/CityCameraController.h"

#include "base/Maths.h"
#include "engine/Frame.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/city/CityScreenManager.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/presentation/camera/InputController.h"

void CityCameraController::Describe(Fields<CityCameraController>& fields)
{
    fields.Optional("m_ZoomSpringFactor", &CityCameraController::m_ZoomSpringFactor);
}
REGISTER_CLASS(CityCameraController);

Camera& CityCameraController::GetCamera() const
{
    return *GetComponent<Camera>();
}

Rect CityCameraController::CameraDisplayRect() const
{
    return GetCamera().ViewBounds().ToRect();
}

Vec3 CityCameraController::GetClosestPixelPerfectPosition(Vec3 point) const
{
    // The offset from the camera's centre is what gets fitted to the zoom; the centre is added
    // back afterwards and z passes through untouched.
    const Vec2 centre = GetSceneObject().Position();
    return {centre + GetPixelPerfectPosition(Vec2(point) - centre, m_Zoom), point.z};
}

void CityCameraController::WhenCreated()
{
    const Vec2 range = RunOptions::Container().CityCameraZoomBounds.GetValue();
    m_MinZoom = range.x;
    m_MaxZoom = range.y;
}

void CityCameraController::WhenShown()
{
    if (const auto input = InputController::Instance())
    {
        input->OnClick.Add(this, &CityCameraController::OnInputClick);
        input->OnZoom.Add(this, &CityCameraController::OnInputZoom);
    }
    // Target and present zoom start equal, so showing the screen sets off no spring.
    m_TargetZoom = RunOptions::Container().InitialCameraZoom.GetValue().y;
    SetZoom(m_TargetZoom);
}

void CityCameraController::WhenHidden()
{
    if (const auto input = InputController::Instance())
    {
        input->OnClick.RemoveAll(this);
        input->OnZoom.RemoveAll(this);
    }
}

void CityCameraController::SetZoom(float zoom)
{
    m_Zoom = zoom;
    GetCamera().SetOrthographicSize(zoom * CameraOptions::DEFAULT_ORTHO_SIZE);
}

void CityCameraController::ZoomTo(float zoom)
{
    // With a range of 0.75 to 1.25, a request for 1.4 becomes 1.25.
    m_TargetZoom = Clamp(zoom, m_MinZoom, m_MaxZoom);
}

void CityCameraController::ZoomNow(float zoom)
{
    ZoomTo(zoom);
    SetZoom(m_TargetZoom);
    ZoomChange(m_Zoom);
}

void CityCameraController::EachFrame()
{
    static constexpr float kCloseEnough = 0.001f;
    // Each step covers only a part of the way, so without this limit the zoom would creep on and
    // keep raising ZoomChange.
    if (!GameManager::Instance()->IsInitialized() || std::abs(m_TargetZoom - m_Zoom) <= kCloseEnough)
        return;
    // With a factor of 10 and a frame of 0.02 seconds, a fifth of the way is covered: from 1
    // towards 1.25 the zoom goes to 1.05.
    SetZoom(Lerp(m_Zoom, m_TargetZoom, m_ZoomSpringFactor * Time::DeltaTime()));
    ZoomChange(m_Zoom);
}

void CityCameraController::OnInputClick()
{
    CityScreenManager::Instance()->OnClick();
}
