/*
 * Lets a timer run once the game is initialized, and each time it passes the interval takes a ring
 * from the shared pool and gives it this spawner's look and place. The parent's sprite is looked
 * up once, at creation, and may be absent.
 */
#include "game/presentation/scenery/CircleSpawner.h"

#include "engine/scene/Fields.h"
#include "game/core/GameManager.h"
#include "game/presentation/scenery/WaterCircle.h"
#include "toolkit/sprites/Sprite.h"

REGISTER_CLASS(CircleSpawner);

namespace
{
/// Over the water, under the bridges.
constexpr float kRingDepth = -0.9f;
} // namespace

void CircleSpawner::Describe(Fields<CircleSpawner>& fields)
{
    fields.Optional("m_rate", &CircleSpawner::m_rate);
    fields.Optional("m_startAlpha", &CircleSpawner::m_startAlpha);
    fields.Optional("m_fadeTime", &CircleSpawner::m_fadeTime);
    fields.Optional("m_startScale", &CircleSpawner::m_startScale);
    fields.Optional("m_endScale", &CircleSpawner::m_endScale);
    fields.Optional("m_aspect", &CircleSpawner::m_aspect);
    fields.Optional("m_aspectAngle", &CircleSpawner::m_aspectAngle);
    fields.Optional("m_isSpawnInChildren", &CircleSpawner::m_isSpawnInChildren);
}

void CircleSpawner::WhenCreated()
{
    if (const auto parent = GetSceneObject().Parent())
        m_ParentSprite = parent->GetComponent<Sprite>();
}

void CircleSpawner::EachFrame()
{
    if (!GameManager::Instance()->IsInitialized())
        return;
    m_elapsedTime += Time::DeltaTime();
    if (m_rate == 0 || m_elapsedTime <= 1 / m_rate)
        return;
    // Starts again from zero, so time beyond the interval is dropped. At a rate of 2 and frames of
    // 0.2 seconds, a ring comes every 0.6 seconds, not every 0.5.
    m_elapsedTime = 0;
    Spawn();
}

void CircleSpawner::Spawn()
{
    const auto ring = GameManager::Instance()->GetWaterCirclesPool()->Pull();
    if (!ring)
        return;
    if (m_isSpawnInChildren)
        ring->GetSceneObject().SetParentKeepingLocal(GetSceneObject());
    // Set after the parent, because a change of parent that keeps the local position would move
    // the ring away from here.
    ring->GetSceneObject().SetPosition({Vec2(GetSceneObject().Position()), kRingDepth});
    ring->m_startAlpha = m_startAlpha;
    ring->m_startScale = m_startScale;
    ring->m_fadeTime = m_fadeTime;
    ring->m_endScale = m_endScale;
    ring->SetAspect(m_aspect);
    ring->SetAspectAngle(m_aspectAngle);
    if (m_ParentSprite)
        ring->alpha = m_ParentSprite->Alpha();
}
