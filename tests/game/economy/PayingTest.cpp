/*
 * Checks how prices are taken, rewards are paid out and a lack is answered. Tools moves money and
 * items, GameErrorHandler turns a refusal into a window and in some cases a result for the caller,
 * and DropManager keeps emitted rewards until they are collected or the game quits. The tests
 * start with 1000 silver, 50 gold and no items beyond those they give.
 */
#include "EconomyTest.h"
#include "base/Ranges.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/GameFeatureUtility.h"
#include "game/economy/drops/DropManager.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/locations/LocationManager.h"
#include "game/shop/UITinyShopWindowContext.h"
#include "game/windows/fleet/UIResearchWindowContext.h"

using testing::ElementsAre;
using enum GameErrorHandleResult;

namespace
{
constexpr int kRope = 500;

class Paying : public EconomyTest
{
protected:
    Paying()
    {
        // Rope is tied to a mini shop, coal and wood are not, and that decides which window
        // answers a lack.
        AddItem<ThingItem>(kRope, R"("m_MinishopItemId": 501)");
        AddItem<MinishopItem>(501, R"("m_CharacterItemId": 486)");
        AddAsset("GameData/Localization/localization_en.json",
                 R"({"name99": "Coal", "name800": "Mill", "name31": "Town",
            "tinyshop_window_caption": "Missing:", "lack_gold": "{1} gold short.", "earn_gold_advice": "Level up.",
            "basic_level": "level {0}", "quarter_req_another_quarter_city": "{0} in {1}",
            "locked_dismantle_message_lvl": "From {0}", "locked_research_message_lvl": "Study from {0}",
            "game_error_message_2026": "Not worn", "game_error_default_message": "Error {0}"})");
    }

    void Handle(const Ptr<GameError>& error)
    {
        // Emptied first, so that the results belong to this error alone; a window's action may
        // still add one later.
        m_Results.clear();
        GameErrorHandler::Handle(error, [this](GameErrorHandleResult result) { m_Results.push_back(result); });
    }

    void HandleRefusalOf(const Pay& price)
    {
        Ptr<GameError> error;
        EXPECT_FALSE(Tools::CheckPayWithdraw(price, &error));
        Handle(error);
    }

    std::vector<GameErrorHandleResult> m_Results;
};

std::vector<int> AmountsOf(const std::vector<Ptr<Drop>>& drops)
{
    return Mapped(drops, &Drop::Amount);
}
} // namespace

TEST_F(Paying, WithdrawTakesEverythingOrNothing)
{
    StartLevel();
    Give(kCoal, 10);
    // 51 gold is one too many, and two lines of 6 coal add up to 12 against a stock of 10; neither
    // attempt may take the silver.
    EXPECT_FALSE(Tools::Withdraw({100, 51, {{kCoal, 1}}}, kContext, 0));
    EXPECT_FALSE(Tools::Withdraw({100, 0, {{kCoal, 6}, {kCoal, 6}}}, kContext, 0));
    // An amount of 0 needs no stock, and experience in a price does not hinder the payment.
    EXPECT_TRUE(Tools::Withdraw({100, 50, {{kCoal, 4}, {kWood, 0}}, 500}, kContext, 0));
    EXPECT_EQ(std::tuple(Player().MoneyGame(), Player().MoneyReal(), Stock(kCoal)), std::tuple(900, 0, 6));
    // Measured against 900 silver, 0 gold and 6 coal; the coal is covered and so left out of the
    // lack.
    EXPECT_EQ(Tools::GetWithdrawLack({950, 2, {{kCoal, 6}, {kWood, 3}}}), (Pay{50, 2, {{kWood, 3}}}));
}

TEST_F(Paying, DepositKeepsLimitsAndHoldsBackItemsForAnotherMap)
{
    StartLevel();
    Tools::Deposit({.m_Items = {{kCoal, 130}}}, kContext, 0, false, LocationIds::kMainMap);
    // Meant for another map: money and experience are booked at once, while the wood waits as a
    // pending pay. The 30 coal cut off by the limit above are not owed.
    Tools::Deposit({5, 1, {{kWood, 3}}, 100}, kContext, 0, true, kEventMap);
    EXPECT_EQ(std::tuple(Player().MoneyGame(), Player().PlayerLevel(), Stock(kCoal), Stock(kWood)),
              std::tuple(1005, 2, 100, 0));
    const auto& owed = LocationManager::Instance()->PendingPaysController().PendingPays();
    ASSERT_EQ(owed.size(), 1u);
    EXPECT_EQ(owed[0].m_Pay, (Pay{.m_Items = {{kWood, 3}}}));
}

