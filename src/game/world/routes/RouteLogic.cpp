/*
 * Runs the life of a route: waiting, building, working, upgrading and decaying, with one timer
 * shared by building and upgrading. The Check methods test whether a step is possible, and the
 * Start and Rapid methods test again before they take payment. Tick counts the timer down and lets
 * the Finish methods move on to Working. State changes go through Enter, which tells the
 * listeners, while Restore loads the saved state directly and attaches the route to its end nodes.
 * Prices, durations and level limits come from the derived kinds.
 */
#include "game/world/routes/RouteLogic.h"

#include "base/Maths.h"
#include "game/content/LocMan.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/RapidFinish.h"
#include "game/economy/Spend.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/world/Construction.h"
#include "game/world/routes/RouteManager.h"

namespace
{
constexpr auto kContext = GameTransactionContextType::route;
}

Ref<Object> RouteFakeNode::LinkRoute(RouteLogic& route)
{
    // Answers with the node itself, since null would mean a refusal.
    AddRoute(route);
    return this;
}

void RouteLogic::Initialize(const RouteProfile& profile)
{
    MapObjectLogic::Initialize(profile);
    m_Path = RoutePath(profile.m_ControlPoints);
    RouteManager::Instance()->RegisterRoute(this);
}

float RouteLogic::Progress() const
{
    // With 30 of 120 seconds left this gives 0.75. A route that has no duration counts as
    // complete, which also avoids dividing by zero.
    return m_DurationTime > 0 ? Clamp01(1 - m_RemainingTime / m_DurationTime) : 1;
}

void RouteLogic::SetOccupied(bool occupied)
{
    // The new value is already stored when the event fires, and setting the same value again fires
    // nothing.
    if (std::exchange(m_Occupied, occupied) != occupied)
        OccupiedChanged(this, occupied);
}

std::string RouteLogic::ToString() const
{
    return Format("[RouteLogic: ID={0}, State={1}]", Id(), m_State);
}

void RouteLogic::RestoreNodeLink(Ref<IRouteNode> node, Ref<Object> link)
{
    // Matches by node, so it works only once the end nodes are known. A node that is neither end
    // is ignored.
    if (node == HeadNode())
        m_HeadLink = link;
    else if (node == TailNode())
        m_TailLink = link;
}

float RouteLogic::Length() const
{
    // Falls back to 1 for a path without length, so that figures derived from it, such as the
    // water segment count, do not drop to zero.
    return m_Path.SmoothLength() > 0 ? m_Path.SmoothLength() : 1;
}

RoutePoint RouteLogic::GetPoint(float advance, bool reverse) const
{
    // Advance is measured from the end where the trip starts: 0.25 in reverse is the path's point
    // at 0.75, turned round by 180 degrees.
    RoutePoint point = m_Path.GetPoint(reverse ? 1 - advance : advance);
    if (reverse)
        point.m_Angle += 180;
    return point;
}

Vec3 RouteLogic::GetShieldPoint(float advance, bool reverse) const
{
    const Vec3 given = reverse ? GetRouteProfile().m_TailNodeShieldPos : GetRouteProfile().m_HeadNodeShieldPos;
    // A zero vector in the profile means that no position was given; only then does advance
    // matter.
    return given == Vec3(0) ? GetPoint(advance, reverse).m_Position : given;
}

void RouteLogic::Enter(RouteState state)
{
    m_State = state;
    // Clears what is left of the timer when a route gets to work early, through a rapid finish or
    // a recovery. Listeners are told last and so see the new state and time.
    if (state == RouteState::Working)
        m_RemainingTime = 0;
    StateChanged(this, state);
}

CheckResult RouteLogic::CheckStartBuilding()
{
    if (m_State != RouteState::WaitingForBuilding)
        return {.m_Message = LocMan::GetStr("invalid_route_state")};
    // The tail is asked only if the head agrees, so the first refusal is the one reported.
    const CheckResult atHead = HeadNode()->CanLinkRoute(*this);
    return atHead ? TailNode()->CanLinkRoute(*this) : atHead;
}

