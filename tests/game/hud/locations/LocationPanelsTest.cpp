/*
 * Plays the shipped event maps and races through the real game and reads the panel they lay over
 * the bottom HUD. StartOn does the shared work of reaching a map: it waits out an event's start
 * time, raises the player's level, pays the price and lets the map load. The tests then change
 * stock or life time, let the clock run so that the panel can take the change up, and look at
 * texts, fill amounts and parts by name. Events need the game server to be chosen before play
 * starts; races are found by their victory condition instead of a fixed id. The layout suite at
 * the end reuses StartOn to check the same panels at several screen sizes.
 */
#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Scenes.h"
#include "game/common/ToolsFormat.h"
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
#include "game/gui/items/UIResourceWidget.h"
#include "game/hud/locations/UICoffeeLocationHud.h"
#include "game/hud/locations/UILocationVictoryProgress.h"
#include "game/locations/LocationManager.h"
#include "game/locations/LocationOpponent.h"
#include "game/locations/LocationVictoryCondition.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/windows/contracts/quarters/UICollectionTransportWindow.h"
#include "game/windows/locations/UILocationLevelRewardProgress.h"
#include "game/windows/locations/results/CoffeeLocationWindows.h"
#include "game/windows/locations/results/UICoffeeLocationGraph.h"
#include "game/world/buildings/MapQuarterLogic.h"
#include "game/world/buildings/MapQuartersManager.h"
#include "support/LayoutTest.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
using enum LocationVictoryConditionType;

/// The map quarter that offers the zeppelin.
MapQuarterLogic& ZeppelinYard()
{
    // A quarter may have no item data, so that is tested before its contracts are searched. The
    // first match is returned by reference and still belongs to the manager.
    for (const auto& quarter : MapQuartersManager::Instance()->Quarters())
        if (quarter->ItemData() && Contains(quarter->ItemData()->m_contracts, ContractIds::kZeppelin))
            return *quarter;
    throw std::runtime_error("No map quarter offers the zeppelin");
}

/// Pays its price, starts it as a player of its level, and waits for its map. An event is started once the server's
/// rota has come to it.
Location& StartOn(PlayTest& test, int locationItemId)
{
    Ref<Location> location = LocationManager::Instance()->FindLocation(locationItemId);
    // A map whose start has passed, or that has none, gives a wait of zero or less and is started
    // at once. For one that opens in 7200 s the game is restarted 10800 s later, an hour into its
    // window.
    if (const std::int64_t wait = location->StartTimestamp() - Tools::GetUnixTimeInSeconds(); wait > 0)
    {
        test.RestartAfter(std::chrono::seconds(wait + 3600));
        // The restart brings up the game anew, so the location is fetched again instead of going
        // on with the one found before it.
        location = LocationManager::Instance()->FindLocation(locationItemId);
    }
    // The level is only ever raised. A player already above the map's level keeps their own.
    if (const int level = location->Item()->PlayerLevel(); level > PlayTest::Player().PlayerLevel())
        test.ReachLevel(level);
    // The price has to be in stock before the start, because starting takes it.
    PlayTest::GiveWhatItCosts(location->GetStartPrice());
    LocationManager::Instance()->StartLocation(locationItemId);
    test.WaitForLevel();
    return *LocationManager::Instance()->FindLocation(locationItemId);
}

// Takes the first match in the manager's order, so the test follows the catalogue if ids change.
// With no match it throws, which fails the test instead of starting a wrong map.
int FirstRace(LocationVictoryConditionType condition)
{
    for (const Ptr<Location>& location : LocationManager::Instance()->Locations())
        if (location->Type() == LocationType::Multi && location->Item()->m_ConditionType == condition)
            return location->ItemId();
    throw std::runtime_error("The game has no race of that condition");
}

/// The event maps' panels over the bottom HUD, played on the shipped maps.
class LocationPanelsTest : public PlayTest
{
protected:
    /// Starts the first race of the shipped game that is won by that condition.
    Location& StartRace(LocationVictoryConditionType condition)
    {
        StartPlaying();
        return StartOn(*this, FirstRace(condition));
    }
    /// Starts an event, which takes the server's times.
    Location& StartEvent(int locationItemId)
    {
        // The server has to be chosen before play starts, so these two calls can't change places.
        UseGameServer();
        StartPlaying();
        return StartOn(*this, locationItemId);
    }

