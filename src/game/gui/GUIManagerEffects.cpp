// The blur behind windows, their appearance, flying icons and screenshots.

#include "game/gui/GUIManager.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "game/city/CityScreenManager.h"
#include "game/content/DynamicContentProvider.h"
#include "game/gui/effects/UIFakeWindow.h"
#include "game/gui/effects/UIFlyItemView.h"
#include "game/gui/screenshots/ScreenshotHandler.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/effects/Blur.h"
#include "toolkit/tweens/Tween.h"

namespace
{
// FadeIn() gets this time or 0, while FadeOut() gets it on every hide.
constexpr float kBlurSeconds = 1;
constexpr float kBlurOpacity = 0.5f;
// Starting and stopping go by this one name, so a new fade replaces the one before it.
constexpr const char* kBlurRoutine = "Blur";

void SwitchOn(Ref<Camera> camera)
{
    if (camera)
        camera->SetEnabled(true);
}
} // namespace

void GUIManager::ShowBlur(bool showHud)
{
    const bool sameHud = m_BlurShowHud == showHud;
    if (m_BlurEnabled && sameHud && m_BlurSourceCamera == GameCamera())
        return;
    // Worked out from the old state, so it must come before the two assignments below. If the blur
    // is on and showHud goes from false to true, sameHud is false and FadeBlur() fades in over 0
    // seconds instead of 1.
    m_FadeOutBlur = !m_BlurEnabled || sameHud;
    m_BlurEnabled = true;
    m_BlurShowHud = showHud;
    CreateBlur(kBlurSeconds);
}

void GUIManager::CreateBlur(float time)
{
    // If the game's camera has changed since the last call, the remembered one is switched on
    // again before the new one takes its place.
    if (m_BlurSourceCamera != GameCamera())
        SwitchOn(std::exchange(m_BlurSourceCamera, GameCamera()));
    m_WindowBlurInOutTime = time;
    RestartBlurRoutine();
}

void GUIManager::HideBlur()
{
    // Clearing the flag first makes FadeBlur() take its fade-out branch. A second call finds it
    // false and leaves the cameras alone.
    if (!std::exchange(m_BlurEnabled, false))
        return;
    m_BlurShowHud = false;
    SwitchOn(m_InterfaceCamera);
    SwitchOn(std::exchange(m_BlurSourceCamera, nullptr));
    RestartBlurRoutine();
}

void GUIManager::OnPause(bool paused)
{
    const Ref<UIBaseWindow> window = WindowsManager::Instance()->ActiveWindow();
    if (!paused && window && window->EnableBlur())
        CreateBlur(0);
}

void GUIManager::RestartBlurRoutine()
{
    StopRoutine(kBlurRoutine);
    if (m_BlurPanel)
        StartRoutine(FadeBlur(), kBlurRoutine);
}

Routine GUIManager::FadeBlur()
{
    if (const Ref<Component> cityScreen = CityScreenManager::Instance()->GetCityScreen().As<Component>())
        Tweens::Complete(cityScreen->GetSceneObject());
    co_await EndOfFrame();

    // The direction is chosen after the wait, from the state at the end of the frame.
    if (!m_BlurEnabled)
    {
        m_BlurPanel->FadeOut(kBlurSeconds);
        co_return;
    }
    m_BlurCamera->SetActive(true);
    m_BlurPanel->SetBlurTexture(m_BackgroundTexture);
    m_BlurPanel->SetStandartMaterial();
    m_BlurPanel->FadeIn(m_FadeOutBlur ? m_WindowBlurInOutTime : 0, kBlurOpacity);
}

void GUIManager::OnBlurFadedOut()
{
    // The blur may have been shown again while the panel was fading out, and then its camera must
    // stay on.
    if (!m_BlurEnabled)
        m_BlurCamera->SetActive(false);
}

void GUIManager::CreateFakeWindow(UIBaseWindow& window)
{
    const auto original = DynamicContentProvider::Load<UIFakeWindow>("Prefabs/FakeWindow");
    // The loaded prefab serves as a template: the copy goes under the fake window's camera and is
    // then filled from the window.
    if (original && m_FakeWindowCamera)
        Instantiate(original, m_FakeWindowCamera->GetSceneObject())->Initialize(window);
}

Ref<UIFlyItemView> GUIManager::CreateFlyItemShield()
{
    return m_FlyItemTemplate && m_flyShieldsLayer ? Instantiate(m_FlyItemTemplate, m_flyShieldsLayer) : nullptr;
}

void GUIManager::TakeScreenshot()
{
    StartRoutine(m_screenshot->TakeScreenshot());
}
