/*
 * Plays the city screen with simulated taps, drags and wheel turns, then checks what the logic,
 * the views and the window queue report. A test opens some map zones with StartWithCities, enters
 * city 0 by a tap on its map sprite, and swipes or taps from there. The helpers keep no state:
 * they ask the CityScreenManager singleton again at each call, so Shown and Ring follow the
 * swipes, while Quarter stays bound to city 0. Gestures that start a slide are followed by RunFor,
 * because the next gesture or check needs the slide finished.
 */
#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/city/quarters/ContractQuarters.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/CityTrain.h"
#include "game/presentation/city/TrainQuarterView.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "support/PlayTest.h"

#include <set>

namespace
{
/// The shipped game, played by taps and drags.
class CityScreensTest : public PlayTest
{
protected:
    /// With the first cities available, of which the first is in the middle of the map's view.
    void StartWithCities(int count)
    {
        StartPlaying();
        for (int index = 0; index < count; ++index)
            City(index).GetCityLogic()->MapZone()->OpenInstant();
        // Windows left open or queued after the zones have opened would get in the way of the
        // first tap on the map.
        WindowsManager::Instance()->CloseAllWindows();
        RunFor(1);
    }
    void EnterFirstCity()
    {
        Tap(OnMap());
        RunFor(0.6f);
        // A failed ASSERT_EQ leaves this helper but not the test that called it, so the test's
        // next lines still run.
        ASSERT_EQ(Cities().ShownCity(), &City(0));
    }
    /// Towards the next city, or the previous one for a negative distance.
    void Swipe(float pixels = 700)
    {
        // The drag is centred on x = 800: 700 pixels run from 1150 to 450, and -700 from 450 to
        // 1150.
        Drag({800 + pixels / 2, 450}, {800 - pixels / 2, 450});
        // The slide must be over before the next gesture, since a swipe made on the way is not
        // heeded.
        RunFor(1.1f);
    }

    static CityScreenManager& Cities() { return *CityScreenManager::Instance(); }
    static CityScreenLogic& City(int index) { return *Cities().Cities().at(index); }
    static Ref<CityMapSprite> OnMap() { return City(0).GetCityLogic()->GetComponent<CityMapSprite>(); }
    static CityScreen& Shown() { return *Cities().GetCityScreen(); }
    static BaseQuarterLogic& Quarter(QuarterType type) { return *City(0).GetQuarters({type}).at(0); }
    // The id is looked up in city 0, so this is of use while that city is shown. The result is
    // empty once the quarter's view is gone.
    static Ref<QuarterView> View(QuarterType type) { return Shown().GetQuarterView(Quarter(type).Id()); }
    /// The places in the list of the previous, the shown and the next city.
    static std::string Ring()
    {
        // "340" reads as city 4 shown between cities 3 and 0; a missing neighbour gives "-".
        std::string ring;
        for (const auto& screen : {Cities().CityScreenPrev(), Cities().GetCityScreen(), Cities().CityScreenNext()})
            ring += screen ? std::to_string(IndexOf(Cities().Cities(), screen->City().Get())) : "-";
        return ring;
    }

    /// Taps, and withdraws the request for a window before it is served.
    bool TapOpens(Spot spot, std::string_view windowName)
    {
        Tap(spot);
        // A window still waiting in the queue counts too, so the check need not wait for it to
        // open.
        const bool opened = WindowsManager::Instance()->IsWindowExistsOrEqueued(windowName);
        WindowsManager::Instance()->CloseAllWindows();
        RunFor(1);
        return opened;
    }
};
} // namespace

TEST_F(CityScreensTest, ALoneCitySpringsBackAndLeavesNothingBehind)
{
    StartWithCities(1);
    EnterFirstCity();
    Swipe();
    // With no second city there is no neighbour to slide to, so 700 pixels, enough to change
    // cities elsewhere, must end at x = 0 again.
    EXPECT_EQ(Ring(), "-0-");
    EXPECT_EQ(Shown().GetSceneObject().LocalPosition().x, 0);
    EXPECT_TRUE(TapOpens(View(QuarterType::Administartion), "UICityAdminView"));

    // The reference is held across leaving the city, to tell afterwards whether the same view
    // object is used again.
    const auto station = View(QuarterType::TransportTrain).As<TrainQuarterView>();
    WaitUntil([&] { return static_cast<bool>(station->Train()); }, 6);
    RunFor(8);
    Screenshot("city-first-visit");

    PressEscape();
    Frames(3);
    // The view itself lives on after the screen has closed, but it must have let go of its quarter
    // and its train, or the next user of the pooled view would inherit them.
    EXPECT_FALSE(station->Quarter());
    EXPECT_FALSE(station->Train());
    EXPECT_FALSE(Scenes::Find<CityScreen>());
    EnterFirstCity();
    EXPECT_EQ(View(QuarterType::TransportTrain), station) << "It comes from the pool";
}

