#pragma once

#include "base/Object.h"
#include "base/Vectors.h"

#include <vector>

class Camera;
class SceneObject;

/// A snapshot of what the cameras show. Each has a region of the world to itself, so the nearest one that draws an
/// object's layer is the one that the object is meant for, in view or not.
class CameraViews
{
public:
    CameraViews();

    [[nodiscard]] Ref<Camera> NearestTo(const SceneObject& object) const;
    /// Pixels of the screen to one unit of the object's local space.
    [[nodiscard]] float PixelsPerLocalUnit(const SceneObject& object) const;

private:
    struct View
    {
        Ref<Camera> camera;
        Rect area;
    };

    std::vector<View> m_Views;
};
