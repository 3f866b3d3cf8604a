#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Scenes.h"
#include "game/common/ids/ContractIds.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/hud/shields/ShieldViews.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/locations/LocationManager.h"
#include "game/locations/LocationVictoryCondition.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/windows/contracts/quarters/UICollectionTransportWindow.h"
#include "game/windows/locations/UIGiftTrainWindow.h"
#include "game/windows/locations/UILocationLevelRewardProgress.h"
#include "game/windows/locations/results/CoffeeLocationWindows.h"
#include "game/windows/locations/results/UICoffeeLocationGraph.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/UILabel.h"

#include <chrono>

using namespace std::chrono_literals;

namespace
{
using Clock = std::chrono::steady_clock;

Ref<Location> EventMap(int locationItemId)
{
    return LocationManager::Instance()->FindLocation(locationItemId);
}

/// The event's card on the left HUD; null while it has none.
Ref<UIHUDShieldView> ShieldOf(int locationItemId)
{
    const Ref<UIHUDShieldPanel> panel = UIHUDShieldPanel::Current();
    return panel ? panel->GetView(EventMap(locationItemId)) : nullptr;
}

double Milliseconds(Clock::duration duration)
{
    return std::chrono::duration<double, std::milli>(duration).count();
}

/// The map quarter that offers the zeppelin.
MapQuarterLogic& ZeppelinYard()
{
    for (const auto& quarter : MapQuartersManager::Instance()->Quarters())
        if (quarter->ItemData() && Contains(quarter->ItemData()->m_contracts, ContractIds::kZeppelin))
            return *quarter;
    throw std::runtime_error("No map quarter offers the zeppelin");
}

Ref<Contract> Zeppelin()
{
    for (const Ptr<Contract>& contract : ContractManager::Instance()->Contracts())
        if (contract->ID() == ContractIds::kZeppelin)
            return contract;
    return nullptr;
}

/// The shipped game against its own server, whose rota runs the winter fair on the tests' clock, then the air
/// regatta and the coffee harvest. Each event is started as a player does: by its card on the main map.
class EventMapsTest : public PlayTest
{
protected:
    void SetUp() override
    {
        UseGameServer();
        StartPlaying();
        // The day's bonus, whose window would come at every poll, is not what these tests are about.
        m_Server->Change([](ServerState& state) {
            for (Account& account : state.accounts)
                account.lastBonusDay = std::int64_t{1} << 40;
        });
        RunFor(6);
        CloseWindows();
        SetMoney(50'000, 500);
        // Old enough for all three.
        int level = Player().PlayerLevel();
        for (const int event : {LocationIds::kChristmas, LocationIds::kAirEvent, LocationIds::kCoffeeEvent})
            level = std::max(level, EventMap(event)->Item()->PlayerLevel());
        if (level > Player().PlayerLevel())
            ReachLevel(level);
    }

    /// Lets the server's time come to the event's run, as a player away for that long.
    void ComeBackWhenItRuns(int locationItemId)
    {
        if (const std::int64_t wait = EventMap(locationItemId)->StartTimestamp() - Tools::GetUnixTimeInSeconds();
            wait > 0)
            RestartAfter(std::chrono::seconds(wait + 3600));
        CloseWindows();
    }

    /// Taps the event's card on the main map, then the start window's button, and waits for the event's map to be
    /// drawn. Gives the price first.
    void StartByItsShield(int locationItemId)
    {
        Give(EventMap(locationItemId)->GetStartPrice().m_Items);
        CloseWindows();
        WaitUntil([&] { return static_cast<bool>(ShieldOf(locationItemId)); }, 10);
        RunFor(1);
        const Clock::time_point tapped = Clock::now();
        Tap(ShieldOf(locationItemId));
        Window("UILocationStartWindow");
        TapButton("Accept");
        WaitUntil([&] { return GameManager::LocationItemId() == locationItemId; }, 10);
        WaitForLevel();
        (void)Capture();
        m_ToTheMap = Clock::now() - tapped;
        ASSERT_EQ(EventMap(locationItemId)->State(), LocationState::Working);
    }

    /// Taps the button of the result window and waits for the main map's first picture.
    void GoHomeBy(std::string_view window, std::string_view button)
    {
        Window(window);
        const Clock::time_point tapped = Clock::now();
        TapButton(button);
        WaitUntil([] { return GameManager::Instance() && GameManager::IsOnMainMap(); }, 10);
        WaitForLevel();
        (void)Capture();
        m_Home = Clock::now() - tapped;
        RecordProperty("to_the_map_ms", Format("{0:.0f}", Milliseconds(m_ToTheMap)));
        RecordProperty("home_ms", Format("{0:.0f}", Milliseconds(m_Home)));
        std::printf("Switch to the event map %.0f ms, back home %.0f ms\n", Milliseconds(m_ToTheMap),
                    Milliseconds(m_Home));
    }

    /// Starts the zeppelin's flight at its yard, as a player does.
    void StartAFlight()
    {
        const auto* zeppelin = FindItem<ContractItem>(ContractIds::kZeppelin);
        Give(zeppelin->m_startItems);
        MapQuarterLogic& yard = ZeppelinYard();
        MapCameraController::Current()->HardUpdateCameraPosition(yard.GetSceneObject().Position());
        Frames(2);
        Tap(yard);
        Window<UICollectionTransportWindow>();
        TapButton("Start");
        RunFor(0.5f);
    }

    Clock::duration m_ToTheMap{};
    Clock::duration m_Home{};
};
} // namespace

TEST_F(EventMapsTest, EachCardShowsOnlyWhileItsEventCanStartAndGoesWhenTheServersTimePassesItsFinish)
{
    // A day and a half into the winter fair: its card, and none for the events to come.
    WaitUntil([] { return static_cast<bool>(ShieldOf(LocationIds::kChristmas)); }, 10);
    EXPECT_FALSE(ShieldOf(LocationIds::kAirEvent));
    EXPECT_FALSE(ShieldOf(LocationIds::kCoffeeEvent));
    const std::int64_t winterEnds = EventMap(LocationIds::kChristmas)->FinishTimestamp();
    const std::int64_t airStarts = EventMap(LocationIds::kAirEvent)->StartTimestamp();
    ASSERT_GT(airStarts, winterEnds) << "a gap between them";

    // Away until just past the fair's end: the server says so at the return, and the card goes.
    PauseFor(std::chrono::seconds(winterEnds - Tools::GetUnixTimeInSeconds() + 60));
    WaitUntil([] { return !ShieldOf(LocationIds::kChristmas); }, 10);
    EXPECT_FALSE(ShieldOf(LocationIds::kAirEvent)) << "the regatta has not begun";
    EXPECT_GT(EventMap(LocationIds::kChristmas)->StartTimestamp(), winterEnds) << "its next run";

    // The regatta begins.
    PauseFor(std::chrono::seconds(airStarts - Tools::GetUnixTimeInSeconds() + 60));
    WaitUntil([] { return static_cast<bool>(ShieldOf(LocationIds::kAirEvent)); }, 10);
    EXPECT_FALSE(ShieldOf(LocationIds::kChristmas));
    EXPECT_FALSE(ShieldOf(LocationIds::kCoffeeEvent));
}

TEST_F(EventMapsTest, TheWinterFairLiesUnderSnowShowsTheGiftTrainsProgressAndIsWon)
{
    const Image home = Capture();
    StartByItsShield(LocationIds::kChristmas);
    const Image winter = Capture();
    Screenshot("event-maps-winter");
    const float snow = NearlyWhiteShare(winter, 0, winter.Width(), 0, winter.Height());
    EXPECT_GT(snow, 0.3f);
    EXPECT_GT(snow, 2 * NearlyWhiteShare(home, 0, home.Width(), 0, home.Height()));

    const Ref<Location> fair = EventMap(LocationIds::kChristmas);
    const auto& race = dynamic_cast<const LocationVictoryConditionResourceAmountFaster&>(*fair->VictoryCondition());
    const int parcels = fair->Item()->m_ConditionResourceItemId;
    Give(parcels, 120);
    RunFor(1.1f);
    TapButton("GiftTrain");
    const UIGiftTrainWindow& train = Window<UIGiftTrainWindow>("UIGiftTrainWindow");
    EXPECT_TRUE(train.GiftPanel()->IsActive());
    EXPECT_EQ(train.GiftAmount()->Text(), Format("{0} / {1}", Stock(parcels), race.TargetResourceAmount()));
    EXPECT_GE(Stock(parcels), 120);
    TapButton("Close");

    Give(parcels, race.TargetResourceAmount());
    WaitUntil([&] { return fair->State() == LocationState::Idle; }, 3);
    EXPECT_EQ(fair->TotalVictoryCount(), 1);
    GoHomeBy("UILocationVictoryWinterWindow", "Accept");
    EXPECT_EQ(EventMap(LocationIds::kChristmas)->TotalVictoryCount(), 1);
}

TEST_F(EventMapsTest, TheRegattasPanelOpensItsFlightAndWarnsOnlyOfAFlightThatWillBeBackTooLate)
{
    ComeBackWhenItRuns(LocationIds::kAirEvent);
    StartByItsShield(LocationIds::kAirEvent);
    const auto* zeppelin = FindItem<ContractItem>(ContractIds::kZeppelin);
    ASSERT_TRUE(zeppelin);
    ASSERT_LE(zeppelin->m_startItems.size(), 4u);

    // The tiles tell what a flight needs against what is held.
    EXPECT_TRUE(Shows("ZeppelinNeeds"));
    for (std::size_t tile = 0; tile < zeppelin->m_startItems.size(); ++tile)
    {
        const ItemPrice& item = zeppelin->m_startItems[tile];
        EXPECT_EQ(TextOf(Format("ZeppelinTile{0}/Amount", tile)),
                  Format("{0}/{1}", Stock(item.m_ItemId), item.m_Amount));
    }

    // Four days left: a flight of three hours is back in time.
    StartAFlight();
    ASSERT_TRUE(Zeppelin());
    EXPECT_FALSE(Logged(
        LocMan::GetStrFormat("event_warning", "", EventMap(LocationIds::kAirEvent)->Item()->Name(), zeppelin->Name())));
    EXPECT_FALSE(Contains(OpenWindows(), "UIInfoWindowEx"));
    EXPECT_TRUE(Shows("ZeppelinFlying"));
    EXPECT_FALSE(Shows("ZeppelinLate"));
    TapButton("ZeppelinHurry");
    EXPECT_EQ(Window("UIRapidCollectionTransportWindow").GetContext().As<Contract>(), Zeppelin());
    TapButton("Finish");
    WaitUntil([this] { return OpenWindows().empty(); }, 3);
    EXPECT_TRUE(Zeppelin()->IsFinished());
    Tap(ZeppelinYard());
    WaitUntil([] { return !Zeppelin(); }, 5);

    // An hour before the end, the next flight would be back too late.
    const Ref<Location> air = EventMap(LocationIds::kAirEvent);
    air->SetLifeTime(air->ElapsedTime() + 3600);
    StartAFlight();
    const UIBaseWindow& warning = Window("UIInfoWindowEx");
    EXPECT_NE(TextOf().find(LocMan::GetStrFormat("event_warning", "", air->Item()->Name(), zeppelin->Name())),
              std::string::npos);
    (void)warning;
    RunFor(0.2f);
    CloseWindows();
    EXPECT_TRUE(Shows("ZeppelinLate"));
}

TEST_F(EventMapsTest, AnEventThatEndsWithAFlightHomePaysItsFixedRewardOnceAndNotAgainAtItsNextRun)
{
    ComeBackWhenItRuns(LocationIds::kAirEvent);
    StartByItsShield(LocationIds::kAirEvent);
    StartAFlight();
    const Ref<Contract> flight = Zeppelin();
    ASSERT_TRUE(flight);
    const Pay fixed = flight->GetFixedReward();
    ASSERT_GT(fixed.m_GameMoney, 0);
    TapButton("ZeppelinHurry");
    TapButton("Finish");
    WaitUntil([this] { return OpenWindows().empty(); }, 3);

    // The regatta ends with the zeppelin waiting at its yard: its silver is paid there and then, once.
    const int silver = Silver();
    const Ref<Location> air = EventMap(LocationIds::kAirEvent);
    air->SetLifeTime(air->ElapsedTime() + 2);
    WaitUntil([&] { return air->State() == LocationState::Idle; }, 5);
    EXPECT_EQ(Silver(), silver + fixed.m_GameMoney);
    RunFor(2);
    EXPECT_EQ(Silver(), silver + fixed.m_GameMoney);
    GoHomeBy(EventMap(LocationIds::kAirEvent)->TotalVictoryCount() > 0 ? "UILocationVictoryWinterWindow"
                                                                       : "UILocationDefeatWindow",
             EventMap(LocationIds::kAirEvent)->TotalVictoryCount() > 0 ? "Accept" : "Ok");
    RunFor(3);
    CloseWindows();

    // The next run has no flight under way and pays nothing of the last one's.
    StartByItsShield(LocationIds::kAirEvent);
    EXPECT_FALSE(Zeppelin()) << "the map starts afresh";
    EXPECT_EQ(EventMap(LocationIds::kAirEvent)->m_RewardForStartedContracts, Pay());
    const int before = Silver();
    const Ref<Location> again = EventMap(LocationIds::kAirEvent);
    again->SetLifeTime(again->ElapsedTime() + 2);
    WaitUntil([&] { return again->State() == LocationState::Idle; }, 5);
    RunFor(2);
    EXPECT_EQ(Silver(), before);
}

TEST_F(EventMapsTest, TheCoffeeHarvestsHudAndGraphFollowTheBeansAndItsVictoryWindowTakesThePlayerHome)
{
    ComeBackWhenItRuns(LocationIds::kCoffeeEvent);
    StartByItsShield(LocationIds::kCoffeeEvent);
    const Ref<Location> coffee = EventMap(LocationIds::kCoffeeEvent);
    const std::vector<LocationLevelReward>& rewards = coffee->CurrentLevelParameters()->m_Rewards;
    ASSERT_GE(rewards.size(), 3u);
    const int beans = coffee->Item()->m_ConditionResourceItemId;
    EXPECT_EQ(TextOf("CoffeeCaption"), LocMan::GetStr("location_condition_window_title"));

    // Between the first two thresholds the slider fills half its length a second, up to the beans.
    Give(beans, (rewards[0].m_RequiredPlayerValue + rewards[1].m_RequiredPlayerValue) / 2);
    RunFor(1.1f);
    TapButton("CoffeePanel");
    Window<UICoffeeLocationInfoWindow>();
    const auto& graph = *Scenes::Find<UICoffeeLocationGraph>();
    const float target =
        UICoffeeLocationGraph::GetRewardSliderProgress(rewards, coffee->VictoryCondition()->PlayerValue());
    EXPECT_EQ(graph.TargetSliderValue(), target);
    EXPECT_GT(target, 1.f / 3);
    RunFor(0.5f);
    EXPECT_NEAR(graph.CurrentSliderValue(), 0.25f, 0.02f);
    RunFor(target * 2 - 0.5f + 0.1f);
    EXPECT_FLOAT_EQ(graph.CurrentSliderValue(), target);
    TapButton("Close");
    WaitUntil([this] { return OpenWindows().empty(); }, 3);

    // At the last threshold it takes two seconds.
    Give(beans, rewards.back().m_RequiredPlayerValue - Stock(beans));
    RunFor(1.1f);
    TapButton("CoffeePanel");
    Window<UICoffeeLocationInfoWindow>();
    const auto& full = *Scenes::Find<UICoffeeLocationGraph>();
    RunFor(1.9f);
    EXPECT_LT(full.CurrentSliderValue(), 1);
    RunFor(0.2f);
    EXPECT_EQ(full.CurrentSliderValue(), 1);
    EXPECT_EQ(full.RewardItems().back()->Scale(), Vec3(1.5f, 1.5f, 1));
    TapButton("Close");
    WaitUntil([this] { return OpenWindows().empty(); }, 3);

    // The target ends the harvest with a victory, whose window fills its graph to the beans and goes home.
    Give(beans, coffee->Item()->m_ConditionResourceAmount - Stock(beans));
    Window<UICoffeeLocationVictoryWindow>("UICoffeeLocationVictoryWindow");
    EXPECT_EQ(TextOf("Collected/Amount"), std::to_string(coffee->Item()->m_ConditionResourceAmount));
    RunFor(2.1f);
    EXPECT_EQ(Scenes::Find<UICoffeeLocationGraph>()->CurrentSliderValue(), 1);
    GoHomeBy("UICoffeeLocationVictoryWindow", "Continue");
    EXPECT_EQ(EventMap(LocationIds::kCoffeeEvent)->TotalVictoryCount(), 1);
    // The harvest comes in the week after the tests' clock.
    ExpectError("RESET_WEEK");
}
