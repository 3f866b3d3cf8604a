/*
 * Plays the contracts window through taps on its named buttons and checks the outcome in the
 * game's own state: stock, silver, gold and contract states. A test first brings hauls, orders or
 * tax to the stage it needs, then opens the window, taps, and lets frames or seconds pass before
 * it reads a row again. Expected sums are built from rewards and prices asked of the contracts
 * themselves, on top of the purse set in SetUp. The closing layout test fills the window with many
 * contracts and checks its look tab by tab.
 */
#include "RunningContracts.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/content/GlobalParameters.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/GUIManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/world/buildings/MapBuildingLogic.h"
#include "game/world/buildings/MapBuildingsManager.h"
#include "toolkit/widgets/UISprite.h"

using namespace RunningContracts;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{
class ContractsOverviewTest : public PlayTest
{
protected:
    void SetUp() override
    {
        StartPlaying();
        // 1000 silver and 50 gold are the base of the sums below, such as Silver() == 1000 + tax.
        SetMoney(1000, 50);
        // With the confirmation off, a tap on a priced button pays at once.
        // CollectAllTakesEverythingThatIsReadyForOnePrice turns it on for its first half.
        GUIManager::SetPurchaseConfirmEnabled(false);
    }
    void Open() { OpenWindow("UIContractsWindow", "", true); }
    /// And waits until the button takes the next tap.
    void TapRow(int row)
    {
        TapButton(fmt::format("Row{}/Action", row));
        RunFor(0.6f);
    }
    static int CollectAllPrice()
    {
        return GlobalParameters::Current().GetInt(GlobalParameters::Type::CollectAllContractsPrice);
    }
    static std::string FaceOf(std::string_view button)
    {
        return Part(button).GetComponentInChildren<UISprite>()->SpriteName();
    }
};

AdministrationQuarterLogic& HallWithTaxDue()
{
    AdministrationQuarterLogic& hall = *FirstCity().AdministartionQuarter();
    // Ticks whole tax periods until the tax can be pulled. If it is due already the loop does not
    // run, so a repeated call before collection changes nothing.
    while (!hall.CanTaxPull())
        hall.Tick(AdministrationQuarterLogic::m_TaxTimeConst);
    return hall;
}
} // namespace

TEST_F(ContractsOverviewTest, ARowSpeedsUpCollectsAndRunsItsHaulAgain)
{
    const Ptr<Contract> haul = StartHaul(kLumberCamp);
    // Wood is the stock expected after collection. Coal is read once the haul has started, so only
    // the price of the second run is taken off it later.
    const int wood = Stock(kWood) + haul->GetFixedReward().m_Items.at(0).m_Amount, coal = Stock(kCoal);
    Open();
    TapRow(0);
    Window("UIRapidContractWindow");
    TapButton("Close");
    haul->FreeSpeedUp();
    WaitUntil([&] { return haul->State() == ContractState::WaitingForClose; });
    RunFor(1);

    // The second tap of a double one must not land on "Run again".
    TapButton("Row0/Action");
    TapRow(0);
    EXPECT_EQ(Stock(kWood), wood);
    // Unchanged coal shows that the quick second tap started no new run, which would have cost the
    // start price.
    EXPECT_EQ(Stock(kCoal), coal);
    EXPECT_EQ(TextOf("Row0/Action"), "Run again");

    TapRow(0);
    // The new run is looked up by the old id, since haul still points to the contract that was
    // collected.
    const Ref<Contract> again = ContractManager::Instance()->GetContract(haul->Id());
    ASSERT_TRUE(again);
    EXPECT_EQ(again->State(), ContractState::Executing);
    EXPECT_TRUE(TransportManager::Instance()->GetTransport(haul->Id()));
    EXPECT_EQ(Stock(kCoal), coal - haul->GetStartPrice().m_Items.at(0).m_Amount);
}

TEST_F(ContractsOverviewTest, ARestartIsRefusedWithoutItsEngineOrWhileTheOwnerIsBusy)
{
    const Ptr<Contract> haul = FinishedHaul(*this, kLumberCamp);
    const ContractData binding = haul->GetContractData();
    // Read before both attempts, so the one check at the end covers the refusal for the busy owner
    // and the one for the lost engine.
    const int coal = Stock(kCoal);
    // As a purchase in the mini shop would, long after the tap.
    ContractRestart::RestartContract(binding);
    Open();
    // Collects the finished haul, which leaves the row offering another run; only then is its
    // engine destroyed.
    TapRow(0);
    TransportManager::Instance()->DestroyEngine(TransportManager::Instance()->GetEngine(binding.m_EngineId));
    RunFor(1.1f);
    EXPECT_EQ(FaceOf("Row0/Action"), "grey_button");
    TapRow(0);
    EXPECT_THAT(TextOf(), HasSubstr("not ready"));
    EXPECT_EQ(Stock(kCoal), coal);
    EXPECT_FALSE(ContractManager::Instance()->GetContract(haul->Id()));
}

TEST_F(ContractsOverviewTest, APurchaseRestartsTheContractThatWasTappedThoughTheRowsHaveMoved)
{
    const Ptr<Contract> coal = StartHaul(kColliery, 2), wood = FinishedHaul(*this, kLumberCamp);
    // Without coal the second run cannot be paid for, so the tap that asks for it brings up the
    // shop window.
    InventoryManager::Instance()->GetSlot(kCoal)->RemoveItems(Stock(kCoal));
    Open();
    TapButton("ByTime");
    Frames(2);
    // The first tap collects the wood haul, the second asks to run it again.
    TapRow(0);
    TapRow(0);
    Window("UITinyShopWindow");
    // The coal takes the first row.
    coal->SetRemainingTime(-1);
    ContractManager::Instance()->OnContractExecuted(coal);
    Frames(2);
    TapButton("Buy");
    WaitUntil([&] { return OpenWindows().size() == 1; }, 5);
    EXPECT_TRUE(ContractManager::Instance()->GetContract(wood->Id()));
    // The same pointer as before: the purchase neither collected nor restarted the coal haul that
    // now stands in the tapped row.
    EXPECT_EQ(ContractManager::Instance()->GetContract(coal->Id()), coal);
}

