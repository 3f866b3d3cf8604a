#include "host/platform/DesktopNotifier.h"
#include "support/EngineTest.h"

#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <thread>

extern char** environ;

namespace
{
/// A session bus of the test's own, with a notification service that notes what it is asked.
class PrivateBus
{
public:
    struct Notification
    {
        std::uint32_t id;
        std::string summary;
        std::string body;
        std::vector<std::string> actions;
    };

    explicit PrivateBus(const std::filesystem::path& socket) : address("unix:path=" + socket.string())
    {
        const std::string listen = "--address=" + address;
        const char* arguments[] = {"dbus-daemon", "--session", "--nofork", "--nopidfile", listen.c_str(), nullptr};
        // What the daemon says of its limits is no concern of the test.
        posix_spawn_file_actions_t quiet;
        posix_spawn_file_actions_init(&quiet);
        posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const int spawned =
            posix_spawnp(&m_Daemon, "dbus-daemon", &quiet, nullptr, const_cast<char**>(arguments), environ);
        posix_spawn_file_actions_destroy(&quiet);
        if (spawned != 0)
            return;
        for (int tries = 0; tries < 500 && !std::filesystem::exists(socket); ++tries)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (sd_bus_new(&m_Service) < 0 || sd_bus_set_address(m_Service, address.c_str()) < 0 ||
            sd_bus_set_bus_client(m_Service, 1) < 0 || sd_bus_start(m_Service) < 0)
            return;
        static const sd_bus_vtable kService[] = {
            SD_BUS_VTABLE_START(0),
            SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &PrivateBus::Notify, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_METHOD("CloseNotification", "u", "", &PrivateBus::Close, SD_BUS_VTABLE_UNPRIVILEGED),
            SD_BUS_VTABLE_END};
        ready = sd_bus_add_object_vtable(m_Service, nullptr, "/org/freedesktop/Notifications",
                                         "org.freedesktop.Notifications", kService, this) >= 0 &&
                sd_bus_request_name(m_Service, "org.freedesktop.Notifications", 0) >= 0;
    }
    ~PrivateBus()
    {
        sd_bus_flush_close_unref(m_Service);
        if (m_Daemon > 0)
        {
            kill(m_Daemon, SIGTERM);
            waitpid(m_Daemon, nullptr, 0);
        }
    }

    void Process() const
    {
        while (sd_bus_process(m_Service, nullptr) > 0)
        {
        }
    }
    void Click(std::uint32_t id) const
    {
        sd_bus_emit_signal(m_Service, "/org/freedesktop/Notifications", "org.freedesktop.Notifications",
                           "ActionInvoked", "us", id, "default");
    }

    std::string address;
    bool ready = false;
    std::vector<Notification> shown;
    std::vector<std::uint32_t> closed;

private:
    static int Notify(sd_bus_message* call, void* bus, sd_bus_error*)
    {
        auto& self = *static_cast<PrivateBus*>(bus);
        const char *application = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        std::uint32_t replaces = 0;
        char** actions = nullptr;
        sd_bus_message_read(call, "susss", &application, &replaces, &icon, &summary, &body);
        sd_bus_message_read_strv(call, &actions);
        Notification notification{static_cast<std::uint32_t>(self.shown.size() + 1), summary, body, {}};
        for (char** action = actions; action && *action; ++action)
        {
            notification.actions.emplace_back(*action);
            free(*action);
        }
        free(actions);
        self.shown.push_back(notification);
        return sd_bus_reply_method_return(call, "u", notification.id);
    }
    static int Close(sd_bus_message* call, void* bus, sd_bus_error*)
    {
        std::uint32_t id = 0;
        sd_bus_message_read(call, "u", &id);
        static_cast<PrivateBus*>(bus)->closed.push_back(id);
        return sd_bus_reply_method_return(call, "");
    }

    pid_t m_Daemon = 0;
    sd_bus* m_Service = nullptr;
};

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
    Talk(notifier, bus, false, [] { return false; }, 20);
    EXPECT_TRUE(bus.shown.empty()) << "nothing shows while the game is on the screen";

    m_Now = 0;
    Talk(notifier, bus, true, [&] { return !bus.shown.empty(); }, 20);
    EXPECT_TRUE(bus.shown.empty()) << "nor before its delay";
    m_Now = 10;
    Talk(notifier, bus, true, [&] { return !bus.shown.empty(); });
    ASSERT_EQ(bus.shown.size(), 1u);
    EXPECT_EQ(bus.shown[0].summary, "Tarnwick");
    EXPECT_EQ(bus.shown[0].body, "Coal &amp; &lt;b&gt;coke&lt;/b&gt; is in");
    EXPECT_THAT(bus.shown[0].actions, testing::ElementsAre("default", "Back to the railway"));

    bus.Click(bus.shown[0].id);
    bus.Process();
    Talk(notifier, bus, true, [&] { return clicked; });
    EXPECT_TRUE(clicked);

    notifier.Clear();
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
    notifier.Schedule("Your last train is in", "Back", 0, 0);
    notifier.Poll(true);
    notifier.Clear();
    EXPECT_EQ(TimesLogged("Notifications cannot be shown"), 1);
}