    // Dereferences the opponent without a test, so it may only be asked of a location that has a
    // rival.
    static int Rival(const Location& location) { return location.Opponent()->ResourceAmount(); }
    static int Resource(const Location& location) { return location.Item()->m_ConditionResourceItemId; }
    /// The texts of the rival's messages of one kind.
    static std::vector<std::string> Messages(const Location& location, bool win)
    {
        // Returns all texts of the kind, since the tests accept whichever of them the rival
        // happens to say.
        std::vector<std::string> texts;
        for (const OpponentMessage& message : location.Item()->m_OpponentMessages)
            if (message.m_IsWinMessage == win)
                texts.push_back(LocMan::GetStr(message.m_MessageKey));
        return texts;
    }
    /// Holds a finger on the panel, beside the rival, and lifts it after that long.
    void HoldFor(float seconds)
    {
        // Press leaves the finger down and Release lifts it, so the time between them passes as
        // one unbroken touch.
        Press(Part("RaceResource"));
        RunFor(seconds);
        Release();
    }
};
} // namespace

TEST_F(LocationPanelsTest, TheRacePanelComparesBothSidesAndTheRivalSpeaksWhenTheLeadChanges)
{
    Location& race = StartRace(ResourceAmountFasterThanOpponent);
    const int target = race.Item()->m_ConditionResourceAmount;
    // He tells what the race is about, and a finger held anywhere fades him out while it stays down.
    EXPECT_EQ(TextOf("RivalBubble"), race.Item()->Description());
    // The bubble must still show after 0.3 s of holding and be gone after 0.6 s, which puts the
    // end of the fade between the two. The finger is lifted afterwards so that the later hold
    // begins as a new touch.
    Press(Part("RaceResource"));
    RunFor(0.3f);
    EXPECT_TRUE(Shows("RivalBubble"));
    RunFor(0.3f);
    EXPECT_FALSE(Shows("RivalBubble"));
    Release();

    // Measured from the rival's present amount, so the player leads whatever he has gathered by
    // now: at 10 the player is given 50.
    const int lead = Rival(race) + 40;
    Give(Resource(race), lead);
    // A little over a second passes before the panel is read, so that it has taken up the new
    // amount.
    RunFor(1.1f);
    EXPECT_EQ(TextOf("PlayerSide/Amount"), Format("{0} / {1}", lead, target));
    EXPECT_EQ(TextOf("RivalSide/Amount"), Format("{0} / {1}", Rival(race), target));
    // In this race each bar measures a side against the target: 50 of 200 would fill a quarter of
    // it.
    EXPECT_FLOAT_EQ(Part("PlayerSide/Fill").GetComponent<UISprite>()->FillAmount(),
                    static_cast<float>(lead) / static_cast<float>(target));
    EXPECT_EQ(TextOf("RaceTime"), LocMan::GetStr("label_infinity"));
    // With the player ahead, the text has to be one of the messages not marked as a win, for the
    // mark is seen from the rival's side.
    EXPECT_THAT(Messages(race, false), testing::Contains(TextOf("RivalBubble")));
    HoldFor(0.6f);
    EXPECT_FALSE(Shows("RivalBubble"));

    // He takes the lead back as the player spends.
    ASSERT_TRUE(Tools::Withdraw({.m_Items = {{Resource(race), lead}}}, GameTransactionContextType::Unknown, 0));
    // The gift has been withdrawn in full, so the rival needs only to gather something to lead
    // again. The wait is bounded, so a rival who never moves can't hang the test.
    WaitUntil([&] { return Rival(race) > 0; }, 600);
    RunFor(1.1f);
    EXPECT_THAT(Messages(race, true), testing::Contains(TextOf("RivalBubble")));
}

TEST_F(LocationPanelsTest, TheGreaterRaceSharesTheBarsAndCountsDown)
{
    Location& race = StartRace(ResourceAmountGreaterThanOpponent);
    // Nothing on either side leaves both bars empty. The rival's curve rises with the square of the time, so he has
    // nothing in the first seconds.
    ASSERT_EQ(Rival(race), 0);
    // With both amounts at zero there is no sum to share, and the panel has to show zero instead
    // of dividing by it.
    EXPECT_EQ(Part("PlayerSide/Fill").GetComponent<UISprite>()->FillAmount(), 0);
    EXPECT_EQ(Part("RivalSide/Fill").GetComponent<UISprite>()->FillAmount(), 0);
    Give(Resource(race), 30);
    RunFor(1.1f);
    EXPECT_EQ(TextOf("PlayerSide/Amount"), "30");
    // Here the bar is the player's share of both amounts together. Against a rival with 0 the 30
    // fill it wholly, and against one with 10 they fill 0.75.
    EXPECT_FLOAT_EQ(Part("PlayerSide/Fill").GetComponent<UISprite>()->FillAmount(),
                    30.f / static_cast<float>(30 + Rival(race)));
    EXPECT_NE(TextOf("RaceTime"), LocMan::GetStr("label_infinity"));
}

