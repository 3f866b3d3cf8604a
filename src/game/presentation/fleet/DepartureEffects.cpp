/*
 * Runs two effects of the transport window: a barrier whose arm and light follow sprite clips, and
 * steam that puffs while an engine waits. The light is switched on by an event inside a clip,
 * whereas Close puts it out at once. Steam comes from a repeating routine or from a flag that the
 * frame update uses up.
 */
#include "game/presentation/fleet/DepartureEffects.h"

#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "toolkit/sprites/SpriteAnimation.h"
#include "toolkit/sprites/SpriteAnimator.h"

REGISTER_CLASS(Barrier);
REGISTER_CLASS(EngineStartSteam);

namespace
{
constexpr int kLightOnEvent = 1;
constexpr float kSecondsBetweenPuffs = 5;
} // namespace

void Barrier::Describe(Fields<Barrier>& fields)
{
    fields.Required("m_light", &Barrier::m_light);
}

void Barrier::WhenCreated()
{
    m_Sprite = GetComponent<SpriteAnimator>();
    m_Sprite->AnimationEventTriggered.Add(this, [this](Ref<SpriteAnimator>, const SpriteClip& clip, int frame) {
        if (clip.EventAt(frame) == kLightOnEvent)
            m_light->SetActive(true);
    });
}

void Barrier::Open()
{
    // The exchange also records the new state, so a repeated call doesn't restart the clip.
    if (!std::exchange(m_isOpened, true))
        m_Sprite->Play("Open");
}

void Barrier::Close()
{
    m_light->SetActive(false);
    if (std::exchange(m_isOpened, false))
        m_Sprite->Play("Close");
}

void EngineStartSteam::Describe(Fields<EngineStartSteam>& fields)
{
    fields.Required("m_ParticleSystem", &EngineStartSteam::m_ParticleSystem);
    fields.Optional("m_StartSteam", &EngineStartSteam::m_StartSteam);
}

void EngineStartSteam::StartSteam()
{
    // Without this, a second call would leave two loops puffing side by side.
    StopSteam();
    StartRoutine(ShowSteam());
}

Routine EngineStartSteam::ShowSteam()
{
    while (true)
    {
        m_ParticleSystem->Play();
        co_await Seconds(kSecondsBetweenPuffs);
    }
}

void EngineStartSteam::EachFrame()
{
    // The flag is read only after the game is initialized, so an early request is kept until then.
    if (GameManager::Instance()->IsInitialized() && std::exchange(m_StartSteam, false))
        m_ParticleSystem->Play();
}
