/*
 * Starts a dbus-daemon of the test's own, connects to it and answers there as the desktop's
 * notification service. The constructor sets ready by its very last step, the claim on the service
 * name, so a failure on the way leaves it false. Calls are answered while Process runs, and the
 * callbacks then append to shown and closed, so a test must call Process before it looks at
 * either. Click goes the other way, as a signal to the bus.
 */
#include "support/PrivateBus.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <systemd/sd-bus.h>
#include <thread>

extern char** environ;

struct PrivateBus::Callbacks
{
    static int Notify(sd_bus_message* call, void* bus, sd_bus_error*)
    {
        auto& self = *static_cast<PrivateBus*>(bus);
        const char *application = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        std::uint32_t replaces = 0;
        char** actions = nullptr;
        sd_bus_message_read(call, "susss", &application, &replaces, &icon, &summary, &body);
        sd_bus_message_read_strv(call, &actions);
        // The id is the entry's place in shown plus one: the first notification gets 1, the third
        // 3.
        Notification notification{static_cast<std::uint32_t>(self.shown.size() + 1), summary, body, {}};
        for (char** action = actions; action && *action; ++action)
        {
            notification.actions.emplace_back(*action);
            // sd_bus_message_read_strv hands over both the array and its strings, so each string
            // is freed after its copy and the array last.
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
};

PrivateBus::PrivateBus(const std::filesystem::path& socket) : address("unix:path=" + socket.string())
{
    const std::string listen = "--address=" + address;
    // With --nofork the daemon stays the very process that was spawned, so m_Daemon is the pid
    // that the destructor can end and wait for.
    const char* arguments[] = {"dbus-daemon", "--session", "--nofork", "--nopidfile", listen.c_str(), nullptr};
    // What the daemon says of its limits is no concern of the test.
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    const int spawned = posix_spawnp(&m_Daemon, "dbus-daemon", &quiet, nullptr, const_cast<char**>(arguments), environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (spawned != 0)
        return;
    // The socket's file appears once the daemon listens. This waits at most 500 times 10 ms, about
    // 5 s; after that the connection below succeeds or fails by itself.
    for (int tries = 0; tries < 500 && !std::filesystem::exists(socket); ++tries)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (sd_bus_new(&m_Service) < 0 || sd_bus_set_address(m_Service, address.c_str()) < 0 ||
        sd_bus_set_bus_client(m_Service, 1) < 0 || sd_bus_start(m_Service) < 0)
        return;
    // Static because sd-bus keeps using the table after the call that registers it.
    static const sd_bus_vtable kService[] = {
        SD_BUS_VTABLE_START(0),
        SD_BUS_METHOD("Notify", "susssasa{sv}i", "u", &Callbacks::Notify, SD_BUS_VTABLE_UNPRIVILEGED),
        SD_BUS_METHOD("CloseNotification", "u", "", &Callbacks::Close, SD_BUS_VTABLE_UNPRIVILEGED), SD_BUS_VTABLE_END};
    // The object is registered before the name is claimed, so a client that sees the name finds
    // the methods already there.
    ready = sd_bus_add_object_vtable(m_Service, nullptr, "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", kService, this) >= 0 &&
            sd_bus_request_name(m_Service, "org.freedesktop.Notifications", 0) >= 0;
}

PrivateBus::~PrivateBus()
{
    sd_bus_flush_close_unref(m_Service);
    // A pid of 0 would make kill signal the test's own process group, so a daemon that never
    // started is skipped.
    if (m_Daemon > 0)
    {
        kill(m_Daemon, SIGTERM);
        // Reaps the child, so that no zombie stays behind and the daemon is gone when the
        // destructor returns.
        waitpid(m_Daemon, nullptr, 0);
    }
}

void PrivateBus::Process() const
{
    // A positive result means that something was handled and more may wait; 0 or an error ends the
    // loop.
    while (sd_bus_process(m_Service, nullptr) > 0)
    {
    }
}

void PrivateBus::Click(std::uint32_t id) const
{
    sd_bus_emit_signal(m_Service, "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "ActionInvoked",
                       "us", id, "default");
}
