#pragma once

#include "base/Curve.h"
#include "engine/scene/Component.h"

class Material;
class MeshRenderer;

/// A streaky overlay on a city screen that shows the more, the faster the screen slides sideways.
class MotionBlurPanel final : public Component
{
public:
    static void Describe(Fields<MotionBlurPanel>& fields);

    /// After a jump that is no movement.
    void ResetBlur();
    [[nodiscard]] const Ptr<Material>& SharedMaterial() const { return m_SharedMaterial; }

private:
    void WhenCreated() override;
    void WhenHidden() override;
    void EachFrame() override;

    Ptr<Material> m_Material;
    /// Pairs of a speed and the opacity at that speed.
    std::vector<Vec2> m_AlphaKeys;
    float m_SpeedFactor = 1;

    Curve m_AlphaCurve;
    Ref<MeshRenderer> m_Renderer;
    Ptr<Material> m_SharedMaterial;
    Vec3 m_PrevioutPosition{0};
    float m_Alpha = 0;
};
