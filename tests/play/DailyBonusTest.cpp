// The daily bonus against the game's own server with its shipped calendar: the window shows the month, its close
// button pays today's bonus once, as drops, and any other way out leaves the bonus for later.

#include "base/Format.h"
#include "engine/assets/ValueAsset.h"
#include "game/common/ids/ResourceIds.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/core/rewards/ServerPendingRewardManager.h"
#include "game/economy/drops/DropManager.h"
#include "game/gui/rewards/UIDailyRewardWindowContext.h"
#include "game/hud/UIDropView.h"
#include "game/shop/rewards/UIDailyRewardWindow.h"
#include "server/LocalServer.h"
#include "support/LayoutTest.h"
#include "support/TestServer.h"

namespace
{
class DailyBonus : public PlayTest
{
protected:
    DailyBonus() { UsePackage(); }

    void SetUp() override
    {
        m_Server.emplace(m_Platform, ValueAsset::Load(LocalServer::kTablesPath));
        StartPlaying();
    }

    [[nodiscard]] static int Cells(std::string_view part) { return static_cast<int>(Part(part).Children().size()); }

    /// Waits for the drops of the bonus to land, collect themselves and pay.
    void WaitForTheDrops()
    {
        WaitUntil([] { return DropManager::Instance()->DropViewRegistry().empty(); });
    }

    std::optional<TestServer> m_Server;
};

/// On a small screen, for its picture.
class DailyBonusAt1280 : public DailyBonus
{
protected:
    void SetUp() override
    {
        SetScreenSize(1280, 720);
        DailyBonus::SetUp();
    }
};

/// A month in which every third day gives gold, the others silver or half their number of coal, and each seventh is a
/// major day.
Ptr<UIDailyRewardWindowContext> Month(int today)
{
    ServerPendingRewardDailyBonus::Metadata meta{.CurrentDayNumber = today};
    for (int day = 30; day >= 1; --day)
    {
        const Pay reward = day % 3 == 0   ? Pay{.m_RealMoney = day}
                           : day % 3 == 1 ? Pay{.m_GameMoney = 100 * day}
                                          : Pay{.m_Items = {{ResourceIds::kCoal, day / 2}}};
        meta.DailyRewards.push_back({day, day % 7 == 0, reward});
    }
    const Pay pay = today <= 30 ? meta.DailyRewards.at(30 - today).m_Reward : Pay{.m_GameMoney = 3100};
    return Make<UIDailyRewardWindowContext>(Make<ServerPendingRewardDailyBonus>(1, pay, std::move(meta)));
}
} // namespace

WINDOW_LAYOUT(UIDailyRewardWindow, Month(12));

TEST_F(PlayTest, TheDailyCalendarIsInDayOrderWithTheMajorDaysOfThePeriodInItsStrip)
{
    StartPlaying();
    OpenWindow("UIDailyRewardWindow", Month(31));
    EXPECT_EQ(TextOf("Days/000/Day"), "Day 1");
    EXPECT_EQ(TextOf("Days/029/Day"), "Day 30");
    EXPECT_EQ(TextOf("Days/000/Amount"), "100");
    EXPECT_FALSE(Shows("Days/001/Amount")) << "day 2's one coal";
    EXPECT_EQ(TextOf("Days/004/Amount"), "2");
    EXPECT_TRUE(Shows("Days/029/Done"));
    // Day 31 begins the second period, of which this calendar has no major day.
    EXPECT_EQ(Part("Strip").Children().size(), 0u);

    CloseWindows();
    OpenWindow("UIDailyRewardWindow", Month(1));
    EXPECT_EQ(TextOf("Strip"), "Day 7|700|Day 14|7|Day 21|21|Day 28|2800");
    EXPECT_TRUE(Shows("Days/000/Today"));
    EXPECT_FALSE(Shows("Days/000/Done"));
}

TEST_F(PlayTest, TodayIsTheThirdOfTheFiveDaysInSightWhereItCanBe)
{
    StartPlaying();
    // The day's place in the row, counted from its middle, in whole cells.
    for (const auto& [today, place] : {std::pair(1, -2), {2, -1}, {12, 0}, {29, 1}, {30, 2}})
    {
        OpenWindow("UIDailyRewardWindow", Month(today));
        Frames(2);
        const float middle = Spot(Part("Close")).point.x;
        const auto xOf = [](int day) { return Spot(Part(Format("Days/{0:D3}", day - 1))).point.x; };
        const float cell = today < 30 ? xOf(today + 1) - xOf(today) : xOf(today) - xOf(today - 1);
        EXPECT_NEAR((xOf(today) - middle) / cell, static_cast<float>(place), 0.02f) << "day " << today;
        CloseWindows();
    }
}

