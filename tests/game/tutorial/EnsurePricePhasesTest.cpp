/*
 * Plays the phases that top a player up to the price of a tutorial step, and checks both the
 * balance and the deposits reported for it. The fixture adds its own contracts and recipe before
 * the level starts, then keeps the reports in one batch so that TutorialDeposits can count them.
 * Most price cases go through GiftToThePenniless, which turns the balance after a phase into the
 * amount given. Phases that find no price are expected to succeed and give nothing.
 */
#include "../fleet/FleetTest.h"
#include "PhaseTest.h"
#include "TutorialReports.h"

#include "game/tutorial/phases/EnsurePricePhases.h"

namespace
{
class EnsurePricePhases : public PhaseTest<FleetTest>
{
protected:
    static constexpr int kDearHaul = 620, kCoalHaul = 621, kRecipe = 240;

    EnsurePricePhases()
    {
        LevelObject(R"({"components": [{"type": "StatisticsBatcherBehaviour"}]})");
        AddItem<ContractItem>(kDearHaul,
                              R"("m_startMoneyGame": 1000, "m_startItems": [{"m_ItemId": 230, "m_Amount": 2}])");
        // The JSON can't use the constants, so item ids stand in it as plain numbers and must be
        // kept in step with them by hand.
        AddItem<ContractItem>(kCoalHaul, R"("m_startItems": [{"m_ItemId": 99, "m_Amount": 12}])");
        AddItem<RecipeItem>(kRecipe, R"("m_StartPriceSilver": 40, "m_StartPriceGold": 2)");
        StartLevel();
        KeepReportsInOneBatch();
    }

    /// What the phase gives a player who has no money at all.
    Pay GiftToThePenniless(Ptr<TutorialPhase> phase)
    {
        // Both balances are emptied first, so what the player holds afterwards is exactly the
        // gift. This also clears the gift of the previous case, which lets a table of cases share
        // one player. Items are not cleared.
        Player().SpendMoney(Player().MoneyGame(), Player().MoneyReal());
        ExpectSucceeded(Play(phase));
        return {.m_GameMoney = Player().MoneyGame(), .m_RealMoney = Player().MoneyReal()};
    }
};
} // namespace

TEST_F(EnsurePricePhases, OnlyWhatIsMissingIsGivenAndReported)
{
    Player().SpendMoney(600, 0);
    Give(kBolt, 5);
    Play<PhaseEnsureContractStartPrice>(kHaul);
    EXPECT_EQ(Player().MoneyGame(), 400);
    EXPECT_TRUE(TutorialDeposits().empty()) << "The player could pay";

    // The price is 1000 and the player holds 400, so 1000 - 400 = 600 is given and reported, not
    // the full price.
    Play<PhaseEnsureContractStartPrice>(kDearHaul);
    EXPECT_EQ(Player().MoneyGame(), 1000);
    EXPECT_EQ(Stock(kBolt), 5);
    ASSERT_EQ(TutorialDeposits().size(), 1u);
    EXPECT_EQ(TutorialDeposits()[0].Price, (Pay{.m_GameMoney = 600}));

    // The price is 12 coal. A gift cut off at the storage limit would leave the player 2 short.
    Play<PhaseEnsureContractStartPrice>(kCoalHaul);
    EXPECT_EQ(Stock(kCoal), 12) << "Past the limit of 10";
    EXPECT_EQ(TutorialDeposits().size(), 2u);
}

TEST_F(EnsurePricePhases, EachKindFindsThePriceOfItsStep)
{
    // Rows with an empty Pay name an item or id for which the phase has no price, such as an
    // engine where a modification is wanted. The helper still expects those phases to succeed.
    const struct
    {
        Ptr<TutorialPhase> phase;
        Pay gift;
    } cases[] = {
        {Make<PhaseEnsureInstallModification>(kModification), {.m_GameMoney = 100}},
        {Make<PhaseEnsureInstallModification>(kEngine), {}},
        {Make<PhaseEnsureCraftPrice>(kWagon), {.m_GameMoney = 30}},
        {Make<PhaseEnsureCraftPrice>(kRecipe), {.m_GameMoney = 40, .m_RealMoney = 2}},
        {Make<PhaseEnsureCraftPrice>(kModification), {}},
        {Make<PhaseEnsureEngineStartUpgradePrice>(kEngine), FindItem<TransportItem>(kEngine)->GetUpgradePrice()},
        {Make<PhaseEnsureContractStartPrice>(kHaul), {.m_GameMoney = 5}},
        {Make<PhaseEnsureContractStartPrice>(999), {}},
        {Make<PhaseEnsureQuarterBuildStartPrice>(kMarket), {.m_GameMoney = 100}},
        {Make<PhaseEnsureQuarterBuildRapidPrice>(kMarket), {.m_RealMoney = 10}},
        {Make<PhaseEnsureMineUpgradeStartPrice>(99), {}},
    };
    for (const auto& [phase, gift] : cases)
    {
        // The helper is shared by all rows, so a failure inside it needs the class name to be
        // traced. Rows of one class differ only in their expected gift.
        SCOPED_TRACE(phase->ClassName());
        EXPECT_EQ(GiftToThePenniless(phase), gift);
    }
}

TEST_F(EnsurePricePhases, AnAirContractIsPricedByTheFirstIdleOfferOfTheCity)
{
    // The phase is played before the offers are read, as the test creates none itself. Their
    // number is then checked against the phase's own default.
    const Pay gift = GiftToThePenniless(Make<PhaseEnsureAirContractStartPrice>(kTown, 0));
    const auto offers = Contracts().AirContracts();
    ASSERT_EQ(offers.size(), static_cast<std::size_t>(PhaseEnsureAirContractStartPrice::DEFAULT_CONTRACTS_AMOUNT));
    const Pay price = offers.front()->GetStartPrice();
    // The gift carries money only, so the price is copied without its items; comparing it whole
    // would fail for a price that has some. The items are checked against the stock instead.
    EXPECT_EQ(gift, (Pay{.m_GameMoney = price.m_GameMoney, .m_RealMoney = price.m_RealMoney}));
    for (const ItemPrice& item : price.m_Items)
        EXPECT_EQ(Stock(item.m_ItemId), item.m_Amount);
}

TEST_F(EnsurePricePhases, AQuarterIsPricedOnlyInTheStateOfItsStep)
{
    // Only the houses start an upgrade. The start price and the rapid price phases are then each
    // tried on one quarter that is in the right state and on one that is not.
    Quarter(kHousesIndex).StartUpgrading();
    const struct
    {
        Ptr<TutorialPhase> phase;
        Pay gift;
    } cases[] = {
        {Make<PhaseEnsureQuarterUpgradeStartPrice>(kTown, kMarket), {.m_GameMoney = 200}},
        {Make<PhaseEnsureQuarterUpgradeStartPrice>(kTown, kHouses), {}},
        {Make<PhaseEnsureQuarterUpgradeRapidPrice>(kTown, kHouses), Quarter(kHousesIndex).RapidPrice()},
        {Make<PhaseEnsureQuarterUpgradeRapidPrice>(kTown, kMarket), {}},
    };
    for (const auto& [phase, gift] : cases)
    {
        SCOPED_TRACE(phase->ClassName());
        EXPECT_EQ(GiftToThePenniless(phase), gift);
    }
}
