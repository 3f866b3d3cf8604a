#pragma once

#include "engine/scene/Component.h"

class Sprite;

/// Drops rings on the water under a boat, as faint as the boat's sprite on the parent object.
class CircleSpawner final : public Component
{
public:
    static void Describe(Fields<CircleSpawner>& fields);

    /// How a stretched ring is turned, in degrees clockwise.
    float m_aspectAngle = 0;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void Spawn();

    /// Rings a second.
    float m_rate = 0;
    float m_startAlpha = 1;
    float m_fadeTime = 1;
    float m_startScale = 1;
    float m_endScale = 2;
    float m_aspect = 1;
    /// The rings travel with it.
    bool m_isSpawnInChildren = false;

    Ref<Sprite> m_ParentSprite;
    float m_elapsedTime = 0;
};