TEST_F(CityScreensTest, TwoCitiesHaveEachOtherOnBothSides)
{
    StartWithCities(2);
    EnterFirstCity();
    // In a ring of two the other city is both the previous and the next one, which needs a screen
    // on each side of the shown one.
    EXPECT_EQ(Ring(), "101");
    Swipe(200);
    EXPECT_EQ(Ring(), "101") << "Short of the mark";
    // From city 0: forward shows 1 ("010"), forward again wraps to 0 ("101"), and backward wraps
    // to 1 ("010").
    for (const auto& [pixels, ring] : {std::pair{700.f, "010"}, {700.f, "101"}, {-700.f, "010"}})
    {
        Swipe(pixels);
        EXPECT_EQ(Ring(), ring);
    }
}

TEST_F(CityScreensTest, SwipesGoRoundTheRingAlsoAfterAJump)
{
    StartWithCities(5);
    EnterFirstCity();
    // The start is "401". Five steps backward pass 4, 3, 2 and 1 and end at "401" again, so the
    // wrap is crossed at the first step and the circle is closed.
    for (const char* ring : {"340", "234", "123", "012", "401"})
    {
        Swipe(-700);
        EXPECT_EQ(Ring(), ring);
    }

    const Ref<CityScreen> left = Shown();
    bool arrived = false;
    // The neighbour is swapped before the move, so one step leads from city 0 straight to city 2.
    Cities().ReplaceNextCity(City(2).CityItemId());
    left->MoveToNextScreen([&] { arrived = true; });
    Swipe(-700); // Not heeded on the way.
    EXPECT_TRUE(arrived);
    // The ring is rebuilt around the city arrived at: 1 and 3 stand beside 2, not the neighbours
    // of city 0.
    EXPECT_EQ(Ring(), "123");
    const Vec3 parked = left->GetSceneObject().Position();
    Swipe();
    EXPECT_EQ(Ring(), "234");
    // The screen left by the jump must not be dragged along by later swipes.
    EXPECT_EQ(left->GetSceneObject().Position(), parked);
}

TEST_F(CityScreensTest, AQuarterAnswersTapsByItsStateFromPlotToDemolition)
{
    StartWithCities(1);
    EnterFirstCity();
    constexpr auto kMarket = QuarterType::Trade;
    auto& market = dynamic_cast<TradeQuarterLogic&>(Quarter(kMarket));
    // This view of the plot is kept for the whole test: it hides while the quarter stands and has
    // to come back after the demolition.
    const auto plot = Shown().GetBuildingZoneView(market.ZoneBuildingId());
    const auto later = FindBy(City(0).BuildingZones(), &BuildingZoneLogic::State, BuildingZoneState::LevelRequiered);
    EXPECT_TRUE(TapOpens(plot->Shield(), "UIBuildingWindow"));
    EXPECT_TRUE(TapOpens(Shown().GetBuildingZoneView(later->ItemId()), "UIBuildingZoneLevelWindow"));

    ReachLevel(10);
    ASSERT_TRUE(City(0).StartBuildingQuarter(market.Id()));
    // Inactive labels are included so that the same label can be followed whether it is showing or
    // not.
    const auto timer = View(kMarket)->GetComponentInChildren<TimeLabelDHMS>(Inactive::Include);
    EXPECT_FALSE(plot->IsActiveInHierarchy());
    EXPECT_TRUE(timer->IsActiveInHierarchy());
    EXPECT_EQ(OnMap()->Shield()->State(), ShieldState::Building);
    EXPECT_TRUE(TapOpens(View(kMarket), "UIRapidWindow"));
    // The event is answered only for the quarter's own item id; an id one higher is turned down.
    EXPECT_FALSE(Shown().CallEvent(ComponentId::CityScreenBuildingQuarter, UIEventId::OnClick, market.ItemId() + 1));
    EXPECT_TRUE(Shown().CallEvent(ComponentId::CityScreenBuildingQuarter, UIEventId::OnClick, market.ItemId()));
    WindowsManager::Instance()->CloseAllWindows();
    Screenshot("city-building");

    market.FinishBuilding(false);
    EXPECT_FALSE(timer->IsActiveInHierarchy());
    EXPECT_EQ(View(kMarket)->Shield()->State(), ShieldState::Idle);

    const auto contract = Make<Contract>(ContractData(market, *market.GetContracts().at(0)));
    ContractManager::Instance()->RegisterContract(contract);
    contract->Execute();
    EXPECT_TRUE(timer->IsActiveInHierarchy());
    // Hiding the clocks takes away just the label. The contract runs on, as the window offered by
    // the next tap shows.
    GameSettingsManager::Instance()->SetShowClockPreference(false);
    EXPECT_FALSE(timer->IsActiveInHierarchy());
    EXPECT_TRUE(TapOpens(View(kMarket), "UIRapidContractWindow"));

    contract->FreeRapidCompleteExecution();
    // A finished contract waits for a tap: it turns Closed, and the shield Idle, only when the
    // player collects.
    EXPECT_EQ(View(kMarket)->Shield()->State(), ShieldState::NeedClick);
    Tap(View(kMarket));
    EXPECT_EQ(contract->State(), ContractState::Closed);
    EXPECT_EQ(View(kMarket)->Shield()->State(), ShieldState::Idle);
    DropManager::Instance()->CollectRegisteredDrop();

    Cities().ActivateSelectionMode();
    // In selection mode a tap means demolition. The administration does not answer with its usual
    // window, while the market offers its destroy window.
    EXPECT_FALSE(TapOpens(View(QuarterType::Administartion), "UICityAdminView"));
    EXPECT_TRUE(TapOpens(View(kMarket), "UIQuarterDestroyWindow"));
    City(0).DestroyQuarter(market);
    EXPECT_FALSE(View(kMarket));
    EXPECT_EQ(plot->Shield()->State(), ShieldState::BuildingZone);
}

