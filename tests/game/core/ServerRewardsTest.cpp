/*
 * Runs an online game against a test server and checks that what the server gives reaches the
 * player once, even across a restart, a lock or a throwing handler. Several tests queue or grant a
 * reward, refresh the reward manager, wait for the commands to finish and then read the player's
 * money; the ids of accepted rewards go back with a later request. Promo links come in through the
 * platform's deep link instead. Expected sums build on a starting 1000 silver and 50 gold.
 */
#include "base/Format.h"
#include "base/Json.h"
#include "game/common/ids/LocationIds.h"
#include "game/core/DeepLinkingManager.h"
#include "game/core/GameManager.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/core/rewards/ServerPendingRewardManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "support/OnlineGameTest.h"

using testing::ElementsAre;

class ServerRewardsTest : public OnlineGameTest
{
protected:
    // The server knows one promo code worth 5 gold and a calendar of two days: 4 of item 99, then
    // 3 gold on a day marked as major.
    ServerRewardsTest()
        : OnlineGameTest(Json::Parse(R"({"promo_codes": [{"code": "GIFT", "gold": 5}],
            "daily_bonus": [{"items": [{"item_id": 99, "count": 4}]}, {"gold": 3, "major": true}]})"))
    {}

    static ServerPendingRewardManager& Rewards() { return *ServerPendingRewardManager::Instance(); }

    static std::string Silver(int amount, int id = 0, int type = 1)
    {
        // Doubled braces stand for literal ones in the format string.
        return Format(R"({{"id": {0}, "reward_type": {1}, "money_game": {2}, "money_real": 0, "exp": 0}})", id, type,
                      amount);
    }

    void Refresh()
    {
        Rewards().Refresh();
        WaitForCommands();
    }

    void RefreshWith(const std::string& rewards)
    {
        // The answer has to be queued before the refresh, since it is meant for the next request
        // of that name.
        m_Server.AnswerNext("game.pending_reward", R"({"status": 100, "list": [)" + rewards + "]}");
        Refresh();
    }

    List ReportedIds() const { return m_Server.LastBody("game.pending_reward")["accepted_reward_ids"].AsList(); }
};

TEST_F(ServerRewardsTest, RewardsAreGivenInOrderOfIdAndReportedOnce)
{
    StartOnline();
    std::vector<int> paid;
    Player().OnSilverChange.Add(&Game(), [&](int amount) { paid.push_back(amount); });
    // Listed as 12, 3, 6, 7 and paid as 30, 70, 120: sorted by id, with id 6, of type 6, neither
    // paid nor reported.
    RefreshWith(Silver(120, 12, 4) + "," + Silver(30, 3, 5) + "," + Silver(60, 6, 6) + "," + Silver(70, 7));
    // Id 3 is listed a second time and adds no payment; this request carries 3, 7 and 12 as
    // accepted, and the one after it carries none.
    RefreshWith(Silver(30, 3));
    EXPECT_THAT(paid, ElementsAre(30, 70, 120));
    EXPECT_THAT(ReportedIds(), ElementsAre(3, 7, 12));
    Refresh();
    EXPECT_TRUE(ReportedIds().empty());
}

TEST_F(ServerRewardsTest, ARestartBeforeTheReportPaysNothingTwice)
{
    StartOnline();
    m_Server.Grant(Silver(100));
    WaitUntil([] { return Player().MoneyGame() == 1100; }, 8);
    RestartAfter();
    // The failed answer delays the report after the restart, so the later refreshes must still
    // leave the sum at 1000 + 100.
    m_Server.AnswerNext("game.pending_reward", R"({"status": 101})");
    Refresh();
    ExpectError("Invlid state");
    Refresh();
    Refresh();
    EXPECT_EQ(Player().MoneyGame(), 1100);
}

TEST_F(ServerRewardsTest, RewardsWaitOutATutorialAndAnEventMap)
{
    StartOnline();
    m_Server.Grant(Silver(100));
    // The lock is set between asking and waiting for the answer, so the reward arrives while
    // processing is held back.
    Rewards().Refresh();
    Rewards().SetProcessingLockEnabled(true);
    WaitForCommands();
    SwitchMap(LocationIds::kChristmas);
    // Counted after arriving on the event map, so that earlier requests do not matter.
    const int dailyRequests = m_Server.Count("user.daily_bonus");
    RunFor(7);
    EXPECT_EQ(Player().MoneyGame(), 1000);
    EXPECT_EQ(m_Server.Count("user.daily_bonus"), dailyRequests);

    SwitchMap(LocationIds::kMainMap);
    Refresh();
    EXPECT_EQ(Player().MoneyGame(), 1100);
}

