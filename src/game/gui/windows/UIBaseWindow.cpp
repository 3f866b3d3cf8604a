#include "game/gui/windows/UIBaseWindow.h"

#include "engine/Frame.h"
#include "engine/render/Screen.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "game/content/device/RunOptions.h"
#include "game/content/device/UIScaler.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/display/UISpritePlus.h"
#include "game/gui/windows/WindowChrome.h"
#include "game/hud/top/UITopHud.h"
#include "game/presentation/sound/SoundManager.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UICamera.h"
#include "toolkit/widgets/layout/UIAnchor.h"

namespace
{
constexpr std::string_view kWindowSound = "sfx_013";
constexpr float kNearPlane = 0.1f;

/// Without what a panel clips, since a list or strip may reach far beyond the window.
std::optional<Bounds> BoundsOfFixedParts(const SceneObject& object)
{
    const Ref<UIPanel> panel = object.GetComponent<UIPanel>();
    if (!object.IsActive() || (panel && panel->Clips()))
        return std::nullopt;
    if (object.GetComponent<UIWidget>())
        return AbsoluteWidgetBounds(object);
    std::optional<Bounds> bounds;
    for (const Ref<SceneObject>& child : object.Children())
        if (const std::optional<Bounds> part = BoundsOfFixedParts(*child))
        {
            bounds = bounds.value_or(*part);
            bounds->Encapsulate(*part);
        }
    return bounds;
}
} // namespace

void UIBaseWindow::Describe(Fields<UIBaseWindow>& fields)
{
    fields.Optional("m_FadeInTime", &UIBaseWindow::m_FadeInTime);
    fields.Optional("m_Background", &UIBaseWindow::m_Background);
    fields.Optional("m_EnableBlur", &UIBaseWindow::m_EnableBlur);
    fields.Optional("m_hideHud", &UIBaseWindow::m_hideHud);
    fields.Optional("m_hideTopHud", &UIBaseWindow::m_hideTopHud);
    fields.Optional("m_hideLeftHud", &UIBaseWindow::m_hideLeftHud);
    fields.Optional("m_hideBottomHud", &UIBaseWindow::m_hideBottomHud);
    fields.Optional("m_HideHudOnLowResolution", &UIBaseWindow::m_HideHudOnLowResolution);
    fields.Optional("m_PutToCenter", &UIBaseWindow::m_PutToCenter);
    fields.Optional("m_DoNotCollectDropOnOpen", &UIBaseWindow::m_DoNotCollectDropOnOpen);
    fields.Optional("m_uiAnchors", &UIBaseWindow::m_uiAnchors);
    fields.Message("Close", &UIBaseWindow::Close);
}
REGISTER_CLASS(UIBaseWindow);

bool UIBaseWindow::HideTopHud() const
{
    return m_hideTopHud || (m_HideHudOnLowResolution && RunOptions::Container().HideHud.GetValue());
}

void UIBaseWindow::Open(Any context, float layer, int screenNumber)
{
    if (m_State != WindowState::Initializing)
        return;
    m_State = WindowState::Opened;
    m_OpenedInFrame = Time::FrameCount();
    m_WindowContext = std::move(context);
    m_Layer = layer;
    m_ScreenNumber = screenNumber;
    GetSceneObject().SetLocalPosition(LAYER_OFFSET_BASE + LAYER_OFFSET_STEP * layer);
    CreateCamera();
    if (!m_DoNotCollectDropOnOpen)
        DropManager::Instance()->CollectRegisteredDrop();
    GUIManager::Instance()->MapInputLock.Activate();
    GUIManager::Instance()->InterfaceInputLock.Activate();

    // A window that fails to fill itself must still come up, or nothing could release its locks.
    Guarded(*this, [&] { OnOpened(m_WindowContext); });
    OnOpen.RaiseGuarded(this);
    if (!IsOpen())
        return;
    PlaySoundOnOpen();
    Measure();
    SetInputActive(false);
    if (m_RenderTargetTexture)
        After(Seconds(m_FadeInTime), [this] { FinishAppear(); });
    else
        FinishAppear();
}

