#pragma once

#include "engine/scene/Component.h"

class UIBaseButton;
class UILabel;
class UISprite;

/// The drawer behind the settings button: zoom, screenshot, settings and gifts.
class SettingsPanel final : public Component
{
public:
    enum class ZoomState
    {
        Default = 0,
        ZoomOut = 1,
        ZoomIn = 2
    };

    static void Describe(Fields<SettingsPanel>& fields);

    Event<Ref<SettingsPanel>, bool> OpenedChanged;

    [[nodiscard]] bool IsOpened() const { return m_IsOpened; }
    /// Where it stands once it has slid out.
    [[nodiscard]] Vec3 OpenPosition() const;
    void ToggleOpen();
    void Open();
    void Close();

    Ref<UIBaseButton> m_zoomButton, m_scrshotButton, m_settingsButton, m_GiftButton;

private:
    void WhenCreated() override;
    void ShowHandles();
    /// Once the picture may be kept.
    void TakeScreenshot();
    void StepZoom();
    void ReadZoom();
    void SetZoomState(ZoomState state);
    void OnEnableCityScreen();

    Vec3 m_ClosePosition{}, m_OpenPosition{}, m_OpenPositionForWinRT{};
    Ref<UILabel> m_ZoomLabel;
    Ref<UISprite> m_zoomSprite;
    Ref<SceneObject> m_OpenSlideButton, m_CloseSlideButton, m_OpenArrowSprite, m_CloseArrowSprite;
    bool m_EnableZoom = true;
    bool m_IsOpened = false;
    ZoomState m_ZoomState = ZoomState::Default;
};
