#pragma once

#include "base/Object.h"

#include <vector>

class BaseQuarterLogic;
class Contract;
class MineLogic;
class RouteLogic;
class TransportEngine;

/// The contracts for which "UITransportWindow" puts a train or ship together. Open it with a cleared screen.
struct UITransportWindowContext
{
    /// Under which the contract and the transport are registered: the route's id.
    int m_UniqueId = 0;
    /// Shown first; without it, the first of the list.
    Ptr<Contract> m_ActiveContract;
    std::vector<Ptr<Contract>> m_Contracts;
    Ref<RouteLogic> m_Route;
    /// Whose resource the start uses up; none for passengers.
    Ref<MineLogic> m_Mine;
    // The houses at the two ends of a passenger route.
    Ref<BaseQuarterLogic> m_Quarter;
    Ref<BaseQuarterLogic> m_OppositesQuarter;
    /// The city at the other end of a mine's route.
    int m_CityItemId = 0;
    bool m_TransportStartReverse = false;
    /// Chosen as soon as the window is open.
    Ref<TransportEngine> m_SelectedEngine;
};
