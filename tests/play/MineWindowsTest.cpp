/*
 * Plays through the mine's windows in a running game and checks what each step does to stock,
 * money, hauls and the camera. The behaviour tests first set up what the player owns, open a
 * window by a tap on the map or by name, press its buttons and compare the outcome with amounts
 * read beforehand. The helpers that build or wear out a mine take the game as an argument, because
 * the fixture here and the layout tests share them. The tests towards the end bring windows into a
 * particular state, let them settle and check how they are laid out.
 */
#include "base/Format.h"
#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/buttons/UISwitcher.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/MineWindowPanels.h"
#include "game/windows/contracts/mine/UIMineAdminWindow.h"
#include "game/windows/contracts/mine/UIMineBuildWindow.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "play/RunningContracts.h"
#include "support/LayoutTest.h"
#include "support/MapObjects.h"
#include "toolkit/widgets/UILabel.h"

#include <cmath>
#include <regex>

namespace
{
using ResourceIds::kCoal;

// The groups of the starting zone. The first two are built.
constexpr int kColliery = 5, kLumberCamp = 1, kQuarry = 3, kIronMine = 10;

// The haul under way on the mine's first line. Contracts are looked up by the route's id, so the
// result tests false while that line has no haul, and the mine must have at least one route.
Ref<Contract> HaulOf(MineLogic& mine)
{
    return ContractManager::Instance()->GetContract(mine.Routes().front()->Id());
}

/// Builds the mine and its line. It then works, or waits for its staff.
MineLogic& Build(PlayTest& game, int group)
{
    MineLogic& mine = BuildMineWithItsLine(group);
    // The frames run before the closing, so that windows which the building brings up in them are
    // closed as well and do not lie over the map when a test taps on it.
    game.Frames(2);
    game.CloseWindows();
    return mine;
}

// A quarry with nothing left, in decay and ready to be sold. The whole capacity is consumed first
// and the decay is then started by hand, so no haul has to run.
MineLogic& WorkedOutQuarry(PlayTest& game)
{
    MineLogic& mine = Build(game, kQuarry);
    mine.ConsumeResource(mine.ResourceCapacity());
    mine.StartDecaying();
    game.Frames(2);
    game.CloseWindows();
    return mine;
}

// Each test begins in a started game. Some go through Tap, which needs the target to be reachable
// on the screen, others call OnClick on a button directly, which lets a test press it twice in a
// row whatever the window does in between.
class MineWindowsTest : public PlayTest
{
protected:
    void SetUp() override { StartPlaying(); }

    // The camera is put over the mine first, since the tap lands on the mine's place on the
    // screen. The two frames let the new camera position take effect before that place is worked
    // out.
    void TapOnMap(MineLogic& mine)
    {
        MapCameraController::Current()->HardUpdateCameraPosition(mine.GetSceneObject().Position());
        Frames(2);
        Tap(mine);
    }
    // Opens the window the way a player does, which also makes the camera leave its free state.
    // Tests that hand the mine to OpenWindow do not go over the map.
    UIMineWindow& OpenMine(int group)
    {
        TapOnMap(MineOf(group));
        return Window<UIMineWindow>();
    }
    static Ref<UIContractPanelBig> Card(UIMineWindow& window) { return window.ContractContainer()->ActivePanel(); }
    static bool CameraIsFree() { return MapCameraController::Current()->State() == CameraControllerState::Free; }
};
} // namespace

