/*
 * Keeps the list of shown cameras and converts points between world, viewport and screen. Viewport
 * coordinates, where 0 to 1 spans the view, are the middle step: both world and screen conversions
 * go through them. The pixel rectangle, taken from the target texture or else the screen,
 * underlies the screen conversions and the scale. The foreseen variants answer for the farthest
 * view that has been announced rather than for the present one.
 */
#include "engine/render/Camera.h"

#include "base/Statics.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/ShownRenderers.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

namespace
{
struct ShownCameras
{
    std::vector<Ref<Camera>> list;
};

/// An axis of no length maps to 0.
Vec2 Over(Vec2 value, Vec2 length)
{
    return {length.x == 0 ? 0 : value.x / length.x, length.y == 0 ? 0 : value.y / length.y};
}
} // namespace

void ReadField(LayerList& field, const Value& value, const FieldSource&)
{
    // The list that is read replaces the field's former mask instead of adding to it.
    field = {};
    for (const Value& name : value.AsList())
        field.mask |= Layers::Mask(name.AsText());
}

REGISTER_CLASS(Camera);

void Camera::Describe(Fields<Camera>& fields)
{
    fields.Optional("depth", &Camera::m_Depth);
    fields.Optional("size", &Camera::m_Size);
    fields.Optional("near", &Camera::m_Near);
    fields.Optional("far", &Camera::m_Far);
    fields.Optional("layers", &Camera::m_Layers);
    fields.Optional("exceptLayers", &Camera::m_ExceptLayers);
    fields.Optional("clear", &Camera::m_ClearMode);
    fields.Optional("background", &Camera::m_Background);
    fields.Optional("viewport", &Camera::m_Viewport);
    fields.Optional("main", &Camera::m_Main);
}

std::vector<Ref<Camera>> Camera::All()
{
    std::vector<Ref<Camera>> cameras = Static<ShownCameras>().list;
    // Must come before the sort, which dereferences each camera. Cameras of equal depth stay in
    // the order in which they were shown.
    std::erase(cameras, nullptr);
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->m_Depth; });
    return cameras;
}

Ref<Camera> Camera::Main()
{
    // With several main cameras shown, the one of least depth wins.
    for (const Ref<Camera>& camera : All())
        if (camera->m_Main)
            return camera;
    return nullptr;
}

void Camera::SetCullingMask(LayerMask mask)
{
    // The mask replaces both lists from the scene data; an exception left standing could still
    // take layers away from it.
    m_Layers = {mask};
    m_ExceptLayers = {};
}

void Camera::WhenShown()
{
    Static<ShownCameras>().list.emplace_back(this);
}

void Camera::WhenHidden()
{
    // Also sweeps out references whose camera is gone.
    std::erase_if(Static<ShownCameras>().list, [this](const Ref<Camera>& camera) { return !camera || camera == this; });
}

void Camera::SetClipPlanes(float near, float far)
{
    m_Near = near;
    m_Far = far;
}

Rect Camera::PixelRect() const
{
    const Vec2 size = m_Target ? m_Target->Size() : Screen::Size();
    return Rect::FromCorners(m_Viewport.Min() * size, m_Viewport.Max() * size);
}

float Camera::Aspect() const
{
    const Rect pixels = PixelRect();
    // An empty rectangle, as of a target without height, gives 1 and avoids a division by zero.
    return pixels.height > 0 ? pixels.width / pixels.height : 1;
}

float Camera::PixelsPerUnit() const
{
    // `m_Size` is half the height of the view in world units: 1080 pixels at size 5 make 108
    // pixels per unit.
    return m_Size > 0 ? PixelRect().height / (2 * m_Size) : 1;
}

Bounds Camera::ViewBounds() const
{
    const Vec3 position = GetSceneObject().Position();
    const Vec2 half = HalfSize();
    return {position + Vec3(-half, m_Near), position + Vec3(half, m_Far)};
}

void Camera::SetFarthestSize(float size)
{
    // What is near already is told again, so that it has its pictures readied for the farther view.
    if (size > std::max(m_FarthestSize, m_Size))
        Static<ShownRenderers>().ForeseeAgain();
    m_FarthestSize = size;
}

float Camera::ForeseenPixelsPerUnit() const
{
    // The larger size gives the smaller scale: 1080 pixels at size 5 with 10 announced make 54,
    // not 108.
    const float size = std::max(m_FarthestSize, m_Size);
    return size > 0 ? PixelRect().height / (2 * size) : 1;
}

Bounds Camera::ForeseenBounds() const
{
    constexpr float kMoveMargin = 1.2f;
    const Vec3 position = GetSceneObject().Position();
    // Never below 1, so the foreseen box is no smaller than the present view. At size 5 with 10
    // announced the reach is 2, and with the margin for movement the half size grows 2.4 times.
    const float reach = m_Size > 0 ? std::max(m_FarthestSize / m_Size, 1.0f) : 1;
    const Vec2 half = HalfSize() * reach * kMoveMargin;
    return {position + Vec3(-half, m_Near), position + Vec3(half, m_Far)};
}

Vec3 Camera::WorldToViewport(Vec3 point) const
{
    const Vec3 offset = point - GetSceneObject().Position();
    // With a half width of 8, a point 4 to the right of the camera lands at 4 / 16 + 0.5 = 0.75.
    // The z stays in world units, as the depth from the camera's position.
    return {Over(offset, HalfSize() * 2.0f) + 0.5f, offset.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const
{
    // Undoes `WorldToViewport`: 0.75 gives 0.25 * 8 * 2 = 4 again. Here z is the wanted depth from
    // the camera.
    return GetSceneObject().Position() + Vec3((Vec2(point) - 0.5f) * HalfSize() * 2.0f, point.z);
}

Vec3 Camera::ScreenToViewport(Vec3 point) const
{
    const Rect pixels = PixelRect();
    // The rectangle's corner is subtracted first, since a viewport need not begin at the screen's
    // origin: pixel 1200 in one from 960 to 1920 gives 0.25.
    return {Over(Vec2(point) - pixels.Min(), pixels.Size()), point.z};
}

Vec3 Camera::ViewportToScreen(Vec3 point) const
{
    const Rect pixels = PixelRect();
    return {pixels.Min() + Vec2(point) * pixels.Size(), point.z};
}

Vec3 Camera::WorldToScreen(Vec3 point) const
{
    return ViewportToScreen(WorldToViewport(point));
}

Rect Camera::WorldToScreen(const Bounds& box) const
{
    // Two opposite corners are enough, because the conversion only shifts and scales each axis and
    // ignores depth.
    const Vec2 a(WorldToScreen(box.min)), b(WorldToScreen(box.max));
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

Vec3 Camera::ScreenToWorld(Vec3 point) const
{
    return ViewportToWorld(ScreenToViewport(point));
}

void Camera::Render()
{
    Rendering::RenderNow(*this);
}

void Camera::ClearTarget(const Color& color)
{
    Rendering::Clear(*this, color);
}
