#include "game/core/components/AnimationDrivers.h"

#include "base/Maths.h"
#include "base/Random.h"
#include "engine/effects/Animation.h"
#include "engine/scene/Fields.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteAnimator.h"

REGISTER_CLASS(AnimationRandomIntervalSwitcher);
REGISTER_CLASS(SpriteAnimatorRunner);
REGISTER_CLASS(SpriteColorAnimationProperty);
REGISTER_CLASS(SpriteSpriteAnimationProperty);

void AnimationRandomIntervalSwitcher::Describe(Fields<AnimationRandomIntervalSwitcher>& fields)
{
    fields.Optional("m_From", &AnimationRandomIntervalSwitcher::m_From);
    fields.Optional("m_To", &AnimationRandomIntervalSwitcher::m_To);
    fields.Optional("m_IdleStateName", &AnimationRandomIntervalSwitcher::m_IdleStateName);
    fields.Required("m_ActiveStateName", &AnimationRandomIntervalSwitcher::m_ActiveStateName);
}

void AnimationRandomIntervalSwitcher::UpdateSelectedInterval()
{
    m_SelectedInterval = Random::Range(m_From, m_To);
}

void AnimationRandomIntervalSwitcher::WhenFirstRun()
{
    GetComponent<Animation>()->Play(m_IdleStateName);
    UpdateSelectedInterval();
}

void AnimationRandomIntervalSwitcher::EachFrame()
{
    const auto animation = GetComponent<Animation>();
    if (animation->IsPlaying(m_IdleStateName))
        m_Timer += Time::DeltaTime();
    if (m_Timer < m_SelectedInterval)
        return;
    m_Timer = 0;
    UpdateSelectedInterval();
    animation->Play(m_ActiveStateName);
}

void SpriteAnimatorRunner::Describe(Fields<SpriteAnimatorRunner>& fields)
{
    fields.Required("m_ClipName", &SpriteAnimatorRunner::m_ClipName);
    fields.Required("m_Interval", &SpriteAnimatorRunner::m_Interval);
    fields.Required("m_AnimationLength", &SpriteAnimatorRunner::m_AnimationLength);
}

void SpriteAnimatorRunner::EachFrame()
{
    const auto animator = GetComponent<SpriteAnimator>();
    const bool isPlaying = animator->IsPlaying(m_ClipName);
    m_Timer += Time::DeltaTime();
    if (m_Timer < (isPlaying ? m_AnimationLength : m_Interval))
        return;
    m_Timer = 0;
    if (isPlaying)
        animator->Stop();
    else
        animator->Play(m_ClipName);
}

void SpriteColorAnimationProperty::Describe(Fields<SpriteColorAnimationProperty>& fields)
{
    fields.Optional("m_Alpha", &SpriteColorAnimationProperty::m_Alpha);
}

void SpriteColorAnimationProperty::EachFrame()
{
    if (std::abs(m_Alpha - m_LastAlpha) > 0.001f)
        GetComponent<Sprite>()->SetAlpha(m_LastAlpha = m_Alpha);
}

void SpriteSpriteAnimationProperty::Describe(Fields<SpriteSpriteAnimationProperty>& fields)
{
    fields.Required("m_SpriteIds", &SpriteSpriteAnimationProperty::m_SpriteIds);
    fields.Optional("m_SpriteIdIndex", &SpriteSpriteAnimationProperty::m_SpriteIdIndex);
}

void SpriteSpriteAnimationProperty::EachFrame()
{
    const int index = ToInt(m_SpriteIdIndex);
    if (std::exchange(m_LastSpriteIndex, index) != index)
        GetComponent<Sprite>()->SetSprite(m_SpriteIds.at(index));
}