// The first lesson has the player sweep up the colliery's first haul, under a message that says what it paid.
TEST_F(MineWindowsTest, TheFirstLessonNamesOnlyWhatTheFirstCoalHaulPays)
{
    // The contract behind the colliery's first card stands for the first haul, so its rewards are
    // what the message is held against.
    const Ptr<Contract> haul =
        OpenMine(kColliery).ContractContainer()->ContractPanels().at(0)->ContractPanelItemData().Contract;
    const Pay paid = haul->GetFixedReward();
    const std::optional<CityReputation> reputation = haul->GetReputationReward();
    std::map<std::string, bool> kinds{{"silver", paid.m_GameMoney > 0},
                                      {"gold", paid.m_RealMoney > 0},
                                      {"experience", paid.m_Experience > 0},
                                      {"reputation", reputation && reputation->m_Amount > 0}};
    // Every resource gets an entry, also those that the haul does not pay, so that a wrong name in
    // the message is found. The |= keeps a kind that is already true if a resource should have the
    // same name.
    for (const ResourceItem* resource : ItemManager::Instance()->GetItems<ResourceItem>())
        kinds[Text::ToLower(resource->Name())] |=
            Contains(Mapped(paid.m_Items, &ItemPrice::m_ItemId), resource->m_itemId);

    const std::string message = Text::ToLower(LocMan::GetStr("tutor7-2"));
    int named = 0;
    // Both sides are in lower case, and the word boundaries keep a kind from matching inside a
    // longer word, as "gold" would in "golden". Only paid kinds are counted: a message that names
    // silver, coal and experience, all paid, gives 3.
    for (const auto& [kind, isPaid] : kinds)
        if (std::regex_search(message, std::regex("\\b" + kind + "\\b")))
        {
            EXPECT_TRUE(isPaid) << "the message names " << kind << ", which the haul does not pay";
            named += isPaid;
        }
    // Without this, a message that names no reward at all would pass.
    EXPECT_GE(named, 3) << message;
}

TEST_F(MineWindowsTest, AHaulIsPaidOnceRunsAndIsCollected)
{
    Give(kCoal, 20);
    MineLogic& mine = MineOf(kLumberCamp);
    const Ref<UIContractPanelBig> card = Card(OpenMine(kLumberCamp));
    // The prices and stocks are read before the start, as the checks below compare against them.
    const Contract& offer = *card->ContractPanelItemData().Contract;
    const int fuel = offer.GetStartPrice().m_Items.at(0).m_Amount;
    const ItemPrice load = offer.GetFixedReward().m_Items.at(0);
    const int coal = Stock(kCoal), wood = Stock(load.m_ItemId);
    ASSERT_GT(fuel, 0);

    card->DefaultButton()->OnClick();
    // The second click must neither pay again nor start anything: with 20 coal and a fuel cost of
    // 3 the stock has to be 17, not 14.
    card->DefaultButton()->OnClick();
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_EQ(Stock(kCoal), coal - fuel);
    ASSERT_TRUE(HaulOf(mine));
    EXPECT_FALSE(CameraIsFree()) << "it follows the train";

    // The camera is expected to be free by the time the haul is complete, without any input from
    // the player.
    WaitUntil([&] { return mine.IsAnyCompletedContractExists(); }, 120);
    EXPECT_TRUE(CameraIsFree());
    CloseWindows();
    // The tap on the mine brings out the load as a drop, and collecting the registered drop books
    // it at once. Only then does the stock grow and the line become free.
    TapOnMap(mine);
    Frames(2);
    DropManager::Instance()->CollectRegisteredDrop();
    EXPECT_EQ(Stock(load.m_ItemId), wood + load.m_Amount);
    EXPECT_FALSE(HaulOf(mine));
}

// A card pays what the train that it would send carries. With no engine free it says so, and pays what the haul does
// without one.
TEST_F(MineWindowsTest, ACardPaysWhatItsTrainCarriesAndWithoutATrainWhatTheHaulAlonePays)
{
    // The card's reward must contain coal, as the entry found is read without a check. This holds
    // for the colliery, the only mine it is used on.
    const auto coalOf = [](const UIContractPanelBig& card) {
        const Pay reward = card.ContractPanelItemData().Contract->GetFixedReward();
        return FindBy(reward.m_Items, &ItemPrice::m_ItemId, kCoal)->m_Amount;
    };
    const auto shown = [](const UIContractPanelBig& card, std::string_view part) {
        return Mapped(card.GetSceneObject().FindChild(part)->GetComponentsInChildren<UILabel>(), &UILabel::Text);
    };
    Ref<UIContractPanelBig> card = Card(OpenMine(kColliery));
    // The reward as the contract's item data has it, before any train is taken into account.
    const int alone =
        FindBy(card->ContractPanelItemData().Contract->ItemData()->m_rewardItems, &ItemPrice::m_ItemId, kCoal)
            ->m_Amount;
    const TransportProfile train = card->TransportProfileCurrent().value();
    // The factors of the engine and of each wagon are added up, not multiplied: an engine of 0.5
    // with two wagons of 0.4 makes 1.3.
    float capacity = train.m_engine->CapacityFactor();
    for (const Ref<TransportWagon>& wagon : train.m_wagons)
        capacity += wagon->CapacityFactor();
    // With a factor of 1 the reward with a train would equal the one without, and the two halves
    // of the test could not be told apart.
    ASSERT_GT(capacity, 1);
    // Rounded to the nearest whole, not cut off: 10 coal at a factor of 1.26 are 12.6 and pay 13.
    EXPECT_EQ(coalOf(*card), static_cast<int>(std::lrint(static_cast<float>(alone) * capacity)));
    EXPECT_THAT(shown(*card, "Reward"), testing::Contains(ToText(coalOf(*card))));
    CloseWindows();

    const auto engines = TransportManager::Instance()->Engines();
    // Giving every engine a transport leaves none free. The colliery merely serves as the holder,
    // and no haul is started.
    for (const Ptr<TransportEngine>& engine : engines)
        engine->SetTransport(&MineOf(kColliery));
    // The window was closed, so the card is fetched anew. Its train is chosen with the engines
    // taken.
    card = Card(OpenMine(kColliery));
    EXPECT_FALSE(card->TransportProfileCurrent());
    EXPECT_THAT(shown(*card, "Transport/VehicleName"), testing::ElementsAre(LocMan::GetStr("mine_window_no_train")));
    EXPECT_EQ(coalOf(*card), alone);
    EXPECT_THAT(shown(*card, "Reward"), testing::Contains(ToText(alone)));
    CloseWindows();
    // The engines are let go again, as they were handed out by hand and no haul will end to
    // release them.
    for (const Ptr<TransportEngine>& engine : engines)
        engine->SetTransport(nullptr);
}

