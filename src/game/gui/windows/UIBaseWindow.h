#pragma once

#include "game/common/IWidgetLocator.h"
#include "game/gui/controls/UIBaseControl.h"

#include <initializer_list>

class Camera;
class RenderTexture;
class UIAnchor;
class UICustomDraggableCamera;
class UISpritePlus;
class UIWindowCamera;

enum class WindowState
{
    Initializing = 0,
    Opened = 1,
    OpenedAndFocused = 2,
    Closed = 3
};

/// Base of every window: the component on the root of its layout. The window stack makes, opens and destroys it. Each
/// window stands far from all others under a camera of its own, and locks the map and the HUD while it is open.
/// docs/windows.md tells how to write one.
class UIBaseWindow : public UIBaseControl, public IWidgetLocator
{
public:
    static constexpr Vec3 LAYER_OFFSET_BASE{4096, 0, 0};
    static constexpr Vec3 LAYER_OFFSET_STEP{8192, 8192, 0};
    static constexpr float CAMERA_OFFSET = 2048;
    /// How far a centred window is lowered to clear the top HUD.
    static constexpr float HUD_HEIGHT = 70;

    static void Describe(Fields<UIBaseWindow>& fields);

    // Each is raised after the hook of the same moment.
    Event<Ref<UIBaseWindow>> OnOpen, OnFocus, OnFinishAppear, OnClose;

    /// Harmless on a window that is not open. The object is destroyed at the stack's next refresh.
    void Close();

    // For the stack.
    void Open(Any context, float layer, int screenNumber);
    /// `mayBeUnseen`: the player may not have seen it yet, and his taps may still be meant for what stood there before.
    void Focus(bool mayBeUnseen);
    void Defocus();
    void SetInputActive(bool active);
    void SetCameraActive(bool active);

    /// The name of its layout, under which it was asked for.
    [[nodiscard]] const std::string& Name() const { return GetSceneObject().Name(); }
    [[nodiscard]] WindowState State() const { return m_State; }
    [[nodiscard]] bool IsOpen() const { return m_State == WindowState::Opened || IsFocused(); }
    [[nodiscard]] bool IsFocused() const { return m_State == WindowState::OpenedAndFocused; }
    /// Came on top less than kSettleTime ago, or less than that after the last tap outside it since, unasked or in the
    /// wake of another window's closing, uncovered or served after it: the player who was tapping on the map or on the
    /// window that closed, and taps on in the same rhythm, may not have seen this one yet.
    [[nodiscard]] bool HasJustComeOnTop() const;
    /// Puts it away for a tap outside it, unless the tap is one more of those taps rather than the player's wish.
    void CloseForATapOutside();
    /// Whether it was put away by a tap outside it.
    [[nodiscard]] bool WentByATapOutside() const { return m_WentByATapOutside; }
    static constexpr float kSettleTime = 1;
    /// Set as it opens: put up by the game itself, unasked, as an announcement is, and the frame of the request.
    void SetRequest(bool unasked, int askedInFrame)
    {
        m_CameUnasked = unasked;
        m_AskedInFrame = askedInFrame;
    }
    [[nodiscard]] bool CameUnasked() const { return m_CameUnasked; }
    [[nodiscard]] int AskedInFrame() const { return m_AskedInFrame; }
    [[nodiscard]] bool WasFocusedBefore() const { return m_FocusedBefore; }
    [[nodiscard]] float Layer() const { return m_Layer; }
    [[nodiscard]] int ScreenNumber() const { return m_ScreenNumber; }
    [[nodiscard]] Ref<Camera> WindowCamera() const { return m_Camera; }
    [[nodiscard]] Ref<UIWindowCamera> GetWindowCamera() const { return m_WindowCamera; }
    /// Null unless the window is appearing.
    [[nodiscard]] const Ptr<RenderTexture>& RenderTargetTexture() const { return m_RenderTargetTexture; }
    /// In the world, as measured when it opened: the frame that it shows, grown with the interface.
    [[nodiscard]] const Bounds& WindowBounds() const { return m_WindowBounds; }

