/*
 * Stores each camera with the area it shows at construction, then finds an object's camera by
 * distance and converts the object's local units to pixels.
 */
#include "toolkit/widgets/CameraViews.h"

#include "base/Maths.h"
#include "engine/render/Camera.h"

CameraViews::CameraViews()
{
    for (const Ref<Camera>& camera : Camera::All())
        m_Views.push_back({camera, camera->ViewBounds().ToRect()});
}

Ref<Camera> CameraViews::NearestTo(const SceneObject& object) const
{
    const Vec2 position = object.Position();
    Ref<Camera> nearest;
    float shortest = kMaxFloat;
    for (const auto& [camera, area] : m_Views)
    {
        // Clamping yields the area's closest point, so inside an area the distance is 0. On a tie
        // the earlier camera wins.
        const float distance = glm::distance(position, glm::clamp(position, area.Min(), area.Max()));
        if (distance < shortest && camera->Sees(object.Layer()))
        {
            shortest = distance;
            nearest = camera;
        }
    }
    return nearest;
}

float CameraViews::PixelsPerLocalUnit(const SceneObject& object) const
{
    const Ref<Camera> camera = NearestTo(object);
    // Without a camera, a world unit counts as one pixel.
    return glm::length(object.WorldTransform().yAxis) * (camera ? camera->PixelsPerUnit() : 1);
}
