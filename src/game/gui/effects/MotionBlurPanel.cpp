/*
 * Turns the object's sideways speed into the opacity of a quad drawn in the PostFx layer.
 * WhenCreated() builds the curve, the material copy and the renderer; EachFrame() then compares
 * positions and eases m_Alpha towards the curve's value.
 */
#include "game/gui/effects/MotionBlurPanel.h"

#include "base/Maths.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

namespace
{
constexpr float kSide = 2048;
constexpr float kAlphaPerSecond = 5;
constexpr float kFaintestAlpha = 0.01f;
} // namespace

void MotionBlurPanel::Describe(Fields<MotionBlurPanel>& fields)
{
    fields.Required("m_Material", &MotionBlurPanel::m_Material);
    // The registered name differs from the field: the data lands in m_AlphaKeys, and WhenCreated()
    // builds m_AlphaCurve from it.
    fields.Required("m_AlphaCurve", &MotionBlurPanel::m_AlphaKeys);
    fields.Optional("m_SpeedFactor", &MotionBlurPanel::m_SpeedFactor);
}
REGISTER_CLASS(MotionBlurPanel);

void MotionBlurPanel::WhenCreated()
{
    for (const Vec2 key : m_AlphaKeys)
        m_AlphaCurve.keys.push_back({key.x, key.y});
    // A copy, so that the changing _Alpha does not alter m_Material itself.
    m_SharedMaterial = m_Material->Copy();
    m_Renderer = GetSceneObject().AddComponent<MeshRenderer>();
    m_Renderer->SetMaterial(m_SharedMaterial);
    m_Renderer->SetSortingLayer(SortingLayer::PostFx);
    m_Renderer->GetMesh().AddQuad(Rect{0, 0, kSide, kSide});
    m_Renderer->SetEnabled(false);
    ResetBlur();
}

void MotionBlurPanel::WhenHidden()
{
    m_Renderer->SetEnabled(false);
}

void MotionBlurPanel::ResetBlur()
{
    // Without this the next frame would read the jump as a very high speed and flash the blur.
    m_PrevioutPosition = GetSceneObject().Position();
    m_Alpha = 0;
}

void MotionBlurPanel::EachFrame()
{
    const Vec3 position = GetSceneObject().Position();
    const float moved = position.x - std::exchange(m_PrevioutPosition, position).x;
    const float target = Clamp01(m_AlphaCurve.Evaluate(std::abs(moved / Time::DeltaTime() * m_SpeedFactor)));
    // Opacity changes by at most 5 per second: at 0.02 seconds a frame that is 0.1, so going from
    // clear to full takes ten frames.
    m_Alpha = MoveTowards(m_Alpha, target, Time::DeltaTime() * kAlphaPerSecond);
    m_Renderer->SetEnabled(m_Alpha > kFaintestAlpha);
    m_SharedMaterial->SetFloat("_Alpha", m_Alpha);
}
