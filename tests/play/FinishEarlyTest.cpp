/*
 * Plays the windows that end a running contract or a building's upgrade early for money, then
 * checks their layout. A test starts a haul, an order or an upgrade, opens its window with that
 * object as context, taps or sends the window an event, and reads back the object's state, the
 * money left and the windows still open. Prices are read before paying and compared with what is
 * gone from the purse, so no test fixes an amount of its own.
 */
#include "RunningContracts.h"
#include "game/windows/contracts/rapid/UIRapidContractWindow.h"
#include "game/windows/contracts/rapid/UIRapidWindow.h"

using namespace RunningContracts;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{
class FinishEarlyTest : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        // Silver comes first, then gold; the 100 gold is the starting sum from which the tests
        // below subtract a price.
        SetMoney(50'000, 100);
    }
};

/// Long enough to cost gold.
Ptr<Contract> StartLongHaul(int mineId)
{
    const Ptr<Contract> haul = StartHaul(mineId, 3);
    // Twice the full duration is left to run, so the price does not hang on how long the contract
    // itself is.
    haul->SetRemainingTime(2 * haul->Duration());
    return haul;
}

// Returns the quarter itself, not a copy, so a test can tick it while its window is open. The
// layout test at the end needs it without the fixture.
BaseQuarterLogic& QuarterUnderConstruction()
{
    BaseQuarterLogic& warehouse = WorkingQuarter(QuarterType::Storage);
    warehouse.ForcingStartUpgrading();
    return warehouse;
}
} // namespace

TEST_F(FinishEarlyTest, AContractIsPaidForOnceWhenTappedTwice)
{
    const Ptr<Contract> haul = StartLongHaul(kColliery);
    OpenWindow("UIRapidContractWindow", haul);
    const int price = haul->RapidPrice().m_RealMoney;
    ASSERT_GT(price, 0);
    EXPECT_EQ(TextOf("PriceList"), std::to_string(price));
    EXPECT_THAT(TextOf("Rewards"), HasSubstr("Coal"));

    // The spot is taken once, before the first tap, so the second lands in the same place even
    // though the window may have gone.
    const Spot button = Part("Finish");
    Tap(button);
    Tap(button);
    EXPECT_TRUE(haul->IsFinished());
    EXPECT_EQ(Gold(), 100 - price);
    EXPECT_FALSE(Contains(OpenWindows(), "UIRapidContractWindow"));
}

TEST_F(FinishEarlyTest, LeavingOrLackingGoldPaysNothingAndTheContractOutlivesTheWindow)
{
    const Ptr<Contract> haul = StartLongHaul(kColliery);
    SetMoney(0, 0);
    OpenWindow("UIRapidContractWindow", haul);
    TapButton("Finish");
    // The refusal opens on top of the contract's window, which stays, hence two.
    EXPECT_EQ(OpenWindows().size(), 2u);
    Window("UIInfoWindow");
    EXPECT_THAT(TextOf(), HasSubstr("|Finishing a contract now: " + haul->ItemData()->Name() + "\n"));
    CloseWindows();
    SetMoney(0, 100);
    OpenWindow("UIRapidContractWindow", haul);
    PressEscape();
    EXPECT_THAT(OpenWindows(), IsEmpty());
    EXPECT_EQ(haul->State(), ContractState::Executing);
    RunFor(1);
    // The contract can still be finished after its window has closed, and this way takes no gold:
    // all 100 remain.
    EXPECT_TRUE(haul->FreeSpeedUp());
    EXPECT_EQ(Gold(), 100);
}

TEST_F(FinishEarlyTest, TheButtonOnlyClosesOnceTheTimeHasRunOut)
{
    const Ptr<Contract> haul = StartHaul(kColliery);
    OpenWindow("UIRapidContractWindow", haul);
    haul->SetRemainingTime(0.5f);
    RunFor(3);
    EXPECT_EQ(TextOf("Finish"), "Close");
    TapButton("Finish");
    EXPECT_THAT(OpenWindows(), IsEmpty());
    // The contract ended by its own clock, so closing must not mark it as finished early.
    EXPECT_FALSE(haul->InstantCompletedFlag());
}

