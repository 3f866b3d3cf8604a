/*
 * Animates one ring by a phase that grows with time: the scale runs from start to end while the
 * alpha falls to zero. Past phase 1 the ring hands itself to the pool, whose OnPush() resets it
 * and detaches it from its parent for the next use.
 */
#include "game/presentation/scenery/WaterCircle.h"

#include "base/Maths.h"
#include "base/Random.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"

REGISTER_CLASS(WaterCircle);

void WaterCircle::Describe(Fields<WaterCircle>& fields)
{
    fields.Required("m_Sprite", &WaterCircle::m_Sprite);
}

void WaterCircle::SetAspect(float aspect)
{
    // An aspect of 4 gives (0.5, 2); the product stays 1, and with it the area.
    if (aspect > 0)
        viewScale = {1 / std::sqrt(aspect), std::sqrt(aspect)};
}

void WaterCircle::SetAspectAngle(float degrees)
{
    m_Sprite->GetSceneObject().SetLocalRotation(-degrees);
}

void WaterCircle::Reinit()
{
    m_phase = 0;
    alpha = m_startAlpha = m_fadeTime = m_startScale = 1;
    m_endScale = 2;
    SetAspect(1);
    SetAspectAngle(0);
}

void WaterCircle::WhenCreated()
{
    // The map is seen at 2:1.
    GetSceneObject().SetLocalScale({1, 0.5f, 1});
    Show();
}

void WaterCircle::WhenFirstRun()
{
    m_startAlpha += Random::Range(0.0f, 0.1f);
    Show();
}

void WaterCircle::EachFrame()
{
    const auto game = GameManager::Instance();
    // Until the game is initialized the phase stands still.
    if (!game->IsInitialized())
        return;
    m_phase += Time::DeltaTime() / m_fadeTime;
    Show();
    if (m_phase > 1)
        game->GetWaterCirclesPool()->Push(this);
}

void WaterCircle::Show()
{
    m_Sprite->GetSceneObject().SetLocalScaleXY(viewScale * Lerp(m_startScale, m_endScale, m_phase));
    // The clamp covers a start alpha above 1 and a last frame that overshoots phase 1.
    m_Sprite->SetColor(m_Sprite->GetColor().WithAlpha(Clamp01((1 - m_phase) * alpha * m_startAlpha)));
}

WaterCirclePool::WaterCirclePool() : ComponentPool(DynamicContentProvider::Load<WaterCircle>("Prefabs/circle"), 0)
{
    // Runs in this body because virtual calls from the base constructor would not reach the
    // OnPush() below.
    Init(1);
}

void WaterCirclePool::OnPush(WaterCircle& circle)
{
    circle.Reinit();
    circle.GetSceneObject().SetParentKeepingLocal(nullptr);
}