void UIBaseWindow::CreateCamera()
{
    const LayerMask exceptLists = ~Layers::Mask("ListView");
    const Ref<SceneObject> object = SceneObject::Create("Camera", GetSceneObject());
    object->SetLocalZ(-CAMERA_OFFSET);
    m_Camera = object->AddComponent<Camera>();
    m_Camera->SetOrthographicSize(CameraOptions::DEFAULT_ORTHO_SIZE);
    m_Camera->SetDepth(m_Layer);
    m_Camera->SetClipPlanes(kNearPlane, 2 * CAMERA_OFFSET);
    m_Camera->SetCullingMask(exceptLists);
    const Ref<UICamera> input = object->AddComponent<UICamera>();
    input->SetEventReceiverMask(exceptLists);
    input->SetEnabled(false);
    m_WindowCamera = object->AddComponent<UIWindowCamera>();
    for (const Ref<UIAnchor>& anchor : m_uiAnchors)
        if (anchor)
            anchor->uiCamera = m_Camera;

    const bool animated = RunOptions::Container().PlayWindowAnimation.GetValue();
    SetRenderTarget(animated ? Make<RenderTexture>(Screen::Width(), Screen::Height()) : nullptr);
    if (animated)
        GUIManager::Instance()->CreateFakeWindow(*this);
}

void UIBaseWindow::SetRenderTarget(Ptr<RenderTexture> target)
{
    m_RenderTargetTexture = std::move(target);
    m_Camera->SetTargetTexture(m_RenderTargetTexture);
    m_WindowCamera->m_disableClear = !m_RenderTargetTexture;
}

void UIBaseWindow::Measure()
{
    // The frame as it is shown: a window grows with the bigger interface only when it first runs, after this.
    const float laid = GetSceneObject().LocalScale().y;
    for (const Ref<ScaleObject>& scale : GetComponentsInChildren<ScaleObject>())
        scale->ApplyStartScale();
    Guarded(*this, [&] { OnSized(); });
    m_WindowBounds = BoundsOfFixedParts(GetSceneObject()).value_or(Bounds::Around(GetSceneObject().Position()));
    // A window that the camera centres, or that stands centred across the screen by its layout.
    const Vec2 camera(m_Camera->GetSceneObject().Position());
    const float grown = laid > 0 ? GetSceneObject().LocalScale().y / laid : 1;
    if (m_PutToCenter)
        PutInTheFreeArea(HideTopHud() ? 0 : -HUD_HEIGHT, grown);
    else if (std::abs(m_WindowBounds.Center().x - camera.x) < 1)
        PutInTheFreeArea(m_WindowBounds.Center().y - camera.y, grown);
}

void UIBaseWindow::PutInTheFreeArea(float wanted, float grown)
{
    // From the screen's centre, in the window camera's units: the room under the top HUD while it shows, which is
    // taller where the top row stands in two lines and its resources hang under the bar.
    const float half = CameraOptions::DEFAULT_ORTHO_SIZE;
    float top = half;
    if (!HideTopHud())
    {
        top -= 2 * HUD_HEIGHT;
        if (const Ref<UITopHud> hud = GUIManager::Instance()->TopHud())
            if (const std::optional<float> foot = hud->ShownFoot())
                top = std::min(top, (*foot / static_cast<float>(Screen::Height()) - 0.5f) * 2 * half);
    }
    // A centred window too tall for that room is drawn smaller, so that it stands there whole; one that its layout
    // puts in place, as a dialog over the whole screen, keeps its size and its place, but grows with the interface
    // only as far as the room holds it.
    const float room = top + half;
    const float tall = m_WindowBounds.Size().y;
    if (tall > room && !m_PutToCenter && tall > room * std::max(grown, 1.f))
        return;
    if (tall > room && tall > 0)
    {
        GetSceneObject().SetLocalScale(GetSceneObject().LocalScale() * (room / tall));
        m_WindowBounds = BoundsOfFixedParts(GetSceneObject()).value_or(m_WindowBounds);
    }
    // Where it wants to stand, or lower where its top would reach under the HUD.
    const float height = m_WindowBounds.Size().y;
    const float centre = std::max(std::min(wanted, top - height / 2), height / 2 - half);
    m_Camera->GetSceneObject().SetXY(Vec2(m_WindowBounds.Center()) - Vec2(0, centre));
}

