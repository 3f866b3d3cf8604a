/*
 * Plays one mine's haul through three endings: carried out and paid, backed out of by Escape, and
 * run by a hired train. Each test starts from the fixture's stock and money, opens the mine by a
 * tap and works on the contract card in its window. Once a haul has started, it is looked up by
 * the mine's first route, and its id leads to the train. Stock and money are noted before the
 * deciding taps and compared afterwards, so a double charge or a lost reward shows as a wrong
 * difference.
 */
#include "base/Ranges.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/UIDropView.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/windows/contracts/cards/UIContractContainer.h"
#include "game/windows/contracts/cards/UIContractPanelBig.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"

// The first cycle of play, all by taps on the shipped map: a haul from the lumber camp is started, runs, is finished
// for gold, and its reward lands as drops whose experience brings the next level.

namespace
{
constexpr int kCoal = 99;
constexpr int kLumberCamp = 1;

class FirstCycle : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        Give(kCoal, 20);
        // The second figure is the gold: the tests expect 500 less the price after a purchase.
        SetMoney(1000, 500);
    }

    static MineLogic& Mine() { return MineOf(kLumberCamp); }
    // Needs a mine with at least one route. The result is empty while that route has no haul,
    // which the tests use to show that nothing was started or that the reward has been collected.
    Ref<Contract> Haul() const { return ContractManager::Instance()->GetContract(Mine().Routes().front()->Id()); }
    void TapTheMine()
    {
        // The mine must be in view to be tapped, so the camera jumps there first and two frames
        // pass before the tap.
        MapCameraController::Current()->HardUpdateCameraPosition(Mine().GetSceneObject().Position());
        Frames(2);
        Tap(Mine());
    }
    Ref<UIContractPanelBig> OpenTheMine()
    {
        TapTheMine();
        return Window<UIMineWindow>().ContractContainer()->ActivePanel();
    }
    static void SetCoal(int amount)
    {
        // Emptying the slot first makes the stock exactly `amount`: with 35 in store, SetCoal(20)
        // removes 35 and gives 20.
        InventoryManager::Instance()->GetSlot(kCoal)->RemoveItems(Stock(kCoal));
        Give(kCoal, amount);
    }
    static bool CameraIsFree() { return MapCameraController::Current()->State() == CameraControllerState::Free; }
    // The locks are counters, so one that was taken twice and released once still blocks input;
    // all five must be back at zero.
    static bool InputIsFree()
    {
        const GUIManager& gui = *GUIManager::Instance();
        return !gui.BackKeyHandleLock.Counter() && !gui.InterfaceInputLock.Counter() &&
               !gui.TopHudInputLock.Counter() && !gui.MapInputLock.Counter() && !gui.WindowsInputLock.Counter();
    }
};
} // namespace

TEST_F(FirstCycle, AHaulIsStartedRunsIsHurriedAndItsDropsBringALevel)
{
    TapTheMine();
    const Ref<UIContractPanelBig> card = Window<UIMineWindow>().ContractContainer()->ActivePanel();
    // Price and reward are read now, because starting the haul closes the window that holds this
    // card.
    const Contract& offer = *card->ContractPanelItemData().Contract;
    const int fuel = offer.GetStartPrice().m_Items.at(0).m_Amount;
    const Pay reward = offer.GetFixedReward();
    ASSERT_GT(reward.m_Experience, 0);
    const ItemPrice load = reward.m_Items.at(0);
    const int coal = Stock(kCoal), wood = Stock(load.m_ItemId);

    // The spot is kept so that the second tap lands in the same place even after the window has
    // gone. A quick double tap must pay once: at a fuel price of 5, coal falls by 5, not 10.
    const Spot start = card->DefaultButton();
    Tap(start);
    Tap(start);
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_EQ(Stock(kCoal), coal - fuel);
    const Ref<Contract> haul = Haul();
    ASSERT_TRUE(haul);
    const Ref<TransportLogic> train = TransportManager::Instance()->GetTransport(haul->Id());
    ASSERT_TRUE(train && TransportView::Of(*train));
    const SceneObject& engine = *TransportView::Of(*train)->Segments().at(0);
    // A copy of the position, since `engine` refers to the live object and moves with the train.
    const Vec3 departure = engine.Position();
    RunFor(3);
    EXPECT_NE(engine.Position(), departure) << "the train runs";

    // Its route is taken, so the mine offers to hurry the haul, which is long enough to cost gold.
    haul->SetRemainingTime(3600);
    TapTheMine();
    Window("UIRapidContractWindow");
    const int price = haul->RapidPrice().m_RealMoney;
    ASSERT_GT(price, 0);
    const Spot finish = Part("Finish");
    Tap(finish);
    Tap(finish);
    EXPECT_EQ(Gold(), 500 - price);
    EXPECT_TRUE(haul->IsFinished());
    CloseWindows();

    const int level = Player().PlayerLevel();
    const PlayerLevelData* next = Player().NextPlayerLevelData();
    ASSERT_TRUE(next);
    // Leaves the player one point short: at 30 of 100 it adds 69, giving 99. The level must hold
    // here, and any reward above zero, as asserted earlier, then passes the mark.
    Player().AddExperience(next->m_experience - Player().Experience() - 1);
    EXPECT_EQ(Player().PlayerLevel(), level);
    // The haul already counts as finished, but the drops come from the mine, so the tap waits
    // until the mine itself reports a completed contract.
    WaitUntil([&] { return Mine().IsAnyCompletedContractExists(); }, 30);
    CloseWindows();
    TapTheMine();
    Frames(2);
    const auto drops = DropManager::Instance()->DropViewRegistry();
    ASSERT_FALSE(drops.empty());
    RunFor(1);
    for (const Ref<UIDropView>& drop : drops)
        if (drop)
            TapWithFinger(drop);
    RunFor(3);
    EXPECT_TRUE(DropManager::Instance()->DropViewRegistry().empty());
    EXPECT_EQ(Stock(load.m_ItemId), wood + load.m_Amount);
    EXPECT_EQ(Player().PlayerLevel(), level + 1);
    Window("UILevelUpWindow");
    EXPECT_FALSE(Haul());

    // Nothing is left locked: the mine opens again for the next haul.
    PressEscape();
    CloseWindows();
    EXPECT_TRUE(CameraIsFree());
    TapTheMine();
    Window<UIMineWindow>();
}