RapidFinish RouteLogic::RapidFinishIn(RouteState timed) const
{
    const bool building = timed == RouteState::Building;
    return {.due = m_State == timed,
            .price = building ? GetRapidFinishBuildingPrice() : GetRapidFinishUpgradingPrice(),
            .context = kContext,
            .contextItemId = Id(),
            .report = [building, id = Id(), level = m_Level + 1](const Pay& price, int boughtGold) {
                if (building)
                    StatisticsManager::Instance()->ReportRouteBuildAccelerate(id, price, boughtGold);
                else
                    StatisticsManager::Instance()->ReportRouteRapidFinishUpgrading(id, level, price, boughtGold);
            }};
}

bool RouteLogic::CheckRapidFinishBuilding(Action continueAction)
{
    return RapidFinishIn(RouteState::Building).Check(std::move(continueAction));
}

bool RouteLogic::CheckStartUpgrading(Action continueAction)
{
    // Gives a reason for each refusal, whereas StartUpgrading tests the same conditions and simply
    // returns.
    if (m_State != RouteState::Working || m_Occupied)
        Construction::Refuse("invalid_route_state");
    else if (m_Level >= GetMaxLevel())
        Construction::Refuse("route_max_level_reached");
    else
        return Tools::CheckWithdraw(GetStartUpgradingPrice(), std::move(continueAction));
    return false;
}

bool RouteLogic::CheckRapidFinishUpgrading(Action continueAction)
{
    return RapidFinishIn(RouteState::Upgrading).Check(std::move(continueAction));
}

void RouteLogic::StartBuilding()
{
    // Price and duration are read while the route still waits for building, since both depend on
    // that state and on the decaying neighbour.
    const Pay price = GetStartBuildingPrice();
    if (!CheckStartBuilding() || !Tools::CanWithdraw(price))
        return;
    m_RemainingTime = m_DurationTime = GetBuildingDuration();
    m_HeadLink = HeadNode()->LinkRoute(*this);
    m_TailLink = TailNode()->LinkRoute(*this);
    StatisticsManager::Instance()->ReportRouteBuildStart(Id(), price, Tools::Spend(price, kContext, Id()));

    m_Level = GetBuildingLevel();
    // Has to run before the state becomes Building: a train route counts its segments here, and in
    // that state it would just read back its own stored count.
    OnStartBuilding();
    // Last, because all of the above takes over from a decaying neighbour.
    for (const auto& adjacent : RouteManager::Instance()->FindAdjacentRoutes(*this))
        adjacent->FinishDecaying();
    Enter(RouteState::Building);
}

void RouteLogic::FinishBuilding()
{
    if (m_State != RouteState::Building || m_RemainingTime > 0)
        return;
    ForceWorkingState();
    // Only a build that ran its full time queues this message; a rapid finish does not.
    MessageManager::Instance()->EnqueueMessage(Make<PushMessageRoute>(*this));
}

void RouteLogic::RapidFinishBuilding()
{
    if (RapidFinishIn(RouteState::Building).Take())
        ForceWorkingState();
}

void RouteLogic::StartUpgrading()
{
    const Pay price = GetStartUpgradingPrice();
    if (m_State != RouteState::Working || m_Occupied || m_Level >= GetMaxLevel() || !Tools::CanWithdraw(price))
        return;
    StatisticsManager::Instance()->ReportRouteStartUpgrading(Id(), m_Level, price, Tools::Spend(price, kContext, Id()));
    // The level stays as it is until the upgrade ends, because duration and rapid price look up
    // the row of the next level while it runs.
    m_RemainingTime = m_DurationTime = GetUpgradingDuration();
    Enter(RouteState::Upgrading);
}

void RouteLogic::FinishUpgrading()
{
    if (m_State != RouteState::Upgrading || m_RemainingTime > 0)
        return;
    // Raised before the state changes, so that listeners find the new level.
    ++m_Level;
    ForceWorkingState();
}

void RouteLogic::RapidFinishUpgrading()
{
    if (!RapidFinishIn(RouteState::Upgrading).Take())
        return;
    ++m_Level;
    ForceWorkingState();
}

void RouteLogic::Downgrade()
{
    // Only a route at its maximum loses a level, so a second call does nothing as long as the
    // maximum stays the same.
    if (m_State == RouteState::Working && !m_Occupied && m_Level == GetMaxLevel() && m_Level > 0)
        --m_Level;
}

void RouteLogic::ForceWorkingState()
{
    Enter(RouteState::Working);
    OnCloseRapidWindow();
}