TEST_F(ContractsOverviewTest, ABuildingsWorkCannotBeHurriedButIsCollected)
{
    MapBuildingLogic& windmill = *MapBuildingsManager::Instance()->Buildings().front();
    windmill.PrebuildMapBuilding();
    windmill.StartContract();
    const Ptr<Contract> milling = windmill.ActiveContract();
    ASSERT_TRUE(milling);
    Open();
    TapButton("MapTab");
    Frames(2);
    EXPECT_FALSE(Shows("Row0/Action"));
    milling->CompleteExecution();
    Frames(2);
    TapRow(0);
    EXPECT_EQ(Silver(), 1000 + milling->GetFixedReward().m_GameMoney);
}

TEST_F(ContractsOverviewTest, TabsAndOrdersChooseTheRows)
{
    const int tax = HallWithTaxDue().GetTaxSilverAmount();
    StartHaul(kColliery, 2);
    StartHaul(kLumberCamp, 1);
    Open();
    // Remembered before sorting: the coal haul stands first by default and second by time.
    const std::string coal = TextOf("Row0/Amount");
    TapButton("ByTime");
    Frames(2);
    EXPECT_EQ(TextOf("Row1/Amount"), coal);

    TapButton("CityTab");
    Frames(2);
    EXPECT_EQ(TextOf("Row0/Amount"), std::to_string(tax));
    TapRow(0);
    EXPECT_EQ(Silver(), 1000 + tax);
    EXPECT_FALSE(Shows("Row0/Action"));

    TapButton("MapTab");
    Frames(2);
    EXPECT_TRUE(Shows("Empty"));
}

TEST_F(ContractsOverviewTest, CollectAllTakesEverythingThatIsReadyForOnePrice)
{
    const Ptr<Contract> haul = FinishedHaul(*this, kLumberCamp), sale = StartOrder(WorkingQuarter(QuarterType::Trade));
    sale->FreeSpeedUp();
    const int earned =
        haul->GetFixedReward().m_GameMoney + sale->GetFixedReward().m_GameMoney + HallWithTaxDue().GetTaxSilverAmount();
    ReachLevel(5);
    // Read after the level is reached, so anything that step changes in the purse stays out of the
    // sums.
    const int silver = Silver(), gold = Gold();
    GUIManager::SetPurchaseConfirmEnabled(true);
    Open();
    EXPECT_TRUE(Shows("TransportTab/Ready") && Shows("CityTab/Ready") && !Shows("MapTab/Ready"));
    TapButton("CollectAll");
    Window("UIPurchaseConfirmWindow");
    PressEscape();
    Window("UIContractsWindow");
    EXPECT_EQ(Gold(), gold);

    GUIManager::SetPurchaseConfirmEnabled(false);
    TapButton("CollectAll");
    // Makes tax due again, so the second tap, which follows without a pause, would have something
    // to collect. The sums below still allow one price and one tax.
    HallWithTaxDue();
    TapButton("CollectAll");
    EXPECT_EQ(Gold(), gold - CollectAllPrice());
    EXPECT_EQ(Silver(), silver + earned);
    EXPECT_EQ(haul->State(), ContractState::Closed);
    EXPECT_EQ(FaceOf("CollectAll"), "grey_button");
}

TEST_F(ContractsOverviewTest, CollectAllChargesNothingForATrainUnderWayButDoesForAFullWarehouse)
{
    const Ptr<Contract> haul = StartHaul(kLumberCamp);
    // A full warehouse leaves no room for the wood reward, so collecting it later must open the
    // window for the excess.
    FillWarehouseWith(kWood);
    Open();
    haul->CompleteExecution();
    TapButton("CollectAll");
    // Execution is over but the haul cannot be closed yet, so the tap above found nothing to
    // collect and the gold stays at 50.
    ASSERT_EQ(haul->State(), ContractState::WaitingForComplete);
    EXPECT_EQ(FaceOf("CollectAll"), "gold_button");
    EXPECT_EQ(Gold(), 50);

    WaitUntil([&] { return haul->State() == ContractState::WaitingForClose; });
    TapButton("CollectAll");
    EXPECT_THAT(OpenWindows(), ElementsAre("UIContractsWindow", "UISellContractExcessWindow"));
    EXPECT_EQ(Gold(), 50 - CollectAllPrice());
}

TEST_P(LayoutTest, UIContractsWindow)
{
    FinishedHaul(*this, kLumberCamp);
    StartHaul(kColliery, 2);
    HallWithTaxDue();
    for (const QuarterType type : {QuarterType::Trade, QuarterType::Industrial, QuarterType::Industrial2})
        StartOrder(WorkingQuarter(type));
    for (const int quarter : {kSmithy, kKilns, kHangar})
        StartOrder(WorkingMapQuarter(quarter));
    OpenWindow("UIContractsWindow", "", true);
    CheckLayout("transport");
    TapButton("CityTab");
    CheckLayout("cities");
    TapButton("Down");
    // Gives the list time to come to rest before its layout is checked.
    RunFor(2);
    CheckLayout("scrolled");
    TapButton("MapTab");
    CheckLayout("empty");
}
