#pragma once

#include "engine/scene/Component.h"
#include "game/common/IHoverable.h"
#include "game/common/ITestScriptEntity.h"

class CircleSpawner;
class FrameController;
class GameTile;
class ParticleSystem;
class RouteLogic;
class SpriteAnimator;
class TimeLabelDHMS;
class TrainRouteLogic;
class WaterRouteLogic;
struct RoutePoint;

/// Shows how far the work on a route has come, and the time that is left. The route's view makes it; it hurries off
/// when the work is done and removes itself at the tail.
class ServiceVehicle : public Component, public IHoverable, public ITestScriptEntity
{
public:
    static void Describe(Fields<ServiceVehicle>& fields);

    [[nodiscard]] Ref<RouteLogic> Route() const { return m_Route; }
    [[nodiscard]] float Advance() const { return m_CurrentAdvance; }

    void OnClick();
    void OnHover(bool hover) override;
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

protected:
    /// The speed is in map units a second.
    void Start(RouteLogic& route, float speed);
    /// False when it was there already.
    bool MoveTo(float advance);
    /// Turns and fades it to suit its place, which it answers.
    RoutePoint TakePlace();
    void ShowTime();
    void SetSteam(bool on);

    Ref<FrameController> m_Sprite;
    float m_CurrentAdvance = 0;

private:
    Ref<ParticleSystem> m_steam;
    Ref<TimeLabelDHMS> m_timer;

    Ref<RouteLogic> m_Route;
    float m_Speed = 0;
};

/// Lays a railway, stopping to work on each tile.
class TieLayer final : public ServiceVehicle
{
public:
    static constexpr float NORMAL_SPEED = 80;

    static void Describe(Fields<TieLayer>& fields);

    void Initialize(TrainRouteLogic& route);

private:
    void EachFrame() override;

    /// One map unit, as an advance.
    [[nodiscard]] float Step() const;
    [[nodiscard]] float FindAdvanceOn(Ref<GameTile> tile) const;
    void Place();

    /// The pile driver.
    Ref<SpriteAnimator> m_porshen;

    Ref<GameTile> m_TargetTile;
    float m_TargetRouteAdvance = 1;
};

/// The boat that surveys a shipping lane, waiting at the end of each stage.
class Kater final : public ServiceVehicle
{
public:
    static constexpr float NORMAL_SPEED = 160;

    static void Describe(Fields<Kater>& fields);

    void Initialize(WaterRouteLogic& route);

private:
    void EachFrame() override;

    [[nodiscard]] float TargetAdvance() const;
    void MakeWaves(bool isMoving);
    void Place();

    Ref<CircleSpawner> m_circleSpawnerIdle;
    /// The froth under it.
    Ref<SpriteAnimator> m_windmill;

    std::vector<Ref<CircleSpawner>> m_WaveSpawners;
    float m_IdleSeconds = 0;
};
