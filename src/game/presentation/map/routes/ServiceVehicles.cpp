/*
 * Moves the vehicles that show work on a route, holding each one's place as an advance from 0 at
 * the head to 1 at the tail. Every frame a vehicle works out its target from the route's progress,
 * moves towards it with MoveTo, then takes its position, heading and opacity from the route and
 * updates the timer. The track layer aims for the tile in process, the boat for the end of the
 * current stage. Start must run before the rest, as it supplies the route.
 */
#include "game/presentation/map/routes/ServiceVehicles.h"

#include "base/Maths.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/map/FrameController.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/routes/RouteSegment.h"
#include "game/presentation/scenery/CircleSpawner.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/routes/RouteKinds.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/sprites/SpriteAnimator.h"

REGISTER_CLASS(ServiceVehicle);
REGISTER_CLASS(TieLayer);
REGISTER_CLASS(Kater);

namespace
{
/// Of its speed, once the work is done.
constexpr float kHurryFactor = 3;
constexpr float kBobHeight = 3;
} // namespace

void ServiceVehicle::Describe(Fields<ServiceVehicle>& fields)
{
    fields.Optional("m_steam", &ServiceVehicle::m_steam);
    fields.Optional("m_timer", &ServiceVehicle::m_timer);
    fields.Message("OnClick", &ServiceVehicle::OnClick);
}

void ServiceVehicle::Start(RouteLogic& route, float speed)
{
    m_Route = route;
    m_Speed = speed;
    m_Sprite = GetComponent<FrameController>();
}

// The advance is a share of the length, so the speed is divided by it: 80 units a second on a
// route of 800 gives 0.1 a second, and 0.3 once construction is over.
bool ServiceVehicle::MoveTo(float advance)
{
    const float speed = m_Route->IsUnderConstruction() ? m_Speed : m_Speed * kHurryFactor;
    const float before = m_CurrentAdvance;
    m_CurrentAdvance = MoveTowards(before, advance, speed / m_Route->Length() * Time::DeltaTime());
    return m_CurrentAdvance != before;
}

RoutePoint ServiceVehicle::TakePlace()
{
    const RoutePoint point = m_Route->GetPoint(m_CurrentAdvance);
    if (m_Sprite)
    {
        m_Sprite->SetHeading(point.m_Angle);
        m_Sprite->SetColorAlpha(point.m_Alpha);
    }
    return point;
}

void ServiceVehicle::ShowTime()
{
    if (m_timer)
        m_timer->SetTime(m_Route->IsUnderConstruction() ? m_Route->RemainingTime() : 0);
}

void ServiceVehicle::SetSteam(bool on)
{
    if (m_steam)
        m_steam->SetEmitting(on);
}

void ServiceVehicle::OnClick()
{
    if (m_Route->IsUnderConstruction())
        WindowsManager::Instance()->OpenWindow("UIRapidWindow", m_Route);
}

void ServiceVehicle::OnHover(bool hover)
{
    MapLook::Tint(GetComponentsInChildren<Sprite>(), hover);
}

bool ServiceVehicle::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier, {{ComponentId::Own, this}});
}

void TieLayer::Describe(Fields<TieLayer>& fields)
{
    fields.Optional("m_porshen", &TieLayer::m_porshen);
}

// Start comes first, since Step() needs the route's length. Placing the vehicle here keeps it from
// appearing at the prefab's position before its first frame.
void TieLayer::Initialize(TrainRouteLogic& route)
{
    Start(route, NORMAL_SPEED);
    m_CurrentAdvance = Step();
    Place();
}

float TieLayer::Step() const
{
    return 1 / Route()->Length();
}

