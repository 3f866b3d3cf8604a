/*
 * Starts and stops the moving parts of a mine's picture when MineMapSprite sends EnableWorking.
 * One component drives lists of animators and particle systems and skips null entries; the other
 * drives a single animator whose events toggle a sprite.
 */
#include "game/presentation/map/objects/MineView.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteAnimation.h"
#include "toolkit/sprites/SpriteAnimator.h"

REGISTER_CLASS(MineView);
REGISTER_CLASS(MineWaterView);

void MineView::Describe(Fields<MineView>& fields)
{
    fields.Optional("m_animations", &MineView::m_animations);
    fields.Optional("m_particles", &MineView::m_particles);
    fields.Optional("m_MineMapSpriteColliderCenter", &MineView::m_MineMapSpriteColliderCenter);
    fields.Optional("m_MineMapSpriteColliderSize", &MineView::m_MineMapSpriteColliderSize);
    fields.Message("EnableWorking", &MineView::EnableWorking);
}

void MineView::EnableWorking(bool enable)
{
    for (const auto& animator : m_animations)
        if (animator)
            enable ? animator->Play() : animator->Stop();
    for (const auto& particles : m_particles)
        if (particles)
            particles->SetEmitting(enable);
}

void MineWaterView::Describe(Fields<MineWaterView>& fields)
{
    fields.Required("m_bur", &MineWaterView::m_bur);
    fields.Required("m_kamen", &MineWaterView::m_kamen);
    fields.Message("EnableWorking", &MineWaterView::EnableWorking);
}

void MineWaterView::WhenCreated()
{
    // Each event flips the sprite, so whether it shows depends on how many events have come since
    // it was last hidden.
    m_bur->AnimationEventTriggered.Add(this, [this] { m_kamen->SetEnabled(!m_kamen->IsEnabled()); });
}

void MineWaterView::WhenShown()
{
    m_kamen->SetEnabled(false);
}

void MineWaterView::EnableWorking(bool enable)
{
    if (enable)
        return m_bur->Play();
    m_bur->Stop();
    // Rewinding the clip and hiding the sprite together keeps them in step: after the next Play(),
    // the first event shows it and the second hides it.
    m_bur->SetFrame(0);
    m_kamen->SetEnabled(false);
}
