/*
 * Plays the hangar's order window from the tap on the map to the running contract, against a real
 * inventory and purse. Each test first sets what is held, opens the window by a tap or with a
 * context, acts on its buttons and then reads the stock, the money and the hangar's active
 * contract. Those three together show whether a start was paid for, and whether only once. The
 * fixture has to build the hangar and close all windows before a test taps, because the taps go to
 * the map itself.
 */
#include "RunningContracts.h"
#include "game/common/GameError.h"
#include "game/common/ITestScriptEntity.h"
#include "game/content/LocMan.h"
#include "game/fleet/contracts/ContractStart.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UILargeItemPanel.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/windows/contracts/quarters/UICollectionTransportWindow.h"
#include "game/world/zones/GlobalMapZone.h"
#include "support/GuideMark.h"
#include "support/MapObjects.h"
#include "toolkit/widgets/UILabel.h"

using namespace RunningContracts;
using testing::IsEmpty;

namespace
{
// The order goods, steel, rope, crystal is also the order of the window's tiles, which the tests
// index by position.
constexpr int kGoods = 100, kSteel = 466, kRope = 10103, kCrystal = 812;
constexpr int kOakenshaw = 15008, kAirshipOrder = 30461;

/// The hangar built and at work, in a zone that is open, for a player of its level.
class CollectionTransportTest : public PlayTest
{
protected:
    // Level and zone come before the hangar, which stands in that zone. The 100 gold is the base
    // of later checks: 90 after the crystal is bought, 100 where nothing may be spent.
    void SetUp() override
    {
        StartPlaying();
        ReachLevel(16);
        ZoneOf(kOakenshaw).OpenInstant();
        WorkingMapQuarter(kHangar);
        SetMoney(1000, 100);
        Frames(2);
        CloseWindows();
    }
    static MapQuarterLogic& Hangar()
    {
        return *FindBy(MapQuartersManager::Instance()->Quarters(), &MapQuarterLogic::ID, kHangar);
    }
    // Makes the stock exactly these amounts: whatever is there is removed first, so leftovers from
    // the start of play cannot blur the counts.
    static void Hold(int goods, int steel, int rope, int crystal)
    {
        for (const auto& [item, amount] :
             {std::pair{kGoods, goods}, {kSteel, steel}, {kRope, rope}, {kCrystal, crystal}})
        {
            InventoryManager::Instance()->GetSlot(item)->RemoveItems(Stock(item));
            Give(item, amount);
        }
    }
    // The camera goes to the hangar at once and gets two frames to settle, so that the tap is
    // aimed at where the hangar then appears.
    void TapTheHangar()
    {
        MapCameraController::Current()->HardUpdateCameraPosition(Hangar().GetSceneObject().Position());
        Frames(2);
        Tap(Hangar());
    }
    UICollectionTransportWindow& OpenByTap()
    {
        TapTheHangar();
        return Window<UICollectionTransportWindow>();
    }
    // The tiles come in the order of the hierarchy, read anew at each call.
    static std::vector<Ref<UILargeItemPanel>> Tiles()
    {
        return Part("Needed/Tiles").GetComponentsInChildren<UILargeItemPanel>();
    }
    // Waits for the last window to go, at most five seconds, and then three frames more for what
    // follows the closing.
    void Settle()
    {
        WaitUntil([&] { return OpenWindows().empty(); }, 5);
        Frames(3);
    }
};
} // namespace

TEST_F(CollectionTransportTest, TheHangarListsWhatItNeedsWithWhatIsHeldAndHowLongItTakes)
{
    Hold(100, 30, 6, 0);
    OpenByTap();
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 4u);
    // Amounts read held/needed. Goods at 100/80 are complete and drawn in full; steel at 30/60 is
    // not, so its tick is hidden and its icon is at half alpha.
    const struct
    {
        int item;
        std::string amounts;
        bool complete;
        float alpha;
    } expected[] = {{kGoods, "100/80", true, 1},
                    {kSteel, "30/60", false, 0.5f},
                    {kRope, "6/6", true, 1},
                    {kCrystal, "0/10", false, 0.5f}};
    for (std::size_t i = 0; i < tiles.size(); ++i)
    {
        SCOPED_TRACE(expected[i].amounts);
        const SceneObject& tile = tiles[i]->GetSceneObject();
        EXPECT_EQ(tiles[i]->ItemId(), expected[i].item);
        EXPECT_EQ(tile.FindChild("Price/Amount")->GetComponent<UILabel>()->Text(), expected[i].amounts);
        EXPECT_EQ(tile.FindChild("Done")->IsActiveInHierarchy(), expected[i].complete);
        EXPECT_FLOAT_EQ(tile.FindChild("Icon")->GetComponent<UIBaseImage>()->GetColor().a, expected[i].alpha);
    }
    EXPECT_EQ(TextOf("Needed/TimePlate/Time"), "06:00:00");
    EXPECT_EQ(TextOf("CaptionLabel"), "Airship hangar");
    EXPECT_EQ(Part("Yield/Vehicle").GetComponent<UITexturePlus>()->TextureName(), "Textures/Dynamic/010442");
}