TEST_F(FinishEarlyTest, EachSideOfTheDoubleWindowFinishesItsOwnContract)
{
    const Ptr<Contract> coal = StartLongHaul(kColliery), wood = StartLongHaul(kLumberCamp);
    OpenWindow("UIRapidMultiContractWindow", std::vector<Ref<Contract>>{coal, wood});
    // The right side belongs to the second contract in the list, the wood; finishing it closes the
    // window while the coal runs on.
    TapButton("Right/Finish");
    EXPECT_EQ(coal->State(), ContractState::Executing);
    EXPECT_TRUE(wood->IsFinished());
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(FinishEarlyTest, TheHangarFinishesItsAirshipForTheGoldOnTheButton)
{
    const Ptr<Contract> order = StartOrder(WorkingMapQuarter(kHangar));
    auto& window = OpenWindow<UIRapidCollectionTransportWindow>("UIRapidCollectionTransportWindow", order);
    // Read before the purchase, to be matched with the gold that really went: with 93 left of 100,
    // it must have read "Finish for 7 gold".
    const std::string offer = TextOf("Finish");
    EXPECT_FALSE(window.CallEvent(ComponentId::ButtonOk, UIEventId::OnClick, 0));
    EXPECT_TRUE(window.CallEvent(ComponentId::ButtonSpeedUp, UIEventId::OnClick, 0));
    EXPECT_TRUE(order->IsFinished());
    EXPECT_EQ(offer, fmt::format("Finish for {} gold", 100 - Gold()));
}

TEST_F(FinishEarlyTest, AContractWindowThatHasClosedNoLongerHearsItsContracts)
{
    const Ptr<Contract> coal = StartLongHaul(kColliery), wood = StartLongHaul(kLumberCamp);
    const Ptr<Contract> order = StartOrder(WorkingMapQuarter(kHangar));
    const std::pair<std::string, Any> openings[] = {
        {"UIRapidContractWindow", coal},
        {"UIRapidMultiContractWindow", std::vector<Ref<Contract>>{coal, wood}},
        {"UIRapidCollectionTransportWindow", order},
    };
    for (const auto& [name, context] : openings)
    {
        SCOPED_TRACE(name);
        OpenWindow(name, context).Close();
        // All three are checked after each window, so a subscription left on any of them shows
        // under the name of the window that left it.
        for (const Ptr<Contract>& contract : {coal, wood, order})
            EXPECT_FALSE(contract->OnCloseRapidWindow.HasSubscribers());
    }
    EXPECT_TRUE(coal->FreeSpeedUp());
    EXPECT_THAT(OpenWindows(), IsEmpty());
}

TEST_F(FinishEarlyTest, AnUpgradeIsFinishedForItsPriceOrEndsByItself)
{
    BaseQuarterLogic& warehouse = QuarterUnderConstruction();
    OpenWindow("UIRapidWindow", warehouse);
    const Pay price = warehouse.RapidPrice();
    // The price may be in silver, gold or both, so only the sum must be above zero.
    ASSERT_GT(price.m_GameMoney + price.m_RealMoney, 0);
    SetMoney(0, 0);
    TapButton("Finish");
    Window("UIInfoWindow");
    EXPECT_THAT(TextOf(), HasSubstr("|Finishing an upgrade now: " + warehouse.Item()->Name() + "\n"));
    EXPECT_EQ(warehouse.Level(), 1);
    // Closes just the refusal; the next tap is on the upgrade window still open beneath it.
    PressEscape();
    SetMoney(50'000, 100);
    TapButton("Finish");
    EXPECT_EQ(warehouse.Level(), 2);
    EXPECT_EQ(Silver(), 50'000 - price.m_GameMoney);
    EXPECT_EQ(Gold(), 100 - price.m_RealMoney);
    EXPECT_THAT(OpenWindows(), IsEmpty());

    OpenWindow("UIRapidWindow", QuarterUnderConstruction());
    // One more than the timer holds, so the upgrade ends by itself under the open window, which
    // stays and offers only to close.
    warehouse.Tick(warehouse.Timer() + 1);
    RunFor(1.5f);
    EXPECT_EQ(TextOf("Finish"), "Close");
    EXPECT_THAT(OpenWindows(), ElementsAre("UIRapidWindow"));
}

WINDOW_LAYOUT(UIRapidWindow, QuarterUnderConstruction());
WINDOW_LAYOUT(UISpeedUpBuilding, QuarterUnderConstruction());
WINDOW_LAYOUT(UIRapidContractWindow, StartLongHaul(kColliery));
WINDOW_LAYOUT(UIRapidMultiContractWindow, std::vector<Ref<Contract>>{StartHaul(kColliery), StartHaul(kLumberCamp, 2)});
WINDOW_LAYOUT(UIRapidCollectionTransportWindow, StartOrder(WorkingMapQuarter(kHangar)));

TEST_P(LayoutTest, UIRapidWindowForNothing)
{
    BaseQuarterLogic& warehouse = QuarterUnderConstruction();
    // Leaves 8 on the timer: from 300, say, a tick of 292. The window is thus laid out for an
    // upgrade near its end, not one just begun.
    warehouse.Tick(warehouse.Timer() - 8);
    OpenWindow("UIRapidWindow", warehouse);
    CheckLayout();
}
