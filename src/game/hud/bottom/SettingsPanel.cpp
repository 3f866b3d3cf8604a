/*
 * Slides the settings drawer in and out and runs its buttons, the zoom button above all. The zoom
 * state has two sources: StepZoom sets it when tapped, and ReadZoom derives it from the camera on
 * show whenever a camera reports a change. Both end in SetZoomState, which writes the label and
 * moves no camera, so reading cannot set off another change.
 */
#include "game/hud/bottom/SettingsPanel.h"

#include "engine/platform/Application.h"
#include "engine/scene/Fields.h"
#include "game/city/CityScreenManager.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/social/FacebookManager.h"
#include "game/social/GiftManager.h"
#include "toolkit/widgets/UISprite.h"

REGISTER_CLASS(SettingsPanel);

namespace
{
using ZoomState = SettingsPanel::ZoomState;

/// A larger zoom shows more of the world.
struct ZoomRange
{
    explicit ZoomRange(const auto& camera) : now(camera.Zoom()), min(camera.MinZoom()), max(camera.MaxZoom()) {}

    [[nodiscard]] ZoomState State() const
    {
        // Splits the range into thirds. From 2 to 8 a third is 2: below 4 is ZoomIn, above 6 is
        // ZoomOut, and 4 to 6 inclusive is Default. With equal bounds, a zoom at that value is
        // Default.
        const float third = (max - min) / 3;
        return now < min + third ? ZoomState::ZoomIn : now > min + 2 * third ? ZoomState::ZoomOut : ZoomState::Default;
    }
    /// One step round from what the names suggest: the camera's movement then reads back the state that it reached.
    [[nodiscard]] float TargetOf(ZoomState state) const
    {
        // With a range of 2 to 8 and the zoom at 5, the state is Default and the next one is
        // ZoomOut, whose target is 2. Read back, 2 is ZoomIn, "150%". The step after that is
        // Default with target 8, which reads as ZoomOut, and then ZoomIn with target 5, which
        // reads as Default again.
        return state == ZoomState::ZoomIn ? (min + max) / 2 : state == ZoomState::ZoomOut ? min : max;
    }

    float now, min, max;
};

// A snapshot of the camera on show: the city's while a city screen is up, otherwise the map's.
ZoomRange CurrentZoom()
{
    const GameManager& game = *GameManager::Instance();
    return CityScreenManager::Instance()->GetCityScreen() ? ZoomRange(*game.m_CityCamera)
                                                          : ZoomRange(*game.m_MapCamera);
}
} // namespace

void SettingsPanel::Describe(Fields<SettingsPanel>& fields)
{
    fields.Optional("m_ClosePosition", &SettingsPanel::m_ClosePosition);
    fields.Optional("m_OpenPosition", &SettingsPanel::m_OpenPosition);
    fields.Optional("m_OpenPositionForWinRT", &SettingsPanel::m_OpenPositionForWinRT);
    fields.Optional("m_zoomButton", &SettingsPanel::m_zoomButton);
    fields.Optional("m_ZoomLabel", &SettingsPanel::m_ZoomLabel);
    fields.Optional("m_scrshotButton", &SettingsPanel::m_scrshotButton);
    fields.Optional("m_settingsButton", &SettingsPanel::m_settingsButton);
    fields.Optional("m_GiftButton", &SettingsPanel::m_GiftButton);
    fields.Required("m_zoomSprite", &SettingsPanel::m_zoomSprite);
    fields.Required("m_OpenSlideButton", &SettingsPanel::m_OpenSlideButton);
    fields.Required("m_CloseSlideButton", &SettingsPanel::m_CloseSlideButton);
    fields.Required("m_OpenArrowSprite", &SettingsPanel::m_OpenArrowSprite);
    fields.Required("m_CloseArrowSprite", &SettingsPanel::m_CloseArrowSprite);
    // Registered by name, so that a sender of named messages such as SlideButton can reach them.
    fields.Message("Open", &SettingsPanel::Open);
    fields.Message("Close", &SettingsPanel::Close);
    fields.Message("ToggleOpen", &SettingsPanel::ToggleOpen);
}