TEST_F(CityScreensTest, TheNamePlateOfEveryWorkingQuarterOpensIt)
{
    StartWithCities(1);
    EnterFirstCity();
    int tapped = 0;
    for (const auto& quarter : City(0).GetQuarters())
    {
        const auto view = Shown().GetQuarterView(quarter->Id());
        // Quarters that are not working, or have no view in the shown city, have no plate to tap.
        if (!quarter->IsWorking() || !view)
            continue;
        Tap(*view->GetSceneObject().FindChild("Name"));
        RunFor(0.5f);
        EXPECT_TRUE(WindowsManager::Instance()->TopWindow()) << quarter->Item()->Name();
        WindowsManager::Instance()->CloseAllWindows();
        RunFor(1);
        ++tapped;
    }
    // Without this the test would pass even if the loop had skipped each quarter.
    EXPECT_GE(tapped, 3);
}

TEST_F(CityScreensTest, TheShieldOnTheMapPaysTheTaxWithoutEnteringTheCity)
{
    StartWithCities(1);
    AdministrationQuarterLogic& hall = *City(0).AdministartionQuarter();
    // One tick as long as the whole tax period makes the tax due at once, without playing through
    // it.
    hall.Tick(AdministrationQuarterLogic::m_TaxTimeConst);
    RunFor(2);
    Screenshot("city-on-map");
    const int before = Silver();
    Tap(OnMap()->Shield());
    DropManager::Instance()->CollectRegisteredDrop();
    EXPECT_EQ(Silver(), before + hall.GetTaxSilverAmount());
    EXPECT_EQ(OnMap()->Shield()->State(), ShieldState::Hiden);
    EXPECT_FALSE(Cities().Visible());
}

TEST_F(CityScreensTest, TheShieldOnTheMapEntersACityAtWorkAndCollectsWhatItsQuartersFinished)
{
    StartWithCities(1);
    ReachLevel(10);
    auto& market = dynamic_cast<TradeQuarterLogic&>(Quarter(QuarterType::Trade));
    ASSERT_TRUE(City(0).StartBuildingQuarter(market.Id()));
    ASSERT_EQ(OnMap()->Shield()->State(), ShieldState::Building);
    // The same shield has two uses: in the Building state a tap enters the city, in the NeedClick
    // state it collects.
    Tap(OnMap()->Shield());
    RunFor(0.6f);
    EXPECT_EQ(Cities().ShownCity(), &City(0));
    Game().HideCityScreen();
    RunFor(1);

    market.FinishBuilding(false);
    const auto contract = Make<Contract>(ContractData(market, *market.GetContracts().at(0)));
    ContractManager::Instance()->RegisterContract(contract);
    contract->Execute();
    contract->FreeRapidCompleteExecution();
    ASSERT_EQ(OnMap()->Shield()->State(), ShieldState::NeedClick);
    // The reward decides the shield's picture: its first item if it has some, otherwise the silver
    // coin.
    const Pay reward = contract->GetFixedReward();
    EXPECT_EQ(OnMap()->Shield()->ResourceTextureId(),
              reward.m_Items.empty() ? ImageManager::SILVER_COIN : reward.m_Items.front().m_ItemId);
    Tap(OnMap()->Shield());
    EXPECT_EQ(contract->State(), ContractState::Closed);
    EXPECT_NE(OnMap()->Shield()->State(), ShieldState::NeedClick);
    EXPECT_FALSE(Cities().Visible()) << "collected from the map";
    DropManager::Instance()->CollectRegisteredDrop();
}

