/*
 * Makes copies of price icons spiral into the centre of an animation object. CacheAnimationInfo()
 * records texture and place of the icons while they are on screen, and PlayAnimation() passes the
 * records to Launch(), which creates one flying icon for each from a template. From then on each
 * icon moves by itself every frame and destroys itself near the origin of its parent.
 */
#include "game/windows/fleet/engine/UIEngineWindowInstallAnimation.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/Frame.h"
#include "engine/scene/Fields.h"
#include "game/core/util/Extensions.h"
#include "game/gui/items/UIBaseImage.h"

void UIEngineWindowInstallAnimationResource::Describe(Fields<UIEngineWindowInstallAnimationResource>& fields)
{
    fields.Required("m_MainImage", &UIEngineWindowInstallAnimationResource::m_MainImage);
}
REGISTER_CLASS(UIEngineWindowInstallAnimationResource);

void UIEngineWindowInstallAnimationResource::Init(int textureId, float speed, float angularSpeed, float acceleration)
{
    m_MainImage->SetTextureId(textureId);
    m_Speed = speed;
    m_AngularSpeed = angularSpeed;
    m_Acceleration = acceleration;
}

void UIEngineWindowInstallAnimationResource::EachFrame()
{
    SceneObject& self = *m_TransformComponent;
    const Vec3 position = self.LocalPosition();
    // Comparing squares, 400 here, avoids a root. It also guarantees a radius above 20 further
    // down, so the division that yields the direction cannot be by zero.
    if (glm::dot(position, position) <= DESTROY_DISTANCE_SQR)
    {
        self.Destroy();
        // Keeps the component from running again should the object outlast the Destroy() call.
        SetEnabled(false);
        return;
    }
    const float deltaTime = Time::DeltaTime();
    // With the default speed of 2000 and acceleration of -10000 an icon first flies outwards for
    // 0.2 s, about 200 units, and then falls back ever faster.
    m_Speed += m_Acceleration * deltaTime;
    float radius = glm::length(position);
    const Vec3 direction = position / radius;
    const float step = m_Speed * deltaTime;
    // A step past the centre would make the radius negative and throw the icon out on the other
    // side. With radius 60 and step -80 it lands on 0 instead, and the next frame destroys it.
    radius = step < 0 && -step >= radius ? 0 : radius + step;
    const float turn = m_AngularSpeed * deltaTime * kDegreesToRadians;
    const Vec3 moved = direction * radius;
    // Rotates around the z axis only.
    self.SetLocalPosition({moved.x * std::cos(turn) - moved.y * std::sin(turn),
                           moved.x * std::sin(turn) + moved.y * std::cos(turn), moved.z});
}

void UIEngineWindowFlyingIcons::Describe(Fields<UIEngineWindowFlyingIcons>& fields)
{
    fields.Optional("m_Acceleration", &UIEngineWindowFlyingIcons::m_Acceleration);
    fields.Optional("m_AngularSpeedBase", &UIEngineWindowFlyingIcons::m_AngularSpeedBase);
    fields.Optional("m_AngularSpeedStep", &UIEngineWindowFlyingIcons::m_AngularSpeedStep);
    fields.Optional("m_Speed", &UIEngineWindowFlyingIcons::m_Speed);
    fields.Optional("m_ResourceItemPrefabPath", &UIEngineWindowFlyingIcons::m_ResourceItemPrefabPath);
}
REGISTER_CLASS(UIEngineWindowFlyingIcons);

Ref<UIEngineWindowInstallAnimationResource> UIEngineWindowFlyingIcons::CreateResourceAnimation()
{
    const Ref<SceneObject> icon = Extensions::InstantiateChild(GetSceneObject(), m_ResourceItemPrefabPath);
    return icon ? icon->GetComponent<UIEngineWindowInstallAnimationResource>() : nullptr;
}

void UIEngineWindowFlyingIcons::Launch(const std::vector<std::pair<int, Vec3>>& icons)
{
    float angularSpeed = m_AngularSpeedBase;
    for (const auto& [textureId, position] : icons)
    {
        // The step is added before use, so the defaults give -40, 20 and 80 degrees per second for
        // the first three icons.
        angularSpeed += m_AngularSpeedStep;
        if (const Ref<UIEngineWindowInstallAnimationResource> icon = CreateResourceAnimation())
        {
            icon->Init(textureId, m_Speed, angularSpeed, m_Acceleration);
            icon->GetSceneObject().SetLocalPosition(position);
        }
    }
}

// Dropping the depth lets the distance to the centre be measured in the plane alone.
Vec3 FlightStart(const SceneObject& animation, Vec3 worldPosition)
{
    const Vec3 local = animation.WorldTransform().InversePoint(worldPosition);
    return {local.x, local.y, 0};
}

void UIEngineWindowInstallAnimation::Describe(Fields<UIEngineWindowInstallAnimation>& fields)
{
    fields.Required("m_ResourcesContainer", &UIEngineWindowInstallAnimation::m_ResourcesContainer);
}
REGISTER_CLASS(UIEngineWindowInstallAnimation);

void UIEngineWindowInstallAnimation::CacheAnimationInfo()
{
    // Cleared before the check, so a hidden container leaves nothing to play rather than the icons
    // of an earlier price.
    m_CachedResourceAnimationInfo.clear();
    if (!m_ResourcesContainer || !m_ResourcesContainer->IsActiveInHierarchy())
        return;
    for (const Ref<UIBaseImage>& icon : m_ResourcesContainer->GetComponentsInChildren<UIBaseImage>())
        m_CachedResourceAnimationInfo.push_back(
            {icon->TextureId(), FlightStart(GetSceneObject(), icon->GetSceneObject().Position())});
}

void UIEngineWindowInstallAnimation::PlayAnimation()
{
    // The records hold plain values and stay after playing, so the original icons may be gone by
    // now.
    Launch(Mapped(m_CachedResourceAnimationInfo,
                  [](const ResourceAnimationInfo& info) { return std::pair{info.m_TextureId, info.m_Position}; }));
}