TEST_F(LocationPanelsTest, TheWinterPanelShowsTheGiftTrain)
{
    StartEvent(LocationIds::kChristmas);
    TapButton("GiftTrain");
    Window("UIGiftTrainWindow");
}

TEST_F(LocationPanelsTest, TheZeppelinPanelFollowsItsContractAndWarnsWhenItWouldBeBackTooLate)
{
    Location& air = StartEvent(LocationIds::kAirEvent);
    const auto* zeppelin = FindItem<ContractItem>(ContractIds::kZeppelin);
    ASSERT_TRUE(zeppelin);
    EXPECT_TRUE(Shows("ZeppelinNeeds"));
    EXPECT_FALSE(Shows("ZeppelinFlying"));
    // Kept to the end of the test, where the same tile is read again after the flight.
    const ItemPrice& first = zeppelin->m_startItems.front();
    EXPECT_EQ(TextOf("ZeppelinTile0/Amount"), Format("{0}/{1}", Stock(first.m_ItemId), first.m_Amount));
    Give(zeppelin->m_startItems);
    RunFor(0.1f);
    EXPECT_TRUE(Shows("ZeppelinTile0/Done"));

    MapQuarterLogic& yard = ZeppelinYard();
    // The camera is moved over the yard and given two frames, so that the tap lands on the
    // building on the screen.
    MapCameraController::Current()->HardUpdateCameraPosition(yard.GetSceneObject().Position());
    Frames(2);
    Tap(yard);
    Window<UICollectionTransportWindow>();
    TapButton("Start");
    // Both conditions matter: the start window has to be gone and the panel switched before its
    // button can be tapped.
    WaitUntil([&] { return OpenWindows().empty() && Shows("ZeppelinFlying"); }, 10);
    EXPECT_FALSE(Shows("ZeppelinNeeds"));
    EXPECT_FALSE(Shows("ZeppelinLate"));
    TapButton("ZeppelinHurry");
    Window("UIRapidCollectionTransportWindow");
    CloseWindows();

    // The event ends before the zeppelin is back.
    air.SetLifeTime(air.ElapsedTime() + 5);
    RunFor(0.1f);
    EXPECT_TRUE(Shows("ZeppelinLate"));

    // Once it is back and its order has gone, the panel shows what the next start needs.
    const Ptr<Contract> order = FindFirst(ContractManager::Instance()->Contracts(), [](const Ptr<Contract>& contract) {
        return contract->ItemData()->m_itemId == ContractIds::kZeppelin;
    });
    ASSERT_TRUE(order);
    ASSERT_TRUE(order->FreeRapidCompleteExecution());
    // The contract gets a moment to finish before it is closed, and the panel another one after
    // that to notice.
    RunFor(0.1f);
    order->Close();
    ASSERT_EQ(order->State(), ContractState::Closed);
    RunFor(0.1f);
    EXPECT_TRUE(Shows("ZeppelinNeeds"));
    EXPECT_FALSE(Shows("ZeppelinFlying"));
    // The stock is read afresh, so the expected text allows for what the start used up.
    EXPECT_EQ(TextOf("ZeppelinTile0/Amount"), Format("{0}/{1}", Stock(first.m_ItemId), first.m_Amount));
}

