#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;
class Sprite;
class SpriteAnimator;

/// The train that rolls into a city's station from the right. Each of its sprites fades in as it leaves the edge.
class CityTrain final : public Component
{
public:
    static void Describe(Fields<CityTrain>& fields);

    /// Between two local positions, slowing to a halt.
    void AnimateTrain(Vec3 from, Vec3 to);

private:
    void MoveTo(Vec3 position);
    void Halt();

    Ref<ParticleSystem> m_steam;
    /// The wheels and rods.
    std::vector<Ref<SpriteAnimator>> m_animatedObjects;
    /// The length of track over which a sprite fades in.
    float m_fadeDistx = 160;

    /// The local x at which the fade begins.
    float m_fadeStartx = 0;
    std::vector<Ref<Sprite>> m_Sprites;
};
