#pragma once

// The fixture of the tests that play the windows of a city's quarters.

#include "RunningContracts.h"
#include "game/city/CityLogic.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/GUIManager.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/QuarterView.h"
#include "game/world/zones/GlobalMapZone.h"

using namespace RunningContracts;

/// The first city of the shipped game, entered from the map; each test pays by taps on its windows.
class CityWindowsTest : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        ReachLevel(10);
        EnterFirstCity();
    }
    void EnterFirstCity()
    {
        FirstCity().GetCityLogic()->MapZone()->OpenInstant();
        CloseWindows();
        RunFor(1);
        Tap(FirstCity().GetCityLogic()->GetComponent<CityMapSprite>());
        RunFor(0.6f);
        ASSERT_EQ(CityScreenManager::Instance()->ShownCity(), &FirstCity());
        GUIManager::SetPurchaseConfirmEnabled(false);
    }
    static CityScreen& Shown() { return *CityScreenManager::Instance()->GetCityScreen(); }
    static Ref<QuarterView> View(const BaseQuarterLogic& quarter) { return Shown().GetQuarterView(quarter.Id()); }
    static AdministrationQuarterLogic& Hall() { return *FirstCity().AdministartionQuarter(); }
    /// Lets the drops fly home.
    void CollectDrops()
    {
        while (!DropManager::Instance()->DropRegistry().empty())
            DropManager::Instance()->CollectRegisteredDrop();
        RunFor(1);
    }
    /// Pulls the quarter down by its window with no money left, and lets the refund fly home.
    void PullDownPenniless(const BaseQuarterLogic& quarter)
    {
        RunFor(1);
        CollectDrops();
        CityScreenManager::Instance()->ActivateSelectionMode();
        SetMoney(0, 0);
        Tap(View(quarter));
        Window("UIQuarterDestroyWindow");
        TapTwice("Destroy");
        CollectDrops();
    }
    /// Houses in every city, all cities open, and the first train route between the first city and another built.
    static Ref<RouteLogic> OpenPassengerRoute()
    {
        for (const auto& city : CityScreenManager::Instance()->Cities())
        {
            city->GetCityLogic()->MapZone()->OpenInstant();
            for (const auto& houses : city->GetQuarters({QuarterType::Residential}))
                if (!houses->IsPlaced())
                {
                    // Through the city, so that its screen shows them.
                    if (!city->StartBuildingQuarter(houses->Id()))
                        houses->StartBuilding();
                    houses->FinishBuilding(true);
                }
        }
        const auto& routes = FirstCity().GetCityLogic()->Routes();
        const Ref<RouteLogic> route = FindFirst(routes, [](const Ref<RouteLogic>& each) {
            return each->HeadNode().As<CityLogic>() && each->TailNode().As<CityLogic>() &&
                   each->GetTransportType() == TransportType::Train;
        });
        SetMoney(1000000, 1000);
        const CheckResult check = route->CheckStartBuilding();
        EXPECT_TRUE(check) << check.m_Message;
        route->StartBuilding();
        route->RapidFinishBuilding();
        EXPECT_EQ(route->State(), RouteState::Working);
        return route;
    }
    /// Changes a field of the catalogue for one test.
    template <class T>
    struct Override
    {
        Override(const T& field, T value) : field(const_cast<T&>(field)), saved(std::exchange(this->field, value)) {}
        ~Override() { field = saved; }
        T& field;
        T saved;
    };
    void TapTwice(std::string_view button)
    {
        TapButton(button);
        if (Shows(button))
            TapButton(button);
        RunFor(1);
    }
};