    [[nodiscard]] float FadeInTime() const { return m_FadeInTime; }
    [[nodiscard]] Ref<UISpritePlus> Background() const { return m_Background; }
    [[nodiscard]] bool EnableBlur() const { return m_EnableBlur; }
    [[nodiscard]] bool HideHud() const { return m_hideHud; }
    [[nodiscard]] bool HideTopHud() const;
    [[nodiscard]] bool HideLeftHud() const { return m_hideLeftHud; }
    [[nodiscard]] bool HideBottomHud() const { return m_hideBottomHud; }
    [[nodiscard]] bool PutToCenter() const { return m_PutToCenter; }
    [[nodiscard]] bool DoNotCollectDropOnOpen() const { return m_DoNotCollectDropOnOpen; }

    [[nodiscard]] virtual Any GetContext() const { return m_WindowContext; }
    /// Whether Escape closes it; where it does not, Escape asks whether to quit, as it does in a tutorial.
    [[nodiscard]] virtual bool ClosesOnEscape() const { return true; }
    [[nodiscard]] Ref<SceneObject> LocateWidget(std::string_view tag) override { return nullptr; }

    /// That of the complex list view inside it, which the list's items drag.
    Ref<UICustomDraggableCamera> CustomDraggableCamera;

protected:
    /// Where a window reads its context and wires its controls. It may close the window.
    virtual void OnOpened(const Any& context) {}
    /// The object is already switched off.
    virtual void OnClosed() {}
    virtual void OnFocused() {}
    /// While the first focus follows the opening in its frame, when what OnOpened() showed is current still.
    [[nodiscard]] bool IsFirstFocusOfItsOpening() const;
    virtual void OnDefocused() {}
    /// Once it is fully there; never for a window that closes sooner.
    virtual void OnAppear() {}
    /// Once it has taken the size that it shows, before its frame is measured: a window may move its parts here.
    virtual void OnSized() {}
    /// How far, in the world, the parts stand up under the top HUD while it shows, with a finger's margin; 0 where they
    /// stand clear of it. For a window that its layout spreads over the screen, to lower its head in OnSized().
    [[nodiscard]] float DepthUnderTheTopHud(std::initializer_list<const SceneObject*> parts) const;
    virtual void PlaySoundOnOpen();
    virtual void PlayCloseSound();

private:
    void CreateCamera();
    void SetRenderTarget(Ptr<RenderTexture> target);
    void Measure();
    /// Stands the window with its centre that far from the screen's centre, lower where it would reach under the top
    /// HUD, and smaller where it would not fit whole in the room that the HUD leaves it. `grown` is how much larger the
    /// interface's scale has made it.
    void PutInTheFreeArea(float wanted, float grown);
    void FinishAppear();

    float m_FadeInTime = 0.5f;
    Ref<UISpritePlus> m_Background;
    bool m_EnableBlur = true;
    bool m_hideHud = false;
    bool m_hideTopHud = false;
    bool m_hideLeftHud = false;
    bool m_hideBottomHud = false;
    bool m_HideHudOnLowResolution = false;
    bool m_PutToCenter = false;
    bool m_DoNotCollectDropOnOpen = false;
    std::vector<Ref<UIAnchor>> m_uiAnchors;

    WindowState m_State = WindowState::Initializing;
    int m_OpenedInFrame = -1;
    /// Until when it takes no tap outside it for a wish to put it away.
    float m_SettlesAt = 0;
    bool m_WentByATapOutside = false;
    bool m_CameUnasked = false;
    int m_AskedInFrame = -1;
    bool m_FocusedBefore = false;
    float m_Layer = 0;
    int m_ScreenNumber = 0;
    Any m_WindowContext;
    Ref<Camera> m_Camera;
    Ref<UIWindowCamera> m_WindowCamera;
    Ptr<RenderTexture> m_RenderTargetTexture;
    Bounds m_WindowBounds;
};