TEST_F(ServerRewardsTest, ARewardThatThrowsStopsNoOther)
{
    StartOnline();
    Player().OnSilverChange.Add(&Game(), [](int amount) {
        if (amount == 1)
            throw std::runtime_error("careless handler");
    });
    RefreshWith(Silver(1, 1));
    ExpectError("careless handler");
    // Id 1 is listed again beside a new one. 1000 + 1 + 20 = 1021 means that the repeat did not
    // pay double and that id 2 was still paid.
    RefreshWith(Silver(1, 1) + "," + Silver(20, 2));
    EXPECT_EQ(Player().MoneyGame(), 1021);
}

TEST_F(ServerRewardsTest, TheDailyBonusArrivesWithItsCalendar)
{
    StartOnline();
    RunFor(2);
    // A day passes, so the second entry is due. Day numbers start at 1 and DailyRewards at 0,
    // hence day 2 pays the 3 gold held at index 1.
    PauseFor(std::chrono::hours(24));
    const auto command = Send<ServerPendingRewardCommand>(std::vector<std::int64_t>());
    const auto bonus = command->PendingRewards().at(0).As<ServerPendingRewardDailyBonus>();
    EXPECT_EQ(bonus->GetPay(), Pay{.m_RealMoney = 3});
    EXPECT_EQ(bonus->Meta().CurrentDayNumber, 2);
    EXPECT_THAT(bonus->Meta().DailyRewards.at(0).m_Reward.m_Items, ElementsAre(ItemPrice{99, 4}));
    EXPECT_TRUE(bonus->Meta().DailyRewards.at(1).m_Special);
}

TEST_F(ServerRewardsTest, APromoLinkOfAFirstLaunchWaitsForAnIdentityAndPaysOnce)
{
    // The link is set before the game goes online; 55 is the starting 50 plus the 5 of GIFT.
    m_Platform.android.SetDeepLink("tarnwick://promocode/GIFT");
    StartOnline();
    RunFor(3);
    EXPECT_EQ(Player().MoneyReal(), 55);

    // Another scheme with the same code is followed too, but the repeat ends in an error and
    // brings no gold.
    m_Platform.android.SetDeepLink("tarnwicktest://promocode/GIFT");
    RunFor(3);
    ExpectError("Invlid state");
    EXPECT_EQ(Player().MoneyReal(), 55);
}

// What the server or a promo link gives is shown by a window that comes unasked, as the game's own news: the player's
// clicks on the map do not put it away unseen, and a guide under way waits under it.
TEST_F(ServerRewardsTest, TheWindowsOfWhatTheServerGivesComeUnasked)
{
    m_Platform.android.SetDeepLink("tarnwick://promocode/GIFT");
    StartOnline();
    RunFor(3);
    RefreshWith(Silver(70, 7));
    const auto& requests = WindowsManager::Instance()->TopWindowQueue();
    // Asserted before the loop, which would pass on an empty queue without checking anything.
    ASSERT_EQ(requests.size(), 2u);
    for (const PendingWindowProfile& request : requests)
    {
        EXPECT_EQ(request.m_Name, "UIPurchaseCompleteWindowEx");
        EXPECT_TRUE(request.m_UnaskedFlag);
    }
}

TEST_F(ServerRewardsTest, OtherLinksAreDroppedAndATutorialHoldsLinksBack)
{
    StartOnline();
    // A promo link without a code, a link to another place and a foreign scheme; each gets time to
    // be looked at before the next replaces it.
    for (const char* link : {"tarnwick://promocode/", "tarnwick://shop/GIFT", "https://promocode/GIFT"})
    {
        m_Platform.android.SetDeepLink(link);
        RunFor(2.5f);
    }
    DeepLinkingManager::Instance()->SetDeeplinkProcessingLocked(true);
    m_Platform.android.SetDeepLink("tarnwickjp://promocode/GIFT");
    RunFor(3);
    // The 0 covers the three dropped links as well as the valid one held back, which is redeemed
    // after unlocking without being set again.
    EXPECT_EQ(m_Server.Count("promo.redeem"), 0);

    DeepLinkingManager::Instance()->SetDeeplinkProcessingLocked(false);
    RunFor(3);
    EXPECT_EQ(Player().MoneyReal(), 55);
}
