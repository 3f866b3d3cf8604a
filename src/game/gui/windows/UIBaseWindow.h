#pragma once

#include "game/gui/controls/UIBaseControl.h"

class Camera;
class RenderTexture;
class UICustomDraggableCamera;

/// Base of every window. TODO(windows)
class UIBaseWindow : public UIBaseControl
{
public:
    /// Raised once the window draws straight to the screen.
    Event<Ref<UIBaseWindow>> OnFinishAppear;

    [[nodiscard]] Ref<Camera> WindowCamera() const { return m_Camera; }
    /// Null unless the window is appearing.
    [[nodiscard]] const Ptr<RenderTexture>& RenderTargetTexture() const { return m_RenderTargetTexture; }

    /// That of the complex list view inside it, which the list's items drag.
    Ref<UICustomDraggableCamera> CustomDraggableCamera;

private:
    Ref<Camera> m_Camera;
    Ptr<RenderTexture> m_RenderTargetTexture;
};