TEST_F(CityScreensTest, EveryLevelOfEveryQuarterHasItsPictureAndEveryStationItsTrain)
{
    StartWithCities(5);
    EnterFirstCity();
    // Checks the pictures of hidden parts as well, and waits for a train only at a working
    // station, since one under construction need not have any.
    const auto expectWhole = [&](BaseQuarterLogic& quarter) {
        WindowsManager::Instance()->CloseAllWindows();
        const auto view = Shown().GetQuarterView(quarter.Id());
        for (const auto& picture : view->GetComponentsInChildren<UITexturePlus>(Inactive::Include))
            EXPECT_TRUE(picture->GetTexture()) << picture->TextureName();
        if (quarter.Type() == QuarterType::TransportTrain && quarter.IsWorking())
            WaitUntil([&] { return static_cast<bool>(view.As<TrainQuarterView>()->Train()); }, 6);
    };
    for (int index = 0; index < 5; ++index)
    {
        // One quarter of each kind is put up, whatever the rules say, and taken through its levels.
        std::set<int> kinds, plots;
        for (const auto& quarter : City(index).GetQuarters())
        {
            const int plot = quarter->ZoneBuildingId();
            // A quarter with plot 0 is not skipped. For the others the order of the tests matters:
            // if the plot is taken, the kind is not yet marked as seen. With A on plot 5, B on
            // plot 5 and B on plot 6, the first B is passed over and the second still gets its
            // turn.
            if (plot != 0 && (plots.contains(plot) || !kinds.insert(quarter->ItemId()).second))
                continue;
            if (plot != 0)
            {
                plots.insert(plot);
                City(index).GetBuildingZoneByItemId(plot)->SetState(BuildingZoneState::Builded);
                quarter->StartBuilding();
                // The quarter was started directly, not through the city's StartBuildingQuarter,
                // so its view is asked for here before the pictures are checked.
                Shown().CreateQuarter(*quarter);
                expectWhole(*quarter);
                quarter->FinishBuilding(true);
            }
            // The loop's head checks the quarter as it stands and after each upgrade, its body
            // during one. Two upgrades thus give five checks.
            for (expectWhole(*quarter); quarter->HasUpgrade(); expectWhole(*quarter))
            {
                quarter->ForcingStartUpgrading();
                expectWhole(*quarter);
                quarter->FinishUpgrading(true);
            }
        }
        // Keeps the shown city in step with index, since expectWhole looks for views in the shown
        // one.
        Swipe();
    }
    RunFor(20);
    Screenshot("city-grown");
}

TEST_F(CityScreensTest, OnASmallScreenTheGroundAlwaysFillsTheViewsHeight)
{
    SetScreenSize(1280, 720);
    StartWithCities(1);
    EnterFirstCity();
    Screenshot("city-small");
    // Tells how far a height of the view lies above a height of the ground, measured from the
    // city's origin; 0 means that they meet.
    const auto groundGap = [](float viewportY, float groundY) {
        return Game().MainCamera()->ViewportToWorld({0, viewportY, 0}).y - Shown().GetSceneObject().Position().y -
               groundY;
    };
    Drag({640, 150}, {640, 600});
    EXPECT_NEAR(groundGap(0, 0), 0, 0.01f);

    TurnWheel(20);
    RunFor(1);
    EXPECT_GT(groundGap(0, 0), 50) << "It has zoomed in";
    // Twice the notches that zoomed in, so the zoom runs to its outer limit. There the view spans
    // the ground from 0 to 1536.
    TurnWheel(-40);
    RunFor(2);
    EXPECT_NEAR(groundGap(0, 0), 0, 1);
    EXPECT_NEAR(groundGap(1, 1536), 0, 2);
    EXPECT_EQ(Shown().GetSceneObject().LocalPosition().x, 0);
}