// A start takes its coal from the mine's own storage before the player's warehouse, and a quarry,
// whose reserves are limited, loses the load at the start.
TEST_F(MineWindowsTest, TheStoragePaysFirstAndTheReservesFall)
{
    MineLogic& mine = Build(*this, kQuarry);
    Give(kCoal, 20);
    // One coal is enough to show the order: if the start costs 5, the storage gives 1 and the
    // warehouse 4, hence the + 1 below.
    mine.Storage().Deposit(kCoal, 1);
    const Ref<UIContractPanelBig> card = Card(OpenMine(kQuarry));
    const Ptr<Contract> offer = card->ContractPanelItemData().Contract;
    const int coal = Stock(kCoal);
    EXPECT_TRUE(Shows("StorageTopPanel"));

    Tap(card->DefaultButton());
    EXPECT_EQ(mine.Storage().GetItemsAmount(kCoal), 0);
    EXPECT_EQ(Stock(kCoal), coal - offer->GetStartPrice().m_Items.at(0).m_Amount + 1);
    EXPECT_EQ(mine.ConsumedResource(), offer->GetFixedReward().m_Items.at(0).m_Amount);
}

TEST_F(MineWindowsTest, TheReservesBarTellsWhatIsLeftOfTheMine)
{
    MineLogic& quarry = Build(*this, kQuarry);
    const int capacity = quarry.ResourceCapacity();
    // The capacity has to reach four figures, or the check for the thousands separator further
    // down would have nothing to find.
    ASSERT_GT(capacity, 1000);
    // Leaves exactly 999, one below the first number with a separator. Taking off 99 more leaves
    // 900.
    quarry.ConsumeResource(capacity - 999);
    OpenMine(kQuarry);
    // Reads the label afresh on each call. No frame runs between the second consumption and the
    // reading after it, so the open window has to update its text at once.
    const auto reserves = [this] {
        const SceneObject& panel = Window<UIMineWindow>().ActiveTopPanel()->GetSceneObject();
        return panel.FindChild("BlueBar")->FindChild("Label")->GetComponent<UILabel>()->Text();
    };
    EXPECT_EQ(reserves(), "Reserves: 999 / " + ToText(capacity, "N0"));
    quarry.ConsumeResource(99);
    EXPECT_EQ(reserves(), "Reserves: 900 / " + ToText(capacity, "N0")) << "a haul's load is taken off at once";
    EXPECT_TRUE(Text::Contains(ToText(capacity, "N0"), ",")) << "thousands are set apart";

    CloseWindows();
    OpenMine(kColliery);
    // A capacity of 0 means reserves without end, not an empty mine, and the bar then shows a text
    // in place of the two numbers.
    EXPECT_EQ(MineOf(kColliery).ResourceCapacity(), 0);
    EXPECT_EQ(reserves(), LocMan::GetStr("mine_window_reserves_endless"));
}

