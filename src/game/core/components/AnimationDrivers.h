#pragma once

#include "engine/scene/Component.h"

// Small components that let a template animate without code of its own.

/// Now and then interrupts the idle clip of the Animation beside it with another, which returns to it by itself.
class AnimationRandomIntervalSwitcher final : public Component
{
public:
    static void Describe(Fields<AnimationRandomIntervalSwitcher>& fields);

    void UpdateSelectedInterval();

private:
    void WhenFirstRun() override;
    void EachFrame() override;

    /// Seconds of idling.
    float m_From = 10;
    float m_To = 30;
    std::string m_IdleStateName = "Idle";
    std::string m_ActiveStateName;
    float m_SelectedInterval = 0;
    float m_Timer = 0;
};

/// Plays a clip of the SpriteAnimator beside it for a while, at intervals.
class SpriteAnimatorRunner final : public Component
{
public:
    static void Describe(Fields<SpriteAnimatorRunner>& fields);

private:
    void EachFrame() override;

    std::string m_ClipName;
    float m_Interval = 0;
    float m_AnimationLength = 0;
    float m_Timer = 0;
};

/// Hands an animated field on to the alpha of the Sprite beside it.
class SpriteColorAnimationProperty final : public Component
{
public:
    static void Describe(Fields<SpriteColorAnimationProperty>& fields);

private:
    void EachFrame() override;

    float m_Alpha = 1;
    float m_LastAlpha = -1;
};

/// Lets an animated field choose the picture of the Sprite beside it.
class SpriteSpriteAnimationProperty final : public Component
{
public:
    static void Describe(Fields<SpriteSpriteAnimationProperty>& fields);

private:
    void EachFrame() override;

    std::vector<int> m_SpriteIds;
    float m_SpriteIdIndex = 0;
    int m_LastSpriteIndex = -1;
};
