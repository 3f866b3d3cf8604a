#pragma once

#include "engine/scene/Component.h"

class UIBaseImage;

/// One flying copy of a price icon: it spirals into its parent's origin, the centre of the animation, and vanishes
/// there. Made from the flying-icon template by the install and repair animations.
class UIEngineWindowInstallAnimationResource final : public Component
{
public:
    static constexpr float DESTROY_DISTANCE = 20;
    static constexpr float DESTROY_DISTANCE_SQR = DESTROY_DISTANCE * DESTROY_DISTANCE;

    static void Describe(Fields<UIEngineWindowInstallAnimationResource>& fields);

    /// Speeds in units per second, away from the centre when positive; the angular one in degrees per second.
    void Init(int textureId, float speed, float angularSpeed, float acceleration);
    [[nodiscard]] Ref<UIBaseImage> MainImage() const { return m_MainImage; }

private:
    void WhenCreated() override { m_TransformComponent = &GetSceneObject(); }
    void EachFrame() override;

    Ref<UIBaseImage> m_MainImage;
    Ref<SceneObject> m_TransformComponent;
    float m_Speed = 0;
    float m_AngularSpeed = 0;
    float m_Acceleration = 0;
};

/// What the install and repair animations share: how their icons fly, and the template that they are made from. The
/// object's own place is where the icons go.
class UIEngineWindowFlyingIcons : public Component
{
public:
    static void Describe(Fields<UIEngineWindowFlyingIcons>& fields);

    Ref<UIEngineWindowInstallAnimationResource> CreateResourceAnimation();

    [[nodiscard]] float Acceleration() const { return m_Acceleration; }
    [[nodiscard]] float AngularSpeedBase() const { return m_AngularSpeedBase; }
    [[nodiscard]] float AngularSpeedStep() const { return m_AngularSpeedStep; }
    [[nodiscard]] float Speed() const { return m_Speed; }
    [[nodiscard]] const std::string& ResourceItemPrefabPath() const { return m_ResourceItemPrefabPath; }

protected:
    explicit UIEngineWindowFlyingIcons(std::string resourceItemPrefabPath)
        : m_ResourceItemPrefabPath(std::move(resourceItemPrefabPath))
    {}
    /// One flying icon for each texture, from its place in this object's space; each turns a step faster than the one
    /// before it.
    void Launch(const std::vector<std::pair<int, Vec3>>& icons);

private:
    float m_Acceleration = -10000;
    float m_AngularSpeedBase = -100;
    float m_AngularSpeedStep = 60;
    float m_Speed = 2000;
    std::string m_ResourceItemPrefabPath;
};

/// Makes the icons of a price that stood on screen fly into the picture. The engine window's information panel and
/// the craft window hold one each.
class UIEngineWindowInstallAnimation final : public UIEngineWindowFlyingIcons
{
public:
    struct ResourceAnimationInfo
    {
        int m_TextureId = 0;
        /// In the animation's own space.
        Vec3 m_Position{};
    };

    UIEngineWindowInstallAnimation() : UIEngineWindowFlyingIcons("Prefabs/GUI/Engine/Install Animation Resource") {}
    static void Describe(Fields<UIEngineWindowInstallAnimation>& fields);

    /// Takes the icons under the container; call it while they are still on screen.
    void CacheAnimationInfo();
    /// One flying icon for each icon taken, however often it runs.
    void PlayAnimation();

    [[nodiscard]] Ref<SceneObject> ResourcesContainer() const { return m_ResourcesContainer; }
    [[nodiscard]] const std::vector<ResourceAnimationInfo>& CachedResourceAnimationInfo() const
    {
        return m_CachedResourceAnimationInfo;
    }

private:
    Ref<SceneObject> m_ResourcesContainer;
    std::vector<ResourceAnimationInfo> m_CachedResourceAnimationInfo;
};

/// Where a flying icon starts: a point in the world taken into the animation's space, on its plane.
[[nodiscard]] Vec3 FlightStart(const SceneObject& animation, Vec3 worldPosition);