// Three refusals are tried: the card's engine is taken, no route is free for the default button,
// and the same for the transport button.
TEST_F(MineWindowsTest, AStartThatWouldBeRefusedPaysNothing)
{
    Give(kCoal, 20);
    const int coal = Stock(kCoal);
    MineLogic& mine = MineOf(kLumberCamp);
    // The exact list of windows matters: the notice comes up over the mine's window, which stays
    // open beneath it. After each refusal everything is closed, so a later case has to open its
    // window again.
    const auto expectRefusal = [&](Ref<UIBaseButton> button) {
        Tap(button);
        EXPECT_EQ(OpenWindows(), (std::vector<std::string>{"UIMineWindow", "UIInfoWindow"}));
        EXPECT_EQ(Stock(kCoal), coal);
        EXPECT_FALSE(HaulOf(mine));
        CloseWindows();
        EXPECT_TRUE(CameraIsFree());
    };

    const Ref<UIContractPanelBig> card = Card(OpenMine(kLumberCamp));
    const Ref<TransportEngine> engine = card->TransportProfileCurrent()->m_engine;
    // The engine is taken after the card has chosen it, so the card still offers the start and the
    // refusal has to come from the tap.
    engine->SetTransport(&mine);
    expectRefusal(card->DefaultButton());
    engine->SetTransport(nullptr);

    // No route is free, so there is no destination.
    mine.Routes().front()->SetOccupied(true);
    // The window is opened by name here and in the next step, with a new card each time, because
    // the refusal before it closed everything.
    expectRefusal(Card(OpenWindow<UIMineWindow>("UIMineWindow", &mine))->DefaultButton());
    expectRefusal(Card(OpenWindow<UIMineWindow>("UIMineWindow", &mine))->TransportButton());
}

// While no line is free the cards tell when the train is in: at the end of its run when the haul's time is up, else
// after as many turns as the time still asks for.
TEST_F(MineWindowsTest, ABusyLineTellsWhenItsTrainIsIn)
{
    // Both cases run on the one mine, so the first haul has to be closed, and the windows too,
    // before the second can start.
    MineLogic& mine = MineOf(kLumberCamp);
    for (const bool timeIsUp : {true, false})
    {
        SCOPED_TRACE(timeIsUp ? "the time is up" : "the haul has time left");
        Give(kCoal, 20);
        Tap(Card(OpenMine(kLumberCamp))->DefaultButton());
        const Ptr<Contract> haul = HaulOf(mine);
        ASSERT_TRUE(haul);
        // Ends the haul's time early while the train is still on its way, so that only the rest of
        // the run remains. In the other case the time goes on as usual.
        if (timeIsUp)
            haul->CompleteExecution();
        RunFor(1);
        const Ref<UIContractPanelBig> card = Card(OpenWindow<UIMineWindow>("UIMineWindow", &mine));
        const float told = SecondsUntilHaulIsIn(*haul).value();
        const std::string shown = card->GetSceneObject().FindDescendant("VehicleName")->GetComponent<UILabel>()->Text();
        std::smatch time;
        ASSERT_TRUE(std::regex_search(shown, time, std::regex(R"((\d+)m (\d+)s)"))) << shown;
        // The text is turned back into seconds, so "2m 5s" counts as 125. The tolerance covers the
        // fraction of a second that the label drops.
        EXPECT_NEAR(std::stoi(time[1]) * 60 + std::stoi(time[2]), told, 1.5) << shown;

        float waited = 0;
        // Game time is counted frame by frame until the haul closes. The limit of 120 seconds ends
        // the loop if it never does, and the comparison below then fails unless that long was
        // announced.
        for (; haul->State() != ContractState::Closed && waited < 120; waited += kFrameTime)
            Frames();
        EXPECT_NEAR(waited, told, 1);
        CloseWindows();
    }
}

