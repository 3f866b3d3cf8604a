#pragma once

#include "game/presentation/camera/MapCameraController.h"

/// The camera of the city screens, active only while one is shown. It zooms within the device's range but never
/// moves, and it passes taps on to CityScreenManager.
class CityCameraController final : public Component
{
public:
    static void Describe(Fields<CityCameraController>& fields);

    /// In every frame in which the zoom has moved.
    Event<float> ZoomChange;

    [[nodiscard]] Camera& GetCamera() const;
    /// The part of the world in view.
    [[nodiscard]] Rect CameraDisplayRect() const;
    [[nodiscard]] Vec3 GetClosestPixelPerfectPosition(Vec3 point) const;

    /// More shows more.
    [[nodiscard]] float Zoom() const { return m_Zoom; }
    [[nodiscard]] float MinZoom() const { return m_MinZoom; }
    [[nodiscard]] float MaxZoom() const { return m_MaxZoom; }
    /// Springs there, within the range.
    void ZoomTo(float zoom);
    /// Goes there at once, within the range.
    void ZoomNow(float zoom);

private:
    void WhenCreated() override;
    void WhenShown() override;
    void WhenHidden() override;
    void EachFrame() override;
    void EachLateFrame() override { m_Hover.Update(GetCamera()); }

    void SetZoom(float zoom);
    void OnInputClick();
    void OnInputZoom(float delta) { ZoomTo(m_TargetZoom + delta); }

    float m_ZoomSpringFactor = 10;
    float m_MinZoom = 0.75f, m_MaxZoom = 1.25f;
    float m_Zoom = 1, m_TargetZoom = 1;
    HoverTracker m_Hover;
};