TEST_F(CollectionTransportTest, TheStartTakesThePriceOnceAndTheNextTapOffersToFinishEarly)
{
    Hold(80, 60, 6, 10);
    const int silver = Silver();
    // The place is taken before the first tap, so the second tap lands on the same spot whatever
    // the first one did to the window.
    const Spot start = OpenByTap().GetSceneObject().FindDescendant("Start");
    Tap(start);
    Tap(start);
    Settle();
    const Ref<Contract> order = Hangar().ActiveContract();
    ASSERT_TRUE(order);
    EXPECT_EQ(order->State(), ContractState::Executing);
    EXPECT_EQ(ContractManager::Instance()->GetContract(Hangar().Id()), order);
    // The stock was exactly one price, 80, 60, 6 and 10, so one payment leaves zero of each.
    for (const int item : {kGoods, kSteel, kRope, kCrystal})
        EXPECT_EQ(Stock(item), 0) << item;
    // The stock could not show a second payment, as it is already at zero; the silver can.
    EXPECT_EQ(Silver(), silver - order->GetStartPrice().m_GameMoney);

    // With the order running, the same tap on the hangar leads to the other window.
    TapTheHangar();
    Window("UIRapidCollectionTransportWindow");
    EXPECT_FALSE(Contains(OpenWindows(), "UICollectionTransportWindow"));
}

TEST_F(CollectionTransportTest, WithoutCrystalTheMiniShopSellsItAndTheStartGoesOnOnce)
{
    Hold(80, 60, 6, 0);
    OpenByTap();
    TapButton("Start");
    Window("UITinyShopWindow");
    EXPECT_FALSE(Hangar().ActiveContract());
    TapButton("Buy");
    Settle();
    ASSERT_TRUE(Hangar().ActiveContract());
    for (const int item : {kGoods, kSteel, kRope, kCrystal})
        EXPECT_EQ(Stock(item), 0) << item;
    // The ten missing crystals cost 10 of the 100 gold. A purchase made twice would leave less
    // than 90.
    EXPECT_EQ(Gold(), 90);
}

// Rope is a thing that the smithy makes, not a resource that a trader sells by the gold: the mini shop sends the
// player to find it, takes nothing and starts nothing.
TEST_F(CollectionTransportTest, WithoutRopeTheMiniShopSendsThePlayerToFindIt)
{
    Hold(80, 60, 0, 10);
    OpenByTap();
    TapButton("Start");
    Window("UITinyShopWindow");
    // The button is the same one as in a sale; only its text tells that it leads the player away.
    EXPECT_EQ(TextOf("Buy"), LocMan::GetStr("find_reputation"));
    TapButton("Buy");
    Settle();
    RunFor(3);
    EXPECT_TRUE(GuideMark()) << "the guide shows the way";
    EXPECT_FALSE(Hangar().ActiveContract());
    EXPECT_EQ(Stock(kGoods), 80);
    EXPECT_EQ(Gold(), 100);
}

// An order that began while the window was open, here by the rules themselves, is neither paid for nor started again.
TEST_F(CollectionTransportTest, AStartThatFindsTheOrderRunningTakesNothing)
{
    Hold(80, 60, 6, 10);
    OpenByTap();
    const Ptr<Contract> running =
        Make<Contract>(ContractData(Hangar(), *FindItem<ContractItem>(Hangar().ItemData()->m_contracts.front())));
    ASSERT_TRUE(ContractStarts::InQuarter({.contract = running}));
    // The full price is put back after the order began, so that a lack of stock cannot be the
    // reason why the start takes nothing.
    Hold(80, 60, 6, 10);
    const int silver = Silver();
    TapButton("Start");
    Settle();
    EXPECT_EQ(Hangar().ActiveContract(), running);
    for (const int item : {kGoods, kSteel, kRope, kCrystal})
        EXPECT_GT(Stock(item), 0) << item;
    EXPECT_EQ(Silver(), silver);
}