// The train comes in while the window is open, but its load finds no room. Once the warehouse window has dealt with the
// load, the line is offered again.
TEST_F(MineWindowsTest, ALineThatTheWarehouseWindowFreesIsOfferedAgain)
{
    MineLogic& mine = MineOf(kLumberCamp);
    Give(kCoal, 20);
    Tap(Card(OpenMine(kLumberCamp))->DefaultButton());
    const Ptr<Contract> haul = HaulOf(mine);
    ASSERT_TRUE(haul);
    haul->CompleteExecution();
    // The warehouse is filled only after the haul has left, so the start is an ordinary one and it
    // is the returning load that finds no room.
    RunningContracts::FillWarehouseWith(RunningContracts::kWood);
    auto& window = OpenWindow<UIMineWindow>("UIMineWindow", &mine);
    // The shield of a connection is off while its line is busy and on once the line can be chosen.
    EXPECT_FALSE(window.Connections().front().m_CityShield->IsOn());

    WaitUntil([&] { return haul->State() == ContractState::WaitingForClose; });
    Window("UIWarehouseFullWindow");
    const Spot sell = Part("Sell");
    Tap(sell);
    Tap(sell);
    ASSERT_EQ(haul->State(), ContractState::Closed);
    Window<UIMineWindow>();
    // The window is the one opened before the train came in. It has to notice the freed line by
    // itself, without being opened again.
    EXPECT_TRUE(window.Connections().front().m_CityShield->IsOn());
    const Ref<UIContractPanelBig> card = Card(window);
    EXPECT_TRUE(card->GetSceneObject().FindChild("Start/Face")->IsActive());
    Tap(card->DefaultButton());
    EXPECT_TRUE(HaulOf(mine));
    // The line must carry a new contract, as the closed one would also satisfy the check above.
    EXPECT_NE(HaulOf(mine), haul);
}

// The camera follows a departing train for a while, but what a finger rests on does not move under it, nor does the
// zoom spring back before the tap has landed.
TEST_F(MineWindowsTest, TheMapHoldsStillUnderAFingerWhileTheCameraFollowsATrain)
{
    Give(kCoal, 20);
    Card(OpenMine(kLumberCamp))->DefaultButton()->OnClick();
    ASSERT_FALSE(CameraIsFree());
    RunFor(1);
    const MapCameraController& camera = *MapCameraController::Current();
    // The finger goes down in the middle of the screen and stays there for the six seconds below,
    // in which a following camera would have moved on.
    const Spot onTheMap = Screen::Size() / 2.0f;
    Press(onTheMap);
    const Vec3 before = camera.GetSceneObject().Position();
    const float zoom = camera.Zoom();
    RunFor(6);
    EXPECT_EQ(camera.GetSceneObject().Position(), before);
    EXPECT_EQ(camera.Zoom(), zoom);
    // Lifting the finger without having moved it completes the tap, and only this ends the follow.
    Release();
    Frames(2);
    EXPECT_TRUE(CameraIsFree()) << "the tap ends the follow";
}

TEST_F(MineWindowsTest, EscapeFreesTheCameraAndTheMap)
{
    OpenMine(kColliery);
    EXPECT_FALSE(CameraIsFree());
    PressEscape();
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_TRUE(CameraIsFree());
    // This is a check in itself: the mine can be opened again only if the map takes taps after
    // Escape.
    OpenMine(kColliery);
}

TEST_F(MineWindowsTest, TheCarouselPagesAndWraps)
{
    UIMineWindow& window = OpenMine(kColliery);
    UIContractContainer& carousel = *window.ContractContainer();
    // Waits until the carousel has come to rest and returns the active card. At rest, the lamp of
    // that card is lit and the row of slots is back at its zero position, since the cards change
    // places and not the row.
    const auto settledAt = [&] {
        RunFor(3);
        EXPECT_TRUE(carousel.Indicators().at(carousel.ActiveContractIndex())->IsOn());
        EXPECT_NEAR(Part("Slots").LocalPosition().x, 0, 0.01f);
        return carousel.ActiveContractIndex();
    };
    EXPECT_EQ(settledAt(), 0);
    TapButton("Previous");
    // One step back from card 0 of four wraps round to card 3, the one that offers the upgrade.
    EXPECT_EQ(settledAt(), 3);
    EXPECT_EQ(TextOf("ActiveSlot/Start"), "Upgrade");

    // The second tap comes while the first move still settles.
    TapButton("Next");
    // Short enough that the carousel has not settled yet. Both taps must count, so from card 3 the
    // way leads over 0 to 1.
    RunFor(0.55f);
    TapButton("Next");
    EXPECT_EQ(settledAt(), 1);
    TapButton("3_Lamp");
    EXPECT_EQ(settledAt(), 3);

    const int wanted = MineOf(kColliery).ItemData()->m_contractIds.front();
    // The guide names the contract by its item id, and the carousel has to turn from card 3 to the
    // card that offers it, which is the first.
    window.GetSceneObject().SendMessage("ShowContractGuide",
                                        HighlightContractInWindowData{.m_ContractItemIds = {wanted}});
    EXPECT_EQ(settledAt(), 0);
}

