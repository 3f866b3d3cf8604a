#pragma once

#include "engine/scene/Component.h"

class Camera;

/// Keeps a part of the interface over a point of the map or city. It keeps its own depth, and never hides itself.
class UIWorldAnchor : public Component
{
public:
    /// What it follows, if anything.
    Ref<SceneObject> WorldAnchor;
    /// From the anchor; without one, the point itself.
    Vec3 WorldOffset{};
    /// In pixels.
    Vec2 ScreenOffset{};
    /// At first those in use when it was made.
    Ref<Camera> GameCamera, InterfaceCamera;

protected:
    void WhenCreated() override;
    void AfterLateFrame() override;
};
