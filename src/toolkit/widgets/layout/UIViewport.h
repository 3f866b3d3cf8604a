#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Fits the camera on its object to the part of the screen between two markers, as another camera sees them.
class ViewportFitter : public Component
{
public:
    static void Describe(Fields<ViewportFitter>& fields);

    /// Fits the camera now; it also does so late in every frame.
    void Fit();

    /// The main camera unless set.
    Ref<Camera> sourceCamera;
    Ref<SceneObject> topLeft;
    Ref<SceneObject> bottomRight;
    /// The camera's size when the markers span the whole height of the screen.
    float fullSize = 1;

protected:
    /// From the markers' rectangle, in shares of the screen.
    [[nodiscard]] virtual Rect ViewportFor(const Rect& marked) const { return marked; }

private:
    void EachLateFrame() override { Fit(); }
};

/// A fitted camera that wipes its rectangle to transparent black before it draws, unless told not to.
class UIViewport final : public ViewportFitter
{
public:
    static void Describe(Fields<UIViewport>& fields);

    bool m_disableClear = false;

private:
    void WhenCreated() override;
};