TEST_F(MineWindowsTest, ADragPagesAndBlocksTapsUntilItSettles)
{
    UIMineWindow& window = OpenMine(kColliery);
    UIContractContainer& carousel = *window.ContractContainer();
    const Vec2 grip = window.WindowCamera()->WorldToScreen(Part("ActiveSlot/Name").Position());
    const Ref<UIBaseButton> start = Card(window)->DefaultButton();
    // The length is given in the window's units and converted to pixels, so the drag covers the
    // same part of the window at any resolution: at 0.5 pixels per unit it is 350 pixels. Dragging
    // to the right goes back, from card 0 to 3.
    Drag(grip, grip + Vec2(700 * window.WindowCamera()->PixelsPerUnit(), 0), 60);
    // Called directly while the cards still move, so it is the carousel's block that has to stop
    // it and not a missed tap. The same click after the rest starts a haul, which shows that the
    // button itself works.
    start->OnClick();
    RunFor(3);
    EXPECT_EQ(carousel.ActiveContractIndex(), 3);
    EXPECT_FALSE(HaulOf(MineOf(kColliery)));
    start->OnClick();
    EXPECT_TRUE(HaulOf(MineOf(kColliery)));
}

TEST_F(MineWindowsTest, TwoContractsMakeFourCardsAndTheLastEnabledComesUp)
{
    UIContractContainer& carousel = *OpenMine(kColliery).ContractContainer();
    const UIContractPanelItemData first = carousel.ContractPanels()[0]->ContractPanelItemData();
    // Takes over only the contract of the second card and leaves its other fields at their
    // defaults.
    const UIContractPanelItemData second{carousel.ContractPanels()[1]->ContractPanelItemData().Contract};
    carousel.Initialize({first, second});
    RunFor(2);
    EXPECT_EQ(carousel.ContractPanels().size(), 4u);
    EXPECT_EQ(carousel.ActiveContractIndex(), 1);
    TapButton("Next");
    RunFor(2);
    // There are four cards but one lamp for each of the two contracts, so the step on from the
    // second contract lights the first lamp again.
    EXPECT_EQ(Mapped(carousel.Indicators(), &UISwitcher::IsOn), (std::vector{true, false}));

    // With the lock set, the carousel no longer turns to the last enabled contract and stays at
    // the first.
    GUIManager::Instance()->m_ContractAutoScrollLock = true;
    carousel.Initialize({first, second});
    RunFor(2);
    EXPECT_EQ(carousel.ActiveContractIndex(), 0);
}

TEST_F(MineWindowsTest, BuildingIsPaidOnce)
{
    MineLogic& mine = MineOf(kQuarry);
    const Pay price = mine.GetStartBuildingPrice();
    // Enough of everything for two buildings, so that a second payment would go through and be
    // noticed. The silver is then set one short, which makes silver the only thing lacking.
    GiveWhatItCosts(Pay::Multiply(price, 2));
    SetMoney(price.m_GameMoney - 1, Gold());
    TapOnMap(mine);
    Window("UIMineBuildWindow");
    TapButton("Build");
    Window("UIInfoWindow");
    EXPECT_THAT(TextOf(), testing::HasSubstr("Building: " + mine.ItemData()->Name() + "\nYou need 1 more silver."));
    EXPECT_EQ(mine.State(), MineState::WaitingForBuilding);
    CloseWindows();

    // Twice the silver price leaves exactly one price after a single payment and nothing after
    // two.
    SetMoney(2 * price.m_GameMoney, Gold());
    TapOnMap(mine);
    const Ref<UIBaseButton> build = Window<UIMineBuildWindow>().DefaultButton();
    Tap(build);
    // The first tap may already have done away with the window and its button, so the reference is
    // tested before the second click.
    if (build)
        build->OnClick();
    EXPECT_EQ(mine.State(), MineState::Building);
    EXPECT_EQ(Silver(), price.m_GameMoney);
    EXPECT_TRUE(OpenWindows().empty());
}

