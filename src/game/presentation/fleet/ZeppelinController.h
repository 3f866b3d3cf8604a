#pragma once

#include "engine/scene/Component.h"
#include "game/common/IHoverable.h"

class AirTransportLogic;
class Contract;
class FrameController;
class RouteLogic;
class Sprite;

/// An airship on the map. It flies out as its contract begins, waits beyond the map, and is back as the time runs
/// out. The air route's view makes it for each AirTransportLogic that registers, and it goes with that transport.
class ZeppelinController final : public Component, public IHoverable
{
public:
    /// Map units per second.
    static constexpr float MOTION_SPEED = 30;

    static void Describe(Fields<ZeppelinController>& fields);
    /// From the template of the transport's engine; null when that has no airship.
    static Ref<ZeppelinController> Create(AirTransportLogic& transport);
    /// The view of that transport; null once it has gone.
    [[nodiscard]] static Ref<ZeppelinController> Of(const AirTransportLogic& transport);

    void Initialize(Ref<RouteLogic> route, Ref<Contract> contract);
    void OnHover(bool hover) override;

private:
    void WhenCreated() override;
    void EachFrame() override;
    void OnClick();
    void PlaceByTimer();
    void SetHeight(float height);
    void TurnBlades(int frame);

    Ref<FrameController> m_frameController;
    std::vector<Ref<Sprite>> m_bladesSprites;
    Ref<Sprite> m_shadow;
    Ref<Sprite> m_shadowBlured;
    float m_maxHeight = 400;
    /// How far the shadow moves for each unit of height.
    Vec2 m_shadowDir{0, 0};
    /// Up to this height the sharp shadow gives way to the blurred one.
    float m_detailedShadowHeight = 100;
    /// How much smaller it looks on the ground than at full height.
    float m_scaleFactor = 0.3f;

    Ref<AirTransportLogic> m_Transport;
    Ref<RouteLogic> m_route;
    Ref<Contract> m_Contract;
    /// The contract's timer, which moves once a second, made smooth.
    float m_RemainingTime = 0;
    std::optional<float> m_height;
};
