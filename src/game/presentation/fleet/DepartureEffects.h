#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;
class SpriteAnimator;

/// The crossing barrier of the transport window, which opens once the train is complete.
class Barrier final : public Component
{
public:
    static void Describe(Fields<Barrier>& fields);

    /// The light comes on when the arm is up.
    void Open();
    void Close();

private:
    void WhenCreated() override;

    Ref<SceneObject> m_light;
    Ref<SpriteAnimator> m_Sprite;
    bool m_isOpened = false;
};

/// The steam that an engine's picture lets off in the transport window while it is ready to start.
class EngineStartSteam final : public Component
{
public:
    static void Describe(Fields<EngineStartSteam>& fields);

    void StartSteam();
    void StopSteam() { StopAllRoutines(); }

private:
    void EachFrame() override;
    Routine ShowSteam();

    Ref<ParticleSystem> m_ParticleSystem;
    /// Asks for one puff as soon as the game runs.
    bool m_StartSteam = false;
};