TEST_F(DailyBonus, TheCloseButtonPaysTodayOnceAsDropsAndTheNextDayComesADayLater)
{
    Window<UIDailyRewardWindow>();
    EXPECT_TRUE(Shows("Days/000/Today"));
    EXPECT_EQ(TextOf("Days/000/Day"), "Day 1");
    EXPECT_EQ(Cells("Strip"), UIDailyRewardWindow::SPECIAL_REWARDS_LIMIT);
    // With the amounts of the gold days; the crate and the chest give one each.
    EXPECT_EQ(TextOf("Strip"), "Day 3|5|Day 7|Day 14|15|Day 21|Day 30|40");

    const int silver = Silver();
    const Spot close(Part("Close"));
    Tap(close);
    Tap(close);
    EXPECT_FALSE(DropManager::Instance()->DropViewRegistry().empty());
    WaitForTheDrops();
    EXPECT_EQ(Silver(), silver + 150);
    RunFor(70);
    EXPECT_EQ(Silver(), silver + 150);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());

    PauseFor(std::chrono::hours(24));
    Window<UIDailyRewardWindow>();
    EXPECT_TRUE(Shows("Days/000/Done"));
    EXPECT_TRUE(Shows("Days/001/Today"));
    const int coal = Stock(ResourceIds::kCoal);
    TapButton("Close");
    WaitForTheDrops();
    EXPECT_EQ(Stock(ResourceIds::kCoal), coal + 40);
}

TEST_F(DailyBonus, EscapePaysNothingAndTheBonusComesBack)
{
    Window<UIDailyRewardWindow>();
    const int silver = Silver();
    PressEscape();
    RunFor(2);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty());
    EXPECT_TRUE(DropManager::Instance()->DropViewRegistry().empty());

    RunFor(ServerPendingRewardManager::LARGE_REFRESH_INTERVAL);
    Window<UIDailyRewardWindow>();
    EXPECT_EQ(Silver(), silver);
    TapButton("Close");
    WaitForTheDrops();
    EXPECT_EQ(Silver(), silver + 150);
}

// Put away by Escape just before the server is asked again, the bonus does not come back at that answer, over the
// clicks that the player goes on with on the map, but a whole minute later; coming back to the game brings it at once.
TEST_F(DailyBonus, PutAwayByEscapeItComesBackAMinuteLaterAndAtOnceOnTheReturnToTheGame)
{
    Window<UIDailyRewardWindow>();
    RunFor(ServerPendingRewardManager::LARGE_REFRESH_INTERVAL - 8);
    PressEscape();
    RunFor(ServerPendingRewardManager::LARGE_REFRESH_INTERVAL - 5);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty()) << "it came back at the next answer";
    RunFor(ServerPendingRewardManager::LARGE_REFRESH_INTERVAL);
    Window<UIDailyRewardWindow>();

    PressEscape();
    RunFor(2);
    ASSERT_THAT(OpenWindows(), testing::IsEmpty());
    PauseFor(std::chrono::minutes(1));
    RunFor(2);
    Window<UIDailyRewardWindow>();
    const int silver = Silver();
    TapButton("Close");
    WaitForTheDrops();
    EXPECT_EQ(Silver(), silver + 150);
}

// A lesson holds the server's rewards while it runs, as the first does that begins as a new player's bonus comes: the
// bonus that stands then goes rather than offer a Collect that would pay nothing, and comes again within a minute of
// the lesson's end, to pay once.
TEST_F(DailyBonusAt1280, ABonusThatALessonHoldsGoesAndComesBackAfterItToPayOnce)
{
    Window<UIDailyRewardWindow>();
    const int silver = Silver();
    const Spot collect(Part("Close"));
    ServerPendingRewardManager& rewards = *ServerPendingRewardManager::Instance();
    rewards.SetProcessingLockEnabled(true);
    Frames(2);
    EXPECT_FALSE(IsOnTop("UIDailyRewardWindow")) << "it offers a Collect that pays nothing";
    Tap(collect);
    RunFor(ServerPendingRewardManager::LARGE_REFRESH_INTERVAL + 5);
    EXPECT_EQ(Silver(), silver);
    EXPECT_THAT(OpenWindows(), testing::IsEmpty()) << "it came while the rewards were held";

    rewards.SetProcessingLockEnabled(false);
    RunFor(ServerPendingRewardManager::LARGE_REFRESH_INTERVAL);
    Window<UIDailyRewardWindow>();
    ScreenshotIfAsked("DailyBonusAfterTheLesson", [this] { RunFor(1); });
    TapButton("Close");
    WaitForTheDrops();
    EXPECT_EQ(Silver(), silver + 150);
}