TEST_F(FirstCycle, EscapeAtAnyStepPaysNothingAndFreesTheMap)
{
    // `name` is the window that must be open after `reach` has run, and it also labels failures.
    struct Step
    {
        std::string name;
        std::function<void()> reach;
    };
    const std::vector<Step> steps{
        {"UIMineWindow", [&] { OpenTheMine(); }},
        {"UITransportWindow", [&] { Tap(OpenTheMine()->TransportButton()); }},
        {"UITinyShopWindow",
         [&] {
             // The card is opened while there is still coal, so that the shortage is met by the
             // tap on its button and not earlier.
             const Ref<UIContractPanelBig> card = OpenTheMine();
             SetCoal(0);
             Tap(card->DefaultButton());
         }},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.name);
        SetCoal(20);
        step.reach();
        Window(step.name);
        // Noted after `reach`, so the shop step compares with the 0 coal that it set itself, not
        // with the 20 from the start of the pass.
        const int coal = Stock(kCoal), silver = Silver(), gold = Gold();
        PressEscape();
        PressEscape();
        CloseWindows();
        RunFor(2);
        EXPECT_TRUE(OpenWindows().empty());
        EXPECT_EQ(Stock(kCoal), coal);
        EXPECT_EQ(Silver(), silver);
        EXPECT_EQ(Gold(), gold);
        EXPECT_FALSE(Haul());
        EXPECT_TRUE(CameraIsFree());
        EXPECT_TRUE(InputIsFree());
    }

    // And once the haul runs, its finish-early window.
    SetCoal(20);
    Tap(OpenTheMine()->DefaultButton());
    const Ref<Contract> haul = Haul();
    ASSERT_TRUE(haul);
    haul->SetRemainingTime(3600);
    // Starting a haul can take hold of the camera, so the mine is tapped again only once the
    // camera is free.
    WaitUntil(CameraIsFree, 20);
    TapTheMine();
    Window("UIRapidContractWindow");
    const int gold = Gold();
    // No CloseWindows follows here: the two presses alone must clear the screen.
    PressEscape();
    PressEscape();
    RunFor(2);
    EXPECT_TRUE(OpenWindows().empty());
    EXPECT_EQ(Gold(), gold);
    EXPECT_EQ(haul->State(), ContractState::Executing);
    EXPECT_TRUE(InputIsFree());
}

TEST_F(FirstCycle, WithNoEngineFreeAndNoRoomForAnotherTheMineHiresATrainOnce)
{
    TransportManager& fleet = *TransportManager::Instance();
    // Giving each engine a transport makes it count as taken; the mine merely fills that place.
    for (const Ptr<TransportEngine>& engine : fleet.Engines())
        engine->SetTransport(&Mine());
    // The count is set before the override is switched on, so that it never applies with another
    // number.
    fleet.ExploitController().SetOverridedSlotsCount(TransportType::Train, 0);
    fleet.ExploitController().SetOverrideSlotsCountEnabled(true);
    const int coal = Stock(kCoal);

    Tap(OpenTheMine()->DefaultButton());
    Window("UIRentWindow");
    // std::stoi stops at the first character that is not a digit, so a label such as "1 200" would
    // read as 1; it throws if no number leads the text.
    const int cost = std::stoi(TextOf("Cost"));
    ASSERT_GT(cost, 0);
    const Spot hire = Part("Rent");
    Tap(hire);
    Tap(hire);

    EXPECT_EQ(Gold(), 500 - cost);
    EXPECT_EQ(Stock(kCoal), coal) << "a hired train's haul costs no fuel";
    const Ref<Contract> haul = Haul();
    ASSERT_TRUE(haul);
    const Ref<TransportLogic> train = fleet.GetTransport(haul->Id());
    ASSERT_TRUE(train);
    // Shows that the haul runs on the hired engine rather than on one of those occupied above.
    EXPECT_TRUE(train->Engine()->IsLeasehold());
    EXPECT_TRUE(OpenWindows().empty());
    PressEscape();
    WaitUntil(CameraIsFree, 30);
    EXPECT_TRUE(InputIsFree());
}