TEST_F(CollectionTransportTest, EscapeAtAnyPointPaysNothingAndLeavesTheMapToTap)
{
    Hold(80, 60, 6, 0);
    OpenByTap();
    TapButton("Start");
    Window("UITinyShopWindow");
    // One Escape for the mini shop and one for the hangar's window beneath it.
    PressEscape();
    PressEscape();
    Settle();
    EXPECT_FALSE(Hangar().ActiveContract());
    EXPECT_EQ(Stock(kCrystal), 0);
    EXPECT_EQ(Gold(), 100);
    OpenByTap();
    PressEscape();
    Settle();
    // Opening again after each Escape shows that no closed window still catches the taps meant for
    // the map.
    OpenByTap();
}

TEST_F(CollectionTransportTest, ATileSendsThePlayerToWhereItsItemIsFound)
{
    Hold(0, 0, 0, 0);
    OpenByTap();
    // Index 2 is the rope, third in the order of the tiles.
    Tap(*Tiles().at(2)->GetSceneObject().FindChild("Tap"));
    Frames(3);
    EXPECT_FALSE(Contains(OpenWindows(), "UICollectionTransportWindow"));
}

TEST_F(CollectionTransportTest, TheGuideMarksTheStartOnlyForThisOrder)
{
    auto& window = OpenByTap();
    const Ref<BaseGuide> mark = Part("Start").GetComponent<BaseGuide>();
    // Coal alone is not what this window makes, so no mark appears; once the airship order is
    // among the ids, other ids beside it do no harm.
    window.ShowContractGuide(HighlightContractInWindowData{.m_ContractItemIds = {kCoal}});
    Frames(1);
    EXPECT_FALSE(mark->Shield());
    window.ShowContractGuide(HighlightContractInWindowData{.m_ContractItemIds = {kCoal, kAirshipOrder}});
    Frames(1);
    EXPECT_TRUE(mark->Shield());

    // Each call has one thing wrong, first the item id and then the component, and the window must
    // refuse both.
    EXPECT_FALSE(window.CallEvent(ComponentId::ButtonExecuteContract, UIEventId::OnClick, kCoal));
    EXPECT_FALSE(window.CallEvent(ComponentId::ButtonOk, UIEventId::OnClick, kAirshipOrder));
}

// The hangar has no upgrade, the smithy has.
TEST_F(CollectionTransportTest, TheWindowGoesWhenItFindsItsQuarterNoLongerAtWork)
{
    MapQuarterLogic& smithy = WorkingMapQuarter(kSmithy);
    // The smithy stands in as the window's quarter, since its state can be changed to upgrading
    // while the window is open.
    OpenWindow("UICollectionTransportWindow", smithy);
    GiveWhatItCosts(smithy.NextItemData()->GetPrice());
    smithy.StartUpgrading();
    ASSERT_EQ(smithy.State(), MapQuarterState::Upgrading);
    // A window laid over the first and closed again brings the first one back to the front. The
    // single Escape is for the info window; the other must go by itself.
    OpenWindow("UIInfoWindowEx", UIInfoWindowExContext{.m_Message = "upgrading"});
    PressEscape();
    Frames(3);
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(CollectionTransportTest, AnotherContextOpensAnEmptyWindowWhoseStartDoesNothing)
{
    // The number 42 is no quarter, so there is nothing to list and nothing to start, even for the
    // right order id.
    auto& window = OpenWindow<UICollectionTransportWindow>("UICollectionTransportWindow", 42);
    EXPECT_THAT(Tiles(), IsEmpty());
    EXPECT_FALSE(window.CallEvent(ComponentId::ButtonExecuteContract, UIEventId::OnClick, kAirshipOrder));
    TapButton("Start");
    Frames(3);
    EXPECT_FALSE(Hangar().ActiveContract());
}

WINDOW_LAYOUT(UICollectionTransportWindow, WorkingMapQuarter(kHangar));

// Some of it held, all of the rope.
TEST_P(LayoutTest, UICollectionTransportWindowHalfSupplied)
{
    // That is 50 of the 80 goods, all 60 steel and all 6 rope, with no crystal given, so complete
    // and incomplete tiles stand side by side.
    Give({{100, 50}, {466, 60}, {10103, 6}});
    OpenWindow("UICollectionTransportWindow", WorkingMapQuarter(kHangar));
    CheckLayout();
}
