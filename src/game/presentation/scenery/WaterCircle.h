#pragma once

#include "game/core/util/ComponentPool.h"

class SpriteRenderer;

/// A ring that spreads on the water and fades, and then returns to the level's WaterCirclePool.
class WaterCircle final : public Component
{
public:
    static void Describe(Fields<WaterCircle>& fields);

    /// Stretches it into an ellipse of the same area. A value of 0 or less is ignored.
    void SetAspect(float aspect);
    /// Degrees, clockwise.
    void SetAspectAngle(float degrees);
    void Reinit();

    /// That of the boat which made it.
    float alpha = 1;
    float m_startAlpha = 1;
    /// In seconds.
    float m_fadeTime = 1;
    float m_startScale = 1;
    float m_endScale = 2;

private:
    void WhenCreated() override;
    void WhenFirstRun() override;
    void EachFrame() override;
    void Show();

    Ref<SpriteRenderer> m_Sprite;
    Vec2 viewScale{1, 1};
    /// From 0 to 1.
    float m_phase = 0;
};

/// The idle rings of the level. GameManager owns it.
class WaterCirclePool final : public ComponentPool<WaterCircle>
{
public:
    /// With one ring made ahead.
    WaterCirclePool();

private:
    void OnPush(WaterCircle& circle) override;
};