TEST_F(Paying, RapidPriceChoosesOnePartByTheTimeLeft)
{
    for (const auto& [name, value] : {std::pair("ChangeResourceFree", 5),
                                      {"ChangeResourceCoal", 30},
                                      {"ChangeResourceSilver", 120},
                                      {"ResourceRefreshRates", 60}})
        SetParameter(name, value);
    StartLevel();
    // The time left, in seconds, picks the part and scales it by 3600. Below 5 minutes the price
    // is nothing unless a paid one is demanded; below 30 it is coal, below 120 silver, then gold.
    // 181 / 3600 * 60 coal is 3.02, rounded up to 4; 900 gives a quarter of 1000 silver. Where the
    // chosen part is absent another steps in, as silver does for gold in the last case.
    const Pay all{1000, 10, {{kCoal, 60}}};
    struct Case
    {
        Pay base;
        float remaining;
        bool onlyPaid;
        Pay price;
    };
    for (const Case& test : std::vector<Case>{{all, 299, false, {}},
                                              {all, 181, true, {.m_Items = {{kCoal, 4}}}},
                                              {{1000, 10}, 900, false, {250}},
                                              {all, 1800, false, {500}},
                                              {all, 2700, false, {750}},
                                              {all, 7200, false, {0, 20}},
                                              {{1000}, 7200, false, {2000}}})
        EXPECT_EQ(Tools::EvaluateRapidPrice(test.base, test.remaining, 3600, test.onlyPaid), test.price)
            << test.remaining;
}

TEST_F(Paying, ALackIsAnsweredByAdviceTheMiniShopAFallbackOrAList)
{
    StartLevel();
    // 53 gold against 50: the gold is answered first, though the rope is missing as well.
    EXPECT_FALSE(Tools::CheckWithdraw({0, 53, {{kRope, 1}}}));
    EXPECT_EQ(TakeWindow<UIInfoWindowContext>("UIInfoWindow").m_Message, "3 gold short.\nLevel up.");

    Items handedOver;
    const auto fallback = [&](const Items& lack) { handedOver = lack; };
    const Pay price{10, 0, {{kCoal, 2}, {kRope, 1}}};
    // One missing item with a mini shop is enough to open it, for the whole price.
    EXPECT_FALSE(Tools::CheckWithdraw(price, {}, fallback));
    const auto shop = TakeWindow<UITinyShopWindowContext>("UITinyShopWindow");
    EXPECT_EQ(shop.m_RequiredPay, price);
    EXPECT_EQ(shop.m_CharacterItemId, 486);

    // Coal has no mini shop, so the fallback receives the lack. Without a fallback a window lists
    // it, leaving out 777, which is not in the catalogue.
    EXPECT_FALSE(Tools::CheckWithdraw({.m_Items = {{kCoal, 2}}}, {}, fallback));
    EXPECT_EQ(handedOver, (Items{{kCoal, 2}}));
    EXPECT_FALSE(Tools::CheckWithdraw({.m_Items = {{kCoal, 2}, {777, 1}}}));
    EXPECT_EQ(TakeWindow<UIInfoWindowExContext>("UIInfoWindowEx").m_Message, "Missing: \nCoal 2 ");
}

TEST_F(Paying, OnlyTheMiniShopRecoversAndGuidesNeverCallBack)
{
    StartLevel();
    // No result comes until the shop's continue action runs.
    HandleRefusalOf({.m_Items = {{kRope, 1}}});
    EXPECT_THAT(m_Results, ElementsAre());
    TakeWindow<UITinyShopWindowContext>("UITinyShopWindow").m_ContinueAction();
    EXPECT_THAT(m_Results, ElementsAre(Recovered));

    // Silver is short as well, so no shop opens and the failure is final at once.
    HandleRefusalOf({5000, 0, {{kRope, 1}}});
    TakeWindow<UIInfoWindowContext>("UIInfoWindow");
    EXPECT_THAT(m_Results, ElementsAre(NotRecovered));

    // This window offers two buttons, and the caller gets no result.
    Handle(Make<RequireItemsError>(nullptr, kCoal, 5));
    EXPECT_EQ(TakeWindow<UIInfoWindowExContext>("UIInfoWindowEx").m_Buttons.size(), 2u);
    EXPECT_THAT(m_Results, ElementsAre());

    Handle(nullptr);
    EXPECT_EQ(TakeWindow<UIInfoWindowContext>("UIInfoWindow").m_Message, "&default_error_message&");
    EXPECT_THAT(m_Results, ElementsAre(NotRecovered));
}

TEST_F(Paying, AMissingResearchLeadsToItsWindowOnceResearchIsOpen)
{
    SetParameter("ResearchFeatureLockLevel", 2);
    // The catalogue has no quest 12345, and it does not hold research back: reaching level 2 is
    // enough.
    SetParameter("ResearchFeatureLockQuest", 12345);
    StartLevel();
    Handle(Make<RequireResearchError>(nullptr, 900));
    EXPECT_EQ(TakeWindow<UIInfoWindowContext>("UIInfoWindow").m_Message, "Study from 2");

    Player().AddExperience(100);
    Handle(Make<RequireResearchError>(nullptr, 900));
    EXPECT_THAT(m_Results, ElementsAre(NotRecovered));
    // The caller already has its NotRecovered; the button then leads the player on to the
    // research.
    TakeWindow<UIInfoWindowContext>("UIInfoWindow").m_ButtonAction();
    EXPECT_EQ(TakeWindow<UIResearchWindowContext>("UIResearchWindow").m_FocusResearchItemId, 900);
}

