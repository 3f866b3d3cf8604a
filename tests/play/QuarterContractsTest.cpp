/*
 * Plays the contract windows of town and map quarters by tapping their cards, and checks what a
 * start does to the stock, the money and the open windows. The fixture begins the game and sets
 * known sums of money before each of its tests, so charges show as differences from them. One test
 * goes past the windows and hands a contract straight to ContractStarts. The layout tests at the
 * end use LayoutTest instead, and so set up their quarters themselves.
 */
#include "RunningContracts.h"
#include "game/fleet/contracts/ContractStart.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/guide/HighlightContractInWindowData.h"
#include "game/windows/contracts/cards/UIContractPanel.h"
#include "game/windows/contracts/cards/UIContractPanelItem.h"
#include "game/windows/contracts/quarters/UIContractQuarterWindow.h"
#include "game/windows/contracts/quarters/UIMapQuarterWindow.h"

using namespace RunningContracts;
using testing::IsEmpty;

namespace
{
class QuarterContractsTest : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        // Silver, then gold; tests below count a price off the 1000 and expect less than 50 after
        // a purchase.
        SetMoney(1000, 50);
    }
    UIContractQuarterWindow& OpenMarket()
    {
        return OpenWindow<UIContractQuarterWindow>("UIContractQuarterWindow", Market(), true);
    }
    static BaseQuarterLogic& Market() { return WorkingQuarter(QuarterType::Trade); }
    static Spot StartButton(const UIBaseQuarterContractsWindow& window, int card)
    {
        return window.ContractPanel()->ActivePanels().at(card)->DefaultButton();
    }
    /// Once the strip has come to rest.
    int Page()
    {
        RunFor(2);
        // The strip slides left by 460 units a page, hence the minus: a local x of -460 gives page
        // 1, and 0 gives page 0.
        return RoundToInt(-Part("Pages").LocalPosition().x / 460);
    }
};
} // namespace

TEST_F(QuarterContractsTest, ACardStartsItsContractOnceIfTheLevelAllows)
{
    const int wood = Stock(kWood);
    const auto& window = OpenMarket();
    Tap(StartButton(window, 1));
    EXPECT_FALSE(Market().ActiveContract());

    // Looked up once, before the first tap, so that the second needs no card from a window that
    // may have closed by then.
    const Spot start = StartButton(window, 0);
    Tap(start);
    Tap(start);
    const Ref<Contract> sale = Market().ActiveContract();
    ASSERT_TRUE(sale);
    EXPECT_EQ(sale->State(), ContractState::Executing);
    // One charge for two taps: with 100 wood and a price of 10, 90 must remain, not 80.
    EXPECT_EQ(Stock(kWood), wood - FindBy(sale->ItemData()->m_startItems, &ItemPrice::m_ItemId, kWood)->m_Amount);
    EXPECT_FALSE(Contains(OpenWindows(), "UIContractQuarterWindow"));
}

TEST_F(QuarterContractsTest, TheStartGoesOnOnceWhatWasLackingHasBeenBought)
{
    // With no stone left the first contract can't be paid, so its tap brings up the shop instead
    // of starting it.
    InventoryManager::Instance()->GetSlot(kStone)->RemoveItems(Stock(kStone));
    Tap(StartButton(OpenMarket(), 0));
    Window("UITinyShopWindow");
    EXPECT_FALSE(Market().ActiveContract());
    TapButton("Buy");
    // The card isn't tapped again: the purchase itself has to carry the start through and close
    // both windows.
    WaitUntil([&] { return OpenWindows().empty(); }, 5);
    EXPECT_TRUE(Market().ActiveContract());
    EXPECT_LT(Gold(), 50);
}

TEST_F(QuarterContractsTest, TheStripOpensOnTheQuartersLevelAndFollowsItsButtonsAndTheGuide)
{
    // Has to come before the window opens, since the page it opens on follows from the quarter's
    // level.
    Market().ForcingStartUpgrading();
    Market().FinishUpgrading(true);
    auto& window = OpenMarket();
    EXPECT_EQ(Page(), 1);
    TapButton("Previous");
    EXPECT_EQ(Page(), 0);
    TapButton("Next");
    EXPECT_EQ(Page(), 1);

    const HighlightContractInWindowData first{.m_ContractItemIds = {Market().Item()->m_contracts.front()}};
    window.GetSceneObject().SendMessage("ShowContractGuide", first);
    EXPECT_EQ(Page(), 0);
    EXPECT_FALSE(window.CallEvent(ComponentId::ButtonExecuteContract, UIEventId::OnClick, kCoal));
}

