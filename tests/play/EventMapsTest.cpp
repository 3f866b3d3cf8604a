#include "play/EventMaps.h"
#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Scenes.h"
#include "game/common/ids/ContractIds.h"
#include "game/common/ids/LocationIds.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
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
#include "toolkit/widgets/UILabel.h"

using namespace EventMaps;

namespace
{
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
        LeaveOutTheDailyBonus(*m_Server);
        RunFor(6);
        CloseWindows();
        SetMoney(50'000, 500);
        // Of the fair's level, where what a run pays in experience brings no level's reward in silver.
        if (m_OfTheFairsLevel)
            ReachLevel(EventMap(LocationIds::kChristmas)->Item()->PlayerLevel());
    }

    /// Starts the event by its card once it runs, and waits for its map.
    void StartByItsCard(int locationItemId)
    {
        ComeBackWhenItRuns(*this, locationItemId);
        TapItsCard(*this, locationItemId);
        WaitUntil([&] { return GameManager::LocationItemId() == locationItemId; }, 10);
        WaitForLevel();
        ASSERT_EQ(EventMap(locationItemId)->State(), LocationState::Working);
    }

    bool m_OfTheFairsLevel = true;

    /// Taps the button of the result window, which takes the player home.
    void GoHomeBy(std::string_view window, std::string_view button)
    {
        Window(window);
        TapButton(button);
        WaitUntil([] { return GameManager::Instance() && GameManager::IsOnMainMap(); }, 10);
        WaitForLevel();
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
};
/// A new player, below the fair's level.
class EventCardsTest : public EventMapsTest
{
protected:
    EventCardsTest() { m_OfTheFairsLevel = false; }
};
} // namespace

// A player who leaves the start window open past the fair's end and then taps Start: the window goes, and nothing
// starts or logs an error.
TEST_F(EventMapsTest, AStartWindowLeftOpenPastTheEventsEndClosesAtItsStartButton)
{
    ComeBackWhenItRuns(*this, LocationIds::kChristmas);
    Tap(CardOf(LocationIds::kChristmas)->GetSceneObject());
    Window("UILocationStartWindow");
    PauseFor(std::chrono::seconds(EventMap(LocationIds::kChristmas)->FinishTimestamp() - Tools::GetUnixTimeInSeconds() +
                                  60));
    TapButton("Accept");
    RunFor(1);
    EXPECT_EQ(EventMap(LocationIds::kChristmas)->State(), LocationState::Idle);
    EXPECT_TRUE(GameManager::IsOnMainMap());
    EXPECT_FALSE(IsOnTop("UILocationStartWindow"));
}

// Home from a race while the winter fair runs: the fair's card is among the cards from the first frame that shows any,
// where it came only at the next round of refreshes and pushed the cards after it, the friends' among them, down a
// moment later.
TEST_F(EventMapsTest, TheCardsComeHomeFromARaceTogether)
{
    constexpr int kMeadowRun = 41001;
    ComeBackWhenItRuns(*this, LocationIds::kChristmas);
    StartTheRace(*this, kMeadowRun);
    TapButton("ToMap");
    WaitUntil([] { return GameManager::Instance() && GameManager::IsOnMainMap(); }, 10);
    WaitUntil([] { return UIHUDShieldPanel::Current() && !UIHUDShieldPanel::Current()->ShieldViews().empty(); }, 10);
    EXPECT_TRUE(CardOf(LocationIds::kChristmas));
}

