/*
 * Checks that a scheduled notification shows only once its delay is over and the game is
 * minimised, and that Clear withdraws it and forgets those still waiting. PrivateBus records what
 * was shown and closed. Notifier and bus are both driven from the test's thread, so Talk has to
 * serve them in turn. In the first test time is m_Now, which moves only when it is set.
 */
#include "host/platform/DesktopNotifier.h"
#include "support/EngineTest.h"
#include "support/PrivateBus.h"

#include <thread>

namespace
{
class DesktopNotifierTest : public EngineTest
{
protected:
    /// Lets both ends talk until the condition holds, or for a second, or for `rounds` of 5 ms.
    void Talk(DesktopNotifier& notifier, const PrivateBus& bus, bool minimised, const std::function<bool()>& until,
              int rounds = 200)
    {
        for (int round = 0; round < rounds && !until(); ++round)
        {
            notifier.Poll(minimised);
            bus.Process();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    double m_Now = 0;
};
} // namespace

TEST_F(DesktopNotifierTest, ANotificationComesOnlyAfterItsDelayWhileMinimisedAndGoesOnRestore)
{
    PrivateBus bus(m_Platform.folder / "bus");
    if (!bus.ready)
        GTEST_SKIP() << "no dbus-daemon on this machine";
    DesktopNotifier notifier(bus.address);
    notifier.clock = [this] { return m_Now; };
    bool clicked = false;
    notifier.onClicked = [&] { clicked = true; };

    notifier.Schedule("Coal & <b>coke</b> is in", "Back to the railway", 10, 0);
    notifier.Schedule("A week without trains", "Back to the railway", 604800, 0);
    m_Now = 20;
    // The condition never holds, so all 20 rounds pass and a notification has time to appear
    // wrongly.
    Talk(notifier, bus, false, [] { return false; }, 20);
    EXPECT_TRUE(bus.shown.empty()) << "nothing shows while the game is on the screen";

    m_Now = 0;
    Talk(notifier, bus, true, [&] { return !bus.shown.empty(); }, 20);
    EXPECT_TRUE(bus.shown.empty()) << "nor before its delay";
    m_Now = 10;
    Talk(notifier, bus, true, [&] { return !bus.shown.empty(); });
    ASSERT_EQ(bus.shown.size(), 1u);
    EXPECT_EQ(bus.shown[0].summary, "Tarnwick");
    // The body is read as markup, so the text's own & and < must arrive escaped.
    EXPECT_EQ(bus.shown[0].body, "Coal &amp; &lt;b&gt;coke&lt;/b&gt; is in");
    EXPECT_THAT(bus.shown[0].actions, testing::ElementsAre("default", "Back to the railway"));

    bus.Click(bus.shown[0].id);
    bus.Process();
    Talk(notifier, bus, true, [&] { return clicked; });
    EXPECT_TRUE(clicked);

    notifier.Clear();
    // Past the 604800 s of the second notification, so only Clear can have kept it from showing.
    m_Now = 700000;
    Talk(notifier, bus, true, [&] { return !bus.closed.empty(); });
    EXPECT_THAT(bus.closed, testing::ElementsAre(bus.shown[0].id));
    EXPECT_EQ(bus.shown.size(), 1u) << "what waited is forgotten";
}

TEST_F(DesktopNotifierTest, WithoutABusItSaysSoOnceAndShowsNothing)
{
    DesktopNotifier notifier("unix:path=" + (m_Platform.folder / "no-bus").string());
    notifier.Schedule("Your first train is in", "Back", 0, 0);
    notifier.Poll(true);
    // A second one falls due, giving the notifier a fresh occasion to log; the count must stay at
    // 1.
    notifier.Schedule("Your last train is in", "Back", 0, 0);
    notifier.Poll(true);
    notifier.Clear();
    EXPECT_EQ(TimesLogged("Notifications cannot be shown"), 1);
}
