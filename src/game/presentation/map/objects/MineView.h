#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;
class Sprite;
class SpriteAnimator;

/// On a mine's picture: what moves while the mine works, and the area that takes taps.
class MineView final : public Component
{
public:
    static constexpr Vec3 DEFAULT_COLLIDER_SIZE{130, 130, 0.2f};
    static constexpr Vec3 DEFAULT_COLLIDER_CENTER{3, 58, -10};

    static void Describe(Fields<MineView>& fields);

    void EnableWorking(bool enable);

    Vec3 m_MineMapSpriteColliderCenter = DEFAULT_COLLIDER_CENTER;
    Vec3 m_MineMapSpriteColliderSize = DEFAULT_COLLIDER_SIZE;

private:
    std::vector<Ref<SpriteAnimator>> m_animations;
    std::vector<Ref<ParticleSystem>> m_particles;
};

/// On the picture of a sea rig: a drill whose clip's events bring up a rock and take it away again.
class MineWaterView final : public Component
{
public:
    static void Describe(Fields<MineWaterView>& fields);

    void EnableWorking(bool enable);

private:
    void WhenCreated() override;
    void WhenShown() override;

    Ref<SpriteAnimator> m_bur;
    Ref<Sprite> m_kamen;
};