void RouteLogic::StartDecaying()
{
    // An occupied route does not start to decay; the call is ignored and has to be repeated once
    // the route is free.
    if ((m_State == RouteState::Working || IsUnderConstruction()) && !m_Occupied)
        Enter(RouteState::Decaying);
}

void RouteLogic::Recover()
{
    if (m_State == RouteState::Decaying)
        Enter(RouteState::Working);
}

void RouteLogic::FinishDecaying()
{
    // Does nothing in other states, which lets StartBuilding call it on every adjacent route. The
    // level is left alone, since the next build sets it anew.
    if (m_State == RouteState::Decaying)
        Enter(RouteState::WaitingForBuilding);
}

void RouteLogic::Tick(float deltaTime)
{
    // Set at the end of Restore, so no time passes before the end nodes are attached.
    if (!m_Initialized)
        return;
    if (IsUnderConstruction() && LogicTimeManager::Instance()->RouteTimerEnabled())
    {
        Construction::CountDown(m_RemainingTime, deltaTime);
        // Both test the state and the timer themselves, so at most one of them acts in a tick.
        FinishUpgrading();
        FinishBuilding();
    }
    OnUpdateTime(m_RemainingTime);
}

void RouteLogic::Persist(SaveTable table)
{
    // The same calls serve saving and loading, so renaming a key would lose that value from
    // existing saves.
    table.Field("state", m_State);
    table.Field("remaining_time", m_RemainingTime);
    table.Field("duration_time", m_DurationTime);
    table.Field("level", m_Level);
}

bool RouteLogic::Restore(const Dictionary& data)
{
    Persist(SaveTable::Reading(data));
    // Saved values are brought into range first: an unknown state becomes waiting for building,
    // and a negative level becomes 0.
    if (!IsDefined(m_State))
        m_State = RouteState::WaitingForBuilding;
    m_Level = std::max(0, m_Level);
    const RouteProfile& profile = GetRouteProfile();
    // A prebuilt route works from the start, whatever was saved, except that a running upgrade
    // keeps its state and timer.
    if (profile.m_IsPrebuilt && m_State != RouteState::Upgrading)
        ForceWorkingState();

    m_HeadNode = RouteManager::Instance()->GetRouteNode(profile.m_HeadNodeId);
    m_TailNode = RouteManager::Instance()->GetRouteNode(profile.m_TailNodeId);
    // AddRoute does not look for duplicates, so restoring the same route twice would list it twice
    // at each end.
    HeadNode()->AddRoute(this);
    TailNode()->AddRoute(this);
    m_Initialized = true;
    return true;
}

Pay RouteLogic::RapidPrice() const
{
    // Any state but Building takes the upgrading price, which the route kinds leave empty when no
    // upgrade is running.
    return m_State == RouteState::Building ? GetRapidFinishBuildingPrice() : GetRapidFinishUpgradingPrice();
}

bool RouteLogic::Rapid()
{
    // Each check receives the matching finish as its continuation, so that it can be carried out
    // later if the check does not pass at once. The result tells whether a finish was called right
    // here.
    if (CheckRapidFinishBuilding(Bind(this, &RouteLogic::RapidFinishBuilding)))
        RapidFinishBuilding();
    else if (CheckRapidFinishUpgrading(Bind(this, &RouteLogic::RapidFinishUpgrading)))
        RapidFinishUpgrading();
    else
        return false;
    return true;
}

std::string RouteLogic::TitleLabel() const
{
    return LabelOfTimer("fast_complete_route_building_caption", "fast_complete_route_upgrading_caption");
}

std::string RouteLogic::TimerLabel() const
{
    return LabelOfTimer("fast_complete_route_building_time_label", "fast_complete_route_upgrading_time_label");
}

std::string RouteLogic::PriceLabel() const
{
    return LabelOfTimer("fast_complete_route_building_price_label", "fast_complete_route_upgrading_price_label");
}

std::string RouteLogic::LabelOfTimer(std::string_view whileBuilding, std::string_view whileUpgrading) const
{
    // Empty when nothing is under construction, so the title, timer and price labels disappear
    // together.
    return IsUnderConstruction() ? LocMan::GetStr(m_State == RouteState::Building ? whileBuilding : whileUpgrading)
                                 : "";
}