float UIBaseWindow::DepthUnderTheTopHud(std::initializer_list<const SceneObject*> parts) const
{
    const Ref<UITopHud> hud = GUIManager::Instance()->TopHud();
    const std::optional<float> foot = hud && !HideTopHud() ? hud->ShownFoot() : std::nullopt;
    if (!foot)
        return 0;
    float top = 0;
    for (const SceneObject* part : parts)
        top = std::max(top, m_Camera->WorldToScreen(AbsoluteWidgetBounds(*part)).Max().y);
    // A finger's margin under the HUD, in pixels.
    const float height = static_cast<float>(Screen::Height());
    const float pixels = top - *foot + 12 * height / 1536;
    return std::max(pixels, 0.f) * 2 * CameraOptions::DEFAULT_ORTHO_SIZE / height;
}

void UIBaseWindow::FinishAppear()
{
    SetRenderTarget(nullptr);
    Guarded(*this, [&] { OnAppear(); });
    OnFinishAppear.RaiseGuarded(this);
}

void UIBaseWindow::Focus(bool mayBeUnseen)
{
    if (m_State != WindowState::Opened)
        return;
    m_State = WindowState::OpenedAndFocused;
    m_SettlesAt = mayBeUnseen ? Time::RealTime() + kSettleTime : 0;
    // And from the next frame, the first to show it: the frame that opened it may have taken long, as the first of its
    // kind does while it loads, and the taps of that while come in only then.
    if (mayBeUnseen)
        After(NextFrame(), [this] {
            if (m_SettlesAt > 0)
                m_SettlesAt = std::max(m_SettlesAt, Time::RealTime() + kSettleTime);
        });
    SetInputActive(true);
    Guarded(*this, [&] { OnFocused(); });
    m_FocusedBefore = true;
    OnFocus.RaiseGuarded(this);
}

bool UIBaseWindow::IsFirstFocusOfItsOpening() const
{
    return IsFocused() && !m_FocusedBefore && Time::FrameCount() == m_OpenedInFrame;
}

bool UIBaseWindow::HasJustComeOnTop() const
{
    return IsFocused() && Time::RealTime() < m_SettlesAt;
}

void UIBaseWindow::CloseForATapOutside()
{
    if (HasJustComeOnTop())
    {
        m_SettlesAt = Time::RealTime() + kSettleTime;
        return;
    }
    m_WentByATapOutside = IsOpen();
    Close();
}

void UIBaseWindow::Defocus()
{
    if (!IsFocused())
        return;
    m_State = WindowState::Opened;
    SetInputActive(false);
    Guarded(*this, [&] { OnDefocused(); });
}

void UIBaseWindow::Close()
{
    Defocus();
    if (m_State != WindowState::Opened)
        return;
    m_State = WindowState::Closed;
    SetActive(false);
    Guarded(*this, [&] { OnClosed(); });
    OnClose.RaiseGuarded(this);
    PlayCloseSound();
    GUIManager::Instance()->MapInputLock.Deactivate();
    GUIManager::Instance()->InterfaceInputLock.Deactivate();
    SetRenderTarget(nullptr);
}

void UIBaseWindow::SetInputActive(bool active)
{
    for (const Ref<UICamera>& input : GetComponentsInChildren<UICamera>(Inactive::Include))
        input->SetEnabled(active);
}

void UIBaseWindow::SetCameraActive(bool active)
{
    for (const Ref<Camera>& camera : GetComponentsInChildren<Camera>(Inactive::Include))
        camera->SetEnabled(active);
}

void UIBaseWindow::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound(kWindowSound);
}

void UIBaseWindow::PlayCloseSound()
{
    SoundManager::Instance()->PlaySound(kWindowSound);
}