TEST_F(Paying, AnErrorsMessageFallsBackFromItsOwnToItsCodeToTheDefault)
{
    AddItem<CityItem>(31);
    AddItem<QuarterItem>(
        800, R"("m_itemLevel": 3, "m_LockParametersEx": {"m_BuiltQuarterId": 800, "m_BuiltQuarterCityId": 31})");
    StartLevel();
    EXPECT_EQ(Make<RequireBuidQuarterInCityError>(FindItem(800))->GetMessage(), "Mill (level 3) in Town");
    // The outer error takes the level for its text from the inner one.
    EXPECT_EQ(
        Make<GameFeatureLockedError>(GameFeature::Dismantle, Make<RequireUserLevelError>(nullptr, 12))->GetMessage(),
        "From 12");
    EXPECT_EQ(Make<GameError>(GameErrorCode::EngineLowDamage)->GetMessage(), "Not worn");
    // The fixture has no text for this code, so the default one shows its number.
    EXPECT_EQ(Make<QuartersLimitReachedError>(31, kCoal, 2, 2)->GetMessage(), "Error 3022");
    EXPECT_EQ(Make<ItemIsOnCooldownError>(FindItem(kCoal))->ToString(),
              "[GameError: Code=ItemIsOnCooldown, Context=[BaseItem: Type=Resource, ItemId=99]]");
}

TEST_F(Paying, DropsSplitByDigitsByCoinsOrEvenly)
{
    // Split by decimal digits from the lowest, skipping zeros. The amount is close to the top of a
    // 32-bit int, where a further power of ten would no longer fit.
    EXPECT_THAT(AmountsOf(Make<ExperienceDrop>(2'000'001'204)->Split()), ElementsAre(4, 200, 1000, 2'000'000'000));
    // With a count the shares are rounded up, 10 / 3 to 4, and the last one takes the rest.
    EXPECT_THAT(AmountsOf(Make<ExperienceDrop>(10)->Split(3)), ElementsAre(4, 4, 2));
    EXPECT_THAT(AmountsOf(Make<RealMoneyDrop>(3, kContext, 0)->Split()), ElementsAre(1, 1, 1));
    EXPECT_THAT(AmountsOf(Make<RealMoneyDrop>(3, kContext, 0)->Split(2)), ElementsAre(2, 1));
}

TEST_F(Paying, DropsAreBookedOnceAndAtTheLatestOnQuitting)
{
    StartLevel();
    const auto drops = Tools::CreateDropFromPay({1234, 2, {{kCoal, 125}}, 30}, true, kContext, 0);
    DropManager::Instance()->EmitDrop({}, drops);
    // Emitting the same drops again adds nothing: ten stay registered, gold as single coins and
    // the others by digits, as 1234 gives 4, 30, 200 and 1000.
    DropManager::Instance()->EmitDrop({}, drops);
    EXPECT_THAT(AmountsOf(DropManager::Instance()->DropRegistry()),
                ElementsAre(1, 1, 4, 30, 200, 1000, 30, 5, 20, 100));
    EXPECT_TRUE(InventoryManager::PossibleInventoryOverload(kCoal));

    const Ptr<Drop> coin = DropManager::Instance()->DropRegistry().front();
    coin->Collect();
    // The second call books nothing: gold rises by one, from 50 to 51.
    coin->Collect();
    EXPECT_EQ(std::tuple(Player().MoneyGame(), Player().MoneyReal()), std::tuple(1000, 51));
    RestartAfter();
    // The restart booked what was left: 1234 silver, the other gold coin, 30 experience, and 100
    // of the 125 coal because of the limit.
    EXPECT_EQ(std::tuple(Player().MoneyGame(), Player().MoneyReal(), Player().Experience(), Stock(kCoal)),
              std::tuple(2234, 52, 30, 100));
}

TEST_F(Paying, ExperienceDropsAndReputationBelongToTheMainMap)
{
    SetParameter("ReputationCoeff", 3);
    StartLevel();
    const Items delivered{{kCoal, 10}, {kWood, 5}, {kRope, 9}};
    EXPECT_EQ(Tools::GetReputationAmount(31, delivered, 0.5f), 32);
    // Away from the main map the same delivery earns no reputation, and a pay of experience alone
    // makes no drop.
    SwitchMap(kEventMap);
    EXPECT_EQ(Tools::GetReputationAmount(31, delivered, 1), 0);
    EXPECT_THAT(Tools::CreateDropFromPay({.m_Experience = 5}, true, kContext, 0), ElementsAre());
}