TEST_F(EventCardsTest, EachShowsOnlyWhileItsEventCanStartAndGoesWhenTheServersTimePassesItsFinish)
{
    // The fair runs, but the player is too young for it.
    RunFor(6);
    EXPECT_FALSE(CardOf(LocationIds::kChristmas));
    ReachLevel(EventMap(LocationIds::kChristmas)->Item()->PlayerLevel());

    // A day and a half into the winter fair: its card, and none for the events to come.
    WaitUntil([] { return static_cast<bool>(CardOf(LocationIds::kChristmas)); }, 10);
    EXPECT_FALSE(CardOf(LocationIds::kAirEvent));
    EXPECT_FALSE(CardOf(LocationIds::kCoffeeEvent));
    const std::int64_t winterEnds = EventMap(LocationIds::kChristmas)->FinishTimestamp();
    const std::int64_t airStarts = EventMap(LocationIds::kAirEvent)->StartTimestamp();
    ASSERT_GT(airStarts, winterEnds) << "a gap between them";

    // Away until just past the fair's end: the server says so at the return, and the card goes.
    PauseFor(std::chrono::seconds(winterEnds - Tools::GetUnixTimeInSeconds() + 60));
    WaitUntil([] { return !CardOf(LocationIds::kChristmas); }, 10);
    EXPECT_FALSE(CardOf(LocationIds::kAirEvent)) << "the regatta has not begun";
    EXPECT_GT(EventMap(LocationIds::kChristmas)->StartTimestamp(), winterEnds) << "its next run";

    // The regatta begins.
    PauseFor(std::chrono::seconds(airStarts - Tools::GetUnixTimeInSeconds() + 60));
    WaitUntil([] { return static_cast<bool>(CardOf(LocationIds::kAirEvent)); }, 10);
    EXPECT_FALSE(CardOf(LocationIds::kChristmas));
    EXPECT_FALSE(CardOf(LocationIds::kCoffeeEvent));
}

TEST_F(EventMapsTest, TheWinterFairLiesUnderSnowShowsTheGiftTrainsProgressAndIsWon)
{
    const Image home = Capture();
    StartByItsCard(LocationIds::kChristmas);
    const Image winter = Capture();
    ScreenshotIfAsked("event-maps-winter");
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

    // The parcels of the race sent out before the rival's: the winter's own victory window, and home, where the
    // reward waits.
    Give(parcels, race.TargetResourceAmount());
    Window("UILocationVictoryWinterWindow");
    EXPECT_EQ(fair->TotalVictoryCount(), 1);
    EXPECT_TRUE(Shows("Snow"));
    const auto& owed = LocationManager::Instance()->PendingPaysController().PendingPays();
    ASSERT_EQ(owed.size(), 1u);
    EXPECT_EQ(owed.front().m_LocationItemId, LocationIds::kMainMap);
    const Pay reward = owed.front().m_Pay;
    EXPECT_GT(reward.m_GameMoney, 0);
    const int silver = Silver();
    GoHomeBy("UILocationVictoryWinterWindow", "Accept");
    EXPECT_EQ(Silver(), silver + reward.m_GameMoney);
    EXPECT_EQ(EventMap(LocationIds::kChristmas)->TotalVictoryCount(), 1);
}

TEST_F(EventMapsTest, TheRegattasPanelOpensItsFlightAndWarnsOnlyOfAFlightThatWillBeBackTooLate)
{
    StartByItsCard(LocationIds::kAirEvent);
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
    Window("UIInfoWindowEx");
    EXPECT_NE(TextOf().find(LocMan::GetStrFormat("event_warning", "", air->Item()->Name(), zeppelin->Name())),
              std::string::npos);
    RunFor(0.2f);
    CloseWindows();
    EXPECT_TRUE(Shows("ZeppelinLate"));
}

TEST_F(EventMapsTest, AnEventThatEndsWithAFlightHomePaysItsFixedRewardOnceAndNotAgainAtItsNextRun)
{
    StartByItsCard(LocationIds::kAirEvent);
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
    const int level = Player().PlayerLevel();
    const Ref<Location> air = EventMap(LocationIds::kAirEvent);
    air->SetLifeTime(air->ElapsedTime() + 2);
    WaitUntil([&] { return air->State() == LocationState::Idle; }, 5);
    ASSERT_EQ(Player().PlayerLevel(), level);
    EXPECT_EQ(Silver(), silver + fixed.m_GameMoney);
    RunFor(2);
    EXPECT_EQ(Silver(), silver + fixed.m_GameMoney);
    // One zeppelin of the three that win.
    GoHomeBy("UILocationDefeatWindow", "Ok");
    RunFor(3);
    CloseWindows();

    // The next run has no flight under way and pays nothing of the last one's.
    StartByItsCard(LocationIds::kAirEvent);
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
    StartByItsCard(LocationIds::kCoffeeEvent);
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