// Buying the one administrator that is lacking puts them straight into the post: gold falls by one
// price, the stock stays at 0, and the mine works without a separate Apply.
TEST_F(MineWindowsTest, HiringTheLastAdministratorStartsTheMine)
{
    MineLogic& mine = Build(*this, kIronMine);
    const int administrator = mine.GetAcceptableAdministratorItemId();
    SetMoney(0, 100);
    TapOnMap(mine);
    Window<UIMineAdminWindow>();
    EXPECT_FALSE(Shows("Apply"));
    // A post says whom it waits for.
    EXPECT_THAT(TextOf("Posts"), testing::HasSubstr(FindItem(administrator)->Name()));
    TapButton("Buy");
    EXPECT_EQ(mine.State(), MineState::Working);
    EXPECT_EQ(Gold(), 100 - FindItem(administrator)->m_priceReal);
    EXPECT_EQ(Stock(administrator), 0);
    ExpectError("refresshing. ");
}

TEST_F(MineWindowsTest, AnOwnAdministratorIsTakenOnce)
{
    MineLogic& mine = Build(*this, kIronMine);
    // Three are given, so two clicks that both counted would leave 1 and not 2.
    Give(mine.GetAcceptableAdministratorItemId(), 3);
    const Ref<UIBaseButton> apply = OpenWindow<UIMineAdminWindow>("UIMineAdminWindow", &mine).DefaultButton();
    EXPECT_THAT(TextOf("Posts"), testing::HasSubstr(FindItem(mine.GetAcceptableAdministratorItemId())->Name()));
    apply->OnClick();
    apply->OnClick();
    EXPECT_EQ(mine.State(), MineState::Working);
    EXPECT_EQ(Stock(mine.GetAcceptableAdministratorItemId()), 2);
    ExpectError("refresshing. ");
}

TEST_F(MineWindowsTest, AWorkedOutMineIsSold)
{
    MineLogic& mine = WorkedOutQuarry(*this);
    // Worked out before the sale, while the mine still has its price.
    const int expected = Silver() + mine.GetSellPrice().m_GameMoney;
    TapOnMap(mine);
    Window("UIMineSellWindow");
    EXPECT_EQ(TextOf("Mine/Name"), FindItem(mine.ItemData()->m_resourceItemId)->Name());
    TapButton("Sell");
    EXPECT_EQ(Silver(), expected);
    EXPECT_NE(mine.State(), MineState::Decaying);
}

TEST_P(LayoutTest, UIMineWindow)
{
    OpenWindow("UIMineWindow", &MineOf(kColliery), true);
    RunFor(3);
    CheckLayout();
    TapButton("Next");
    // Lets the carousel settle on the second card, so that the layout is not measured in mid-move.
    RunFor(2);
    CheckLayout("locked");
}

TEST_P(LayoutTest, UIMineWindowWithStorage)
{
    MineLogic& mine = Build(*this, kQuarry);
    mine.Storage().Deposit(kCoal, 12);
    // A third of the reserves is gone, so the bar is drawn partly filled, and the deposit above
    // makes the storage show.
    mine.ConsumeResource(mine.ResourceCapacity() / 3);
    OpenWindow("UIMineWindow", &mine, true);
    RunFor(3);
    CheckLayout();
}

TEST_P(LayoutTest, UIMineAdminWindow)
{
    MineLogic& mine = Build(*this, kIronMine);
    OpenWindow("UIMineAdminWindow", &mine);
    CheckLayout();
    CloseWindows();
    // One own administrator changes what the posts show, so the window is opened and checked a
    // second time.
    Give(mine.GetAcceptableAdministratorItemId(), 1);
    OpenWindow("UIMineAdminWindow", &mine);
    CheckLayout("staffed");
    ExpectError("refresshing. ");
}

WINDOW_LAYOUT(UIMineBuildWindow, &MineOf(kQuarry));
// The second argument is evaluated within the test, where *this is the game, so the quarry is
// built and worn out there.
WINDOW_LAYOUT(UIMineSellWindow, &WorkedOutQuarry(*this));

