#pragma once

#include "engine/scene/Component.h"
#include "game/common/IHoverable.h"

class FrameController;
class ParticleSystem;
class Sprite;
class TransportLogic;

/// One engine or wagon of a TransportView. It places itself on the route every frame.
class TransportSegment final : public Component, public IHoverable
{
public:
    static void Describe(Fields<TransportSegment>& fields);

    /// `offset` is its distance from the transport's head, as a fraction of the route: 0 or less.
    void Initialize(TransportLogic& transport, float offset);
    void RefreshPosition();
    /// How much of it is drawn: 0 where the route fades out, at its ends and on bridges.
    [[nodiscard]] float Alpha() const { return m_Alpha; }
    /// The unit's own pictures, without its effects.
    [[nodiscard]] std::vector<Ref<Sprite>> BodySprites() const;
    void OnHover(bool hover) override;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void OnClick();
    void OnRouteVisibilityChanged(bool visible);
    /// A wagon shows its load on the way back.
    FrameController& SelectSprite();
    void RefreshEmission(bool emit);

    std::vector<Ref<ParticleSystem>> m_Particles;
    /// The share of the template's emission that remains at a standstill.
    float m_MinEmit = 0.25f;

    std::vector<float> m_ParticlesMaxEmit;
    Ref<TransportLogic> m_Transport;
    float m_Offset = 0;
    float m_Alpha = 1;
    /// A ship is turned by what its nearest picture misses of the heading.
    bool m_UseAccurateAngle = false;
    Ref<FrameController> m_SpriteBase;
    /// Null unless it has a loaded look.
    Ref<FrameController> m_SpriteAdditional;
};