void TieLayer::EachFrame()
{
    const auto& railway = *Route().As<TrainRouteLogic>();
    const std::optional<int> segment = railway.GetProcessingSegment();
    if (const auto tile = segment ? railway.SegmentTile(*segment) : nullptr; tile != m_TargetTile)
    {
        // The search is repeated only when the tile changes. Once no segment is in process the
        // tile is null and the target becomes 1, which sends the vehicle to the tail.
        m_TargetTile = tile;
        m_TargetRouteAdvance = FindAdvanceOn(tile);
    }
    if (m_CurrentAdvance > 1 - Step())
        return DestroyObject();

    // Standing still counts as working: steam and pile driver run at the target and stop on the
    // way.
    const bool isAtWork = !MoveTo(m_TargetRouteAdvance);
    SetSteam(isAtWork);
    if (m_porshen)
        isAtWork ? m_porshen->Play() : m_porshen->Stop();
    Place();
    ShowTime();
}

// Samples the route one map unit at a time from the current place, and stops when the gap to the
// tile's centre starts to grow. Gaps of 5, 3 and 4 end the search at the third sample and return
// the second. A null tile, or one not met ahead, gives 1.
float TieLayer::FindAdvanceOn(Ref<GameTile> tile) const
{
    if (!tile)
        return 1;
    float nearest = kMaxFloat;
    for (float advance = m_CurrentAdvance; advance < 1; advance += Step())
    {
        const Vec2 place = Route()->GetPoint(advance).m_Position;
        if (GameGrid::GetTileIdByWorldCoord(place) != tile->m_id)
            continue;
        const float gap = distance(place, Vec2(tile->m_worldCenterPosition));
        if (gap > nearest)
            return advance - Step();
        nearest = gap;
    }
    return 1;
}

void TieLayer::Place()
{
    const Vec2 place = TakePlace().m_Position;
    GetSceneObject().SetPosition({place, GameGrid::GetStandingDepth(place)});
}

void Kater::Describe(Fields<Kater>& fields)
{
    fields.Optional("m_circleSpawnerIdle", &Kater::m_circleSpawnerIdle);
    fields.Optional("m_windmill", &Kater::m_windmill);
}

void Kater::Initialize(WaterRouteLogic& route)
{
    Start(route, NORMAL_SPEED);
    m_WaveSpawners = GetComponentsInChildren<CircleSpawner>(Inactive::Include);
    Place();
}

// Rounds progress up to the end of the current stage: at 0.5 with 5 stages, ceil(2.5) / 5 = 0.6,
// where the boat then waits.
float Kater::TargetAdvance() const
{
    const auto stages = static_cast<float>(Route()->GetSegmentsCount());
    return Route()->IsUnderConstruction() ? std::ceil(Route()->Progress() * stages) / stages : 1;
}

void Kater::EachFrame()
{
    const bool isMoving = MoveTo(TargetAdvance());
    m_IdleSeconds = isMoving ? 0 : m_IdleSeconds + Time::DeltaTime();
    MakeWaves(isMoving);
    Place();
    ShowTime();
    if (m_CurrentAdvance == 1)
        DestroyObject();
}

void Kater::MakeWaves(bool isMoving)
{
    for (const auto& spawner : m_WaveSpawners)
    {
        // The idle spawner is on while the boat stands, the others while it moves.
        spawner->SetActive((spawner == m_circleSpawnerIdle) != isMoving);
        if (!isMoving && m_Sprite)
            spawner->m_aspectAngle = static_cast<float>(m_Sprite->GetFrame()) * 10;
    }
}

void Kater::Place()
{
    const RoutePoint point = TakePlace();
    SetSteam(point.m_Alpha >= 0.5f);
    if (m_windmill)
        m_windmill->GetComponent<Sprite>()->SetAlpha(point.m_Alpha);

    const Vec2 place = point.m_Position;
    // Rises from 0 when the boat stops to 3 after one second and is back at 0 after two; moving
    // holds it at 0.
    const float bob = kBobHeight * (1 - std::cos(m_IdleSeconds * kPi)) / 2;
    // Ships are sorted by a slightly different measure than trains.
    const float depth =
        GameGrid::BuildingsLayer - ((GameGrid::WIDTH - place.x) / GameGrid::WIDTH + 10 * place.y / -4608);
    // The bob is left out of the depth, so it does not change the sorting.
    GetSceneObject().SetPosition({place.x, place.y + bob, depth});
}