// A cost that the player cannot meet reads as what they have over what it needs, the have in red, as other prices do,
// and fits its cell: a silver cost as well as a load of coal.
TEST_P(LayoutTest, UIMineWindowLackingCostReadsHaveOverNeed)
{
    MineLogic& mine = MineOf(kLumberCamp);
    // The stock is emptied before one coal is given, so the player has exactly 1, and the silver
    // is set to 0. The amounts expected below rely on both.
    InventoryManager::Instance()->GetSlot(kCoal)->RemoveItems(Stock(kCoal));
    Give(kCoal, 1);
    SetMoney(0, Gold());
    const Ref<UIContractPanelBig> card =
        OpenWindow<UIMineWindow>("UIMineWindow", &mine, true).ContractContainer()->ActivePanel();
    RunFor(2);
    const Pay price = card->ContractPanelItemData().Contract->GetStartPrice();
    ASSERT_FALSE(price.m_Items.empty());
    const SceneObject& cost = *card->GetSceneObject().FindDescendant("Cost");
    std::vector<std::string> amounts;
    // Cells that are switched off are passed over, since they may hold texts that nobody sees.
    for (const Ref<UIResourceItem>& cell : cost.GetComponentsInChildren<UIResourceItem>())
        if (cell->GetSceneObject().IsActiveInHierarchy())
            amounts.push_back(cell->GetSceneObject().FindChild("Amount")->GetComponent<UILabel>()->Text());
    const std::string lack = "D22B1C";
    std::vector<std::string> expected;
    if (price.m_GameMoney > 0)
        expected.push_back(Format("[{0}]0[-]/{1}", lack, price.m_GameMoney));
    // A need of 5 coal reads "[D22B1C]1[-]/5": the colour applies to the have alone and ends
    // before the slash. Silver, if the haul costs any, comes before the coal.
    expected.push_back(Format("[{0}]1[-]/{1}", lack, price.m_Items.front().m_Amount));
    EXPECT_EQ(amounts, expected);
    CheckLayout();
}

// Rewards of three and four figures stand clear of the chest that shows what else the haul may bring, as does the last
// of four rewards, and are not cut off.
TEST_P(LayoutTest, UIMineWindowLongRewardsLeaveTheChestFree)
{
    const Ref<UIContractPanelBig> card =
        OpenWindow<UIMineWindow>("UIMineWindow", &MineOf(kLumberCamp), true).ContractContainer()->ActivePanel();
    RunFor(2);
    const SceneObject& reward = *card->GetSceneObject().FindDescendant("Reward");
    const SceneObject& chest = *reward.FindDescendant("Drops");
    ASSERT_TRUE(chest.IsActiveInHierarchy());
    // The area that the widget's content covers, carried over from its own coordinates by its
    // placement. The smaller and larger of the two corners are sorted out anew, as a mirrored
    // placement swaps them: 1 and 3 at a scale of -1 become -1 and -3.
    const auto drawn = [](const UIWidget& widget) {
        const Rect own = widget.DrawnArea().value();
        const Affine placement = widget.GetSceneObject().WorldTransform();
        return Rect::FromCorners(Vec2(glm::min(placement.Point({own.Min(), 0}), placement.Point({own.Max(), 0}))),
                                 Vec2(glm::max(placement.Point({own.Min(), 0}), placement.Point({own.Max(), 0}))));
    };
    for (const std::string amount : {"108", "1080"})
    {
        SCOPED_TRACE(amount);
        std::vector<Ref<UILabel>> counts;
        for (const Ref<UILabel>& label : reward.GetComponentsInChildren<UILabel>())
            if (label->GetSceneObject().Name() == "Count" && label->GetSceneObject().IsActiveInHierarchy())
            {
                // The long number is written straight into the label, so the test does not depend
                // on a haul that pays that much.
                label->SetText(amount);
                counts.push_back(label);
            }
        // With fewer than four rewards the last place, the one to be held against the chest, would
        // go unchecked.
        ASSERT_GE(counts.size(), 4u);
        RunFor(0.5f);
        ScreenshotIfAsked(fmt::format("UIMineWindowLongRewards-{}-{}x{}", amount, GetParam().width, GetParam().height));
        // Measured after the wait, like the counts and pictures it is compared with, so that all
        // of them belong to the same layout.
        const Rect chestArea = AbsoluteWidgetBounds(chest).ToRect();
        for (const Ref<UILabel>& count : counts)
        {
            EXPECT_FALSE(count->Overflowed()) << "cut off";
            EXPECT_FALSE(drawn(*count).Overlaps(chestArea)) << count->GetSceneObject().Path() << " runs into the chest";
            const auto icon = count->GetSceneObject().Parent()->FindChild("Icon");
            EXPECT_FALSE(AbsoluteWidgetBounds(*icon).ToRect().Overlaps(chestArea)) << "a picture stands on the chest";
        }
    }
}