TEST_F(LocationPanelsTest, TheCoffeePanelOpensTheHarvestsGraph)
{
    Location& coffee = StartEvent(LocationIds::kCoffeeEvent);
    const std::vector<LocationLevelReward>& rewards = coffee.CurrentLevelParameters()->m_Rewards;
    ASSERT_GE(rewards.size(), 2u);
    EXPECT_EQ(TextOf("CoffeeCaption"), LocMan::GetStr("location_condition_window_title"));

    // Half of the first threshold's beans.
    Give(Resource(coffee), rewards.front().m_RequiredPlayerValue / 2);
    RunFor(1.1f);
    TapButton("CoffeePanel");
    auto& window = Window<UICoffeeLocationInfoWindow>();
    auto& graph = *Scenes::Find<UICoffeeLocationGraph>();
    const float target = graph.TargetSliderValue();
    EXPECT_EQ(target,
              UICoffeeLocationGraph::GetRewardSliderProgress(rewards, coffee.VictoryCondition()->PlayerValue()));
    EXPECT_GT(target, 0);
    EXPECT_LT(graph.CurrentSliderValue(), target);
    // The slider moves at a constant speed, so the time is distance over speed: a target of 0.25
    // at a speed of 0.5 would take 0.5 s. The extra 0.1 s covers the last frame.
    RunFor(target / UICoffeeLocationGraph::kFillSpeed + 0.1f);
    EXPECT_FLOAT_EQ(graph.CurrentSliderValue(), target);
    EXPECT_FALSE(graph.CaptionCursor()->IsActive());
    for (const Ref<UILocationLevelReward>& tile : graph.RewardItems())
    {
        const Ref<SceneObject> plate = tile->Resource()->AmountObject();
        ASSERT_TRUE(plate);
        // The plate behind a reward's amount shows exactly when there is a text on it.
        EXPECT_EQ(plate->IsActive(), !tile->Resource()->AmountLabel()->Text().empty()) << "no plate without an amount";
    }
    window.Close();
}

TEST_F(LocationPanelsTest, TheGraphFillsInTwoSecondsAtTheLastThreshold)
{
    Location& coffee = StartEvent(LocationIds::kCoffeeEvent);
    Give(Resource(coffee), coffee.CurrentLevelParameters()->m_Rewards.back().m_RequiredPlayerValue);
    RunFor(1.1f);
    TapButton("CoffeePanel");
    Window<UICoffeeLocationInfoWindow>();
    auto& graph = *Scenes::Find<UICoffeeLocationGraph>();
    // Still short of the end after 1.5 s and full after 2.1 s, which brackets the two seconds. The
    // exact comparison with 1 also shows that the slider stops there and doesn't overshoot.
    RunFor(1.5f);
    EXPECT_LT(graph.CurrentSliderValue(), 1);
    RunFor(0.6f);
    EXPECT_EQ(graph.CurrentSliderValue(), 1);
    EXPECT_TRUE(graph.CaptionCursor()->IsActive());
    EXPECT_EQ(graph.RewardItems().back()->Scale(), Vec3(1.5f, 1.5f, 1));
}

/// The panel of each event map, once its run has begun, at the screen sizes of the layout tests.
class VictoryPanelLayoutTest : public LayoutTest
{
protected:
    void SetUp() override
    {
        // Chosen before the base class sets the game up, the same order as in StartEvent.
        UseGameServer();
        LayoutTest::SetUp();
    }
    void CheckPanelOf(int locationItemId)
    {
        StartOn(*this, locationItemId);
        CheckLayout("introduction");
        // A panel without a rival has only the one state, so it is checked once. With a rival the
        // layout is checked with his bubble and again without it.
        if (!Shows("RivalBubble"))
            return;
        // A touch fades the rival's introduction.
        Tap(Part("RaceResource"));
        RunFor(0.6f);
        CheckLayout();
    }
};

// Each case below runs once per size. The first two sizes are 16:9, the third is 4:3 and leaves
// less width for its height.
INSTANTIATE_TEST_SUITE_P(, VictoryPanelLayoutTest,
                         testing::Values(ScreenCase{1600, 900}, ScreenCase{1280, 720}, ScreenCase{2048, 1536}),
                         ScreenCase::Name);

TEST_P(VictoryPanelLayoutTest, OfTheWinterEvent)
{
    CheckPanelOf(LocationIds::kChristmas);
}

TEST_P(VictoryPanelLayoutTest, OfTheAirEvent)
{
    CheckPanelOf(LocationIds::kAirEvent);
}

TEST_P(VictoryPanelLayoutTest, OfTheCoffeeEvent)
{
    CheckPanelOf(LocationIds::kCoffeeEvent);
}

TEST_P(VictoryPanelLayoutTest, OfARace)
{
    CheckPanelOf(FirstRace(ResourceAmountGreaterThanOpponent));
}