void SettingsPanel::WhenCreated()
{
    // Put in place at once, without a slide, to match m_IsOpened, which starts false.
    GetSceneObject().SetLocalPosition(m_ClosePosition);
    ShowHandles();
    OnTap(this, m_zoomButton, &SettingsPanel::StepZoom);
    OnTap(this, m_scrshotButton, &SettingsPanel::TakeScreenshot);
    OnTap(this, m_settingsButton, [] { WindowsManager::Instance()->OpenWindow("UISettingsWindow", {}, true); });
    OnTap(this, m_GiftButton, [] { GiftManager::Instance()->SendGiftRequest(); });
    // Both cameras lead to ReadZoom, which asks for the one on show, so a change in the hidden one
    // does not put its zoom on the label.
    GameManager::Instance()->m_MapCamera->ZoomChange.Add(this, &SettingsPanel::ReadZoom);
    GameManager::Instance()->m_CityCamera->ZoomChange.Add(this, &SettingsPanel::ReadZoom);
    CityScreenManager::Instance()->OnEnableCityScreen.Add(this, &SettingsPanel::OnEnableCityScreen);
}

// Without the permission this asks for it and takes no picture; the player has to tap again after
// granting it.
void SettingsPanel::TakeScreenshot()
{
    constexpr std::string_view kStorage = "android.permission.WRITE_EXTERNAL_STORAGE";
    const bool isGranted = Application::HasUserAuthorizedPermission(kStorage);
    Log::Info("WRITE_EXTERNAL_PERMISSION: {0}", isGranted);
    if (isGranted)
        GUIManager::Instance()->TakeScreenshot();
    else
        Application::RequestUserPermission(kStorage);
}

Vec3 SettingsPanel::OpenPosition() const
{
    return FacebookManager::AVAILABLE_ON_CURRENT_PLATFORM ? m_OpenPosition : m_OpenPositionForWinRT;
}

void SettingsPanel::ToggleOpen()
{
    // Flipped first, because the slide's target, the handles and the event below all use the new
    // state.
    m_IsOpened = !m_IsOpened;
    TweenerExtentions::SavedDOLocalMove(this, m_IsOpened ? OpenPosition() : m_ClosePosition, 0.5f);
    ShowHandles();
    OpenedChanged(this, m_IsOpened);
    if (m_IsOpened)
        ReadZoom();
}

// Does nothing when already open. SlideButton sends its message on every drag step past the
// threshold, and a bare toggle would shut the drawer again on the second.
void SettingsPanel::Open()
{
    if (!m_IsOpened)
        ToggleOpen();
}

void SettingsPanel::Close()
{
    if (m_IsOpened)
        ToggleOpen();
}

void SettingsPanel::ShowHandles()
{
    m_OpenSlideButton->SetActive(!m_IsOpened);
    m_OpenArrowSprite->SetActive(!m_IsOpened);
    m_CloseSlideButton->SetActive(m_IsOpened);
    m_CloseArrowSprite->SetActive(m_IsOpened);
}

void SettingsPanel::StepZoom()
{
    if (!m_EnableZoom)
        return;
    const auto next = static_cast<ZoomState>((static_cast<int>(m_ZoomState) + 1) % 3);
    // Each camera is sent to a target within its own range, so map and city stay at the same step
    // though their limits may differ.
    const auto zoom = [=](auto& camera) { camera.ZoomTo(ZoomRange(camera).TargetOf(next)); };
    zoom(*GameManager::Instance()->m_MapCamera);
    zoom(*GameManager::Instance()->m_CityCamera);
    SetZoomState(next);
}

void SettingsPanel::ReadZoom()
{
    SetZoomState(CurrentZoom().State());
}

void SettingsPanel::SetZoomState(ZoomState state)
{
    m_ZoomState = state;
    ShowText(m_ZoomLabel, state == ZoomState::ZoomIn ? "150%" : state == ZoomState::ZoomOut ? "50%" : "100%");
}

void SettingsPanel::OnEnableCityScreen()
{
    const ZoomRange zoom = CurrentZoom();
    // Equal limits leave nothing to step through, so the button turns grey and StepZoom returns
    // early.
    m_EnableZoom = zoom.min != zoom.max;
    m_zoomSprite->SetColor(m_EnableZoom ? Colors::kWhite : Colors::kGrey);
    ReadZoom();
}