TEST_F(QuarterContractsTest, TheWindowGoesWhenItFindsTheQuarterBeingUpgraded)
{
    auto& window = OpenMarket();
    window.GetSceneObject().SendMessage("ShowUpgradeGuidePointerIDs", std::vector{Market().Id()});
    EXPECT_EQ(GUIManager::Instance()->m_Pointer->Pointers().size(), 1u);

    Market().ForcingStartUpgrading();
    OpenWindow("UIRapidWindow", Market());
    // One Escape for two windows: it closes the upper one, and the contract window has to go by
    // itself in the frames after.
    PressEscape();
    Frames(3);
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(QuarterContractsTest, AMapQuarterWithoutAStorageOfItsOwnChargesThePlayer)
{
    MapQuarterLogic& smithy = WorkingMapQuarter(kSmithy);
    const int wood = Stock(kWood);
    auto& window = OpenWindow<UIMapQuarterWindow>("UIMapQuarterWindow", smithy);
    EXPECT_FALSE(Shows("StorageTitle"));
    Tap(StartButton(window, 0));
    ASSERT_TRUE(smithy.ActiveContract());
    const Pay price = smithy.ActiveContract()->GetStartPrice();
    EXPECT_EQ(Stock(kWood), wood - price.m_Items.at(0).m_Amount);
    EXPECT_EQ(Silver(), 1000 - price.m_GameMoney);
}

TEST_F(QuarterContractsTest, AStoragePaysFirstButOnlyWhenThePlayerHasTheRest)
{
    const MapQuarterLogic& smithy = WorkingMapQuarter(kSmithy);
    const auto order = Make<Contract>(ContractData(smithy, *FindItem<ContractItem>(smithy.ItemData()->m_contracts[0])));
    const int wood = Stock(kWood), needed = order->GetStartPrice().m_Items.at(0).m_Amount;
    smithy.Storage().Deposit(kWood, 10);
    SetMoney(0, 0);
    EXPECT_FALSE(ContractStarts::InQuarter({.contract = order, .storage = &smithy.Storage()}));
    // A refused start must take nothing, not even the wood the storage could have given.
    EXPECT_EQ(smithy.Storage().GetItemsAmount(kWood), 10);
    SetMoney(1000, 0);
    EXPECT_TRUE(ContractStarts::InQuarter({.contract = order, .storage = &smithy.Storage()}));
    EXPECT_EQ(smithy.Storage().GetItemsAmount(kWood), 0);
    // The player pays only what the storage lacks: if 25 are needed and 10 are stored, his stock
    // drops by 15.
    EXPECT_EQ(Stock(kWood), wood - (needed - 10));
}

WINDOW_LAYOUT(UIContractQuarterWindow, WorkingQuarter(QuarterType::Trade));
WINDOW_LAYOUT(UIMapQuarterWindowFewContracts, WorkingMapQuarter(kKilns));

TEST_P(LayoutTest, UIContractQuarterWindowOfCrates)
{
    OpenWindow("UIContractQuarterWindow", WorkingQuarter(QuarterType::Industrial2));
    CheckLayout();
    EXPECT_FALSE(Shows("Next"));
    EXPECT_FALSE(Shows("Cards/RewardGround"));
}

TEST_P(LayoutTest, UIContractQuarterWindowFewContracts)
{
    OpenWindow("UIContractQuarterWindowFewContracts",
               *CityScreenManager::Instance()->GetAllQuarterList(QuarterType::Science).at(0));
    CheckLayout();
    // A study costs nothing, and its card says so where a price would stand.
    EXPECT_TRUE(Shows("Offer/Free"));
}

TEST_P(LayoutTest, UIMapQuarterWindow)
{
    MapQuarterLogic& smithy = WorkingMapQuarter(kSmithy);
    // Gives the storage something to hold, so that the layout is checked with its contents in
    // place.
    smithy.Storage().AddFixedItemIds({kStone});
    smithy.Storage().Deposit(kWood, 10);
    OpenWindow("UIMapQuarterWindow", smithy);
    CheckLayout();
    EXPECT_FALSE(Shows("Offer/Free"));
}
