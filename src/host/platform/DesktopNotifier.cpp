/*
 * Queues notifications and sends those that are due over the session bus. Schedule only fills the
 * queue; Poll hands due entries to Show, which connects on first use, and then Flush processes the
 * bus. Replies and clicks arrive as callbacks from inside that processing, on the thread that
 * polls. Each sent notification has a record whose address the bus holds until the reply, so a
 * record still without an id must stay where it is.
 */
#include "host/platform/DesktopNotifier.h"

#include "base/Log.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <systemd/sd-bus.h>

namespace
{
constexpr const char* kService = "org.freedesktop.Notifications";
constexpr const char* kPath = "/org/freedesktop/Notifications";
/// The action of a click on the notification itself.
constexpr const char* kDefaultAction = "default";

// CLOCK_BOOTTIME also ignores changes of the wall clock, so setting the time neither hastens nor
// holds up a notification.
double SinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

/// The service reads the body as simple markup, and texts from the server may hold anything.
std::string EscapeMarkup(std::string_view text)
{
    std::string escaped;
    // One pass over the input, so the ampersand that a replacement brings in is not escaped again.
    for (const char c : text)
        switch (c)
        {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        default: escaped += c;
        }
    return escaped;
}

// Each kind of failure passes a flag of its own. `error` is a negative errno, as sd-bus returns
// it.
void WarnOnce(bool& told, std::string_view what, int error)
{
    if (!std::exchange(told, true))
        Log::Warning("Notifications cannot be shown: {0} ({1})", what, std::strerror(-error));
}
} // namespace

/// What the bus calls back, with the notifier's records as its data.
struct BusCallbacks
{
    static int Shown(sd_bus_message* reply, void* shown, sd_bus_error*)
    {
        auto& record = *static_cast<DesktopNotifier::Shown*>(shown);
        // OnShown may erase the record, so nothing may touch it after this call.
        record.notifier->OnShown(record, reply);
        return 0;
    }
    static int Action(sd_bus_message* signal, void* notifier, sd_bus_error*)
    {
        static_cast<DesktopNotifier*>(notifier)->OnAction(signal);
        return 0;
    }
};

DesktopNotifier::DesktopNotifier(std::string address) : clock(SinceBoot), m_Address(std::move(address)) {}

DesktopNotifier::~DesktopNotifier()
{
    // A call still on its way answers nobody: the bus is not processed again.
    sd_bus_slot_unref(m_ActionMatch);
    // What was withdrawn last must still reach the service.
    sd_bus_flush_close_unref(m_Bus);
}

void DesktopNotifier::Schedule(std::string body, std::string action, float delaySeconds, float repeatSeconds)
{
    // The delay becomes a fixed moment: scheduled at 100 with a delay of 30, it is due at 130.
    // Negative times count as 0.
    m_Waiting.push_back({std::move(body), std::move(action),
                         clock() + static_cast<double>(std::max(0.0f, delaySeconds)),
                         static_cast<double>(std::max(0.0f, repeatSeconds))});
}

void DesktopNotifier::Clear()
{
    m_Waiting.clear();
    for (const auto& shown : m_Shown)
        Withdraw(*shown);
    // Records without an id stay, since their reply is still to come with their address; OnShown
    // withdraws and erases them then.
    std::erase_if(m_Shown, [](const auto& shown) { return shown->id != 0; });
    Flush();
}

void DesktopNotifier::Poll(bool minimised)
{
    if (minimised && !m_Waiting.empty())
    {
        const double now = clock();
        // With the earliest first, the loop below can stop at the first entry that is not due;
        // equal times keep the order of scheduling.
        std::ranges::stable_sort(m_Waiting, {}, &Waiting::due);
        // Taken out of the queue first, because putting repeats back while walking it would
        // invalidate the iterator.
        std::vector<Waiting> due;
        for (auto it = m_Waiting.begin(); it != m_Waiting.end() && it->due <= now;)
        {
            due.push_back(*it);
            it = m_Waiting.erase(it);
        }
        for (Waiting& notification : due)
        {
            // A repeat counts from when it was due, not from now, so a late poll does not shift
            // it: due at 130 with a repeat of 60, shown at 135, it comes next at 190. It is queued
            // again even if Show could not send it.
            Show(notification);
            if (notification.repeat > 0)
                m_Waiting.push_back({notification.body, notification.action, notification.due + notification.repeat,
                                     notification.repeat});
        }
    }
    Flush();
}

bool DesktopNotifier::Connect()
{
    if (m_Bus)
        return true;
    if (m_Unavailable)
        return false;
    int result = 0;
    // In the chain for a given address, the first negative result skips the remaining steps and
    // reaches the check below.
    if (m_Address.empty())
        result = sd_bus_open_user(&m_Bus);
    else if ((result = sd_bus_new(&m_Bus)) >= 0 && (result = sd_bus_set_address(m_Bus, m_Address.c_str())) >= 0 &&
             (result = sd_bus_set_bus_client(m_Bus, 1)) >= 0)
        result = sd_bus_start(m_Bus);
    if (result >= 0)
        result = sd_bus_match_signal_async(m_Bus, &m_ActionMatch, nullptr, kPath, kService, "ActionInvoked",
                                           &BusCallbacks::Action, nullptr, this);
    if (result < 0)
    {
        // Leaves m_Bus null, by which Flush knows that there is nothing to process.
        m_Bus = sd_bus_unref(m_Bus);
        // Once: the bus does not come back while the game runs.
        m_Unavailable = true;
        Log::Warning("Notifications cannot be shown: there is no session bus ({0})", std::strerror(-result));
        return false;
    }
    return true;
}

void DesktopNotifier::Show(const Waiting& notification)
{
    if (!Connect())
        return;
    sd_bus_message* call = nullptr;
    // The record comes before the call because its address goes along as the callback's data. It
    // is allocated on its own, so the address holds when the vector grows.
    auto& shown = *m_Shown.emplace_back(std::make_unique<Shown>(Shown{this}));
    int result = sd_bus_message_new_method_call(m_Bus, &call, kService, kPath, kService, "Notify");
    // In sd-bus an array is preceded by its count: 2 strings make one action, its key and its
    // label, and 0 gives no hints.
    if (result >= 0)
        result = sd_bus_message_append(call, "susssasa{sv}i", "Tarnwick", 0u, "", "Tarnwick",
                                       EscapeMarkup(notification.body).c_str(), 2, kDefaultAction,
                                       notification.action.c_str(), 0, -1);
    if (result >= 0)
        result = sd_bus_call_async(m_Bus, nullptr, call, &BusCallbacks::Shown, &shown, 0);
    sd_bus_message_unref(call);
    if (result < 0)
    {
        static bool told = false;
        WarnOnce(told, "the bus takes no call", result);
        // Still the record added above, as nothing else is appended in between. No reply will come
        // for it.
        m_Shown.pop_back();
    }
}

// Without an id there is nothing to close yet, so the mark alone tells OnShown to do it when the
// id arrives.
void DesktopNotifier::Withdraw(Shown& shown)
{
    shown.withdrawn = true;
    if (shown.id != 0)
        sd_bus_call_method_async(m_Bus, nullptr, kService, kPath, kService, "CloseNotification", nullptr, nullptr, "u",
                                 shown.id);
}

void DesktopNotifier::Flush()
{
    // Each call handles at most one step and returns 0 when nothing is left, so the loop empties
    // the bus without blocking.
    if (m_Bus)
        while (sd_bus_process(m_Bus, nullptr) > 0)
        {
        }
}

void DesktopNotifier::OnShown(Shown& shown, sd_bus_message* reply)
{
    std::uint32_t id = 0;
    // An error, an unreadable answer and id 0 all mean that nothing is shown; the mark makes the
    // record go below.
    if (sd_bus_message_is_method_error(reply, nullptr) || sd_bus_message_read(reply, "u", &id) < 0 || id == 0)
    {
        static bool told = false;
        const sd_bus_error* error = sd_bus_message_get_error(reply);
        if (!std::exchange(told, true))
            Log::Warning("The desktop shows no notification: {0}", error ? error->message : "no answer");
        shown.withdrawn = true;
    }
    shown.id = id;
    // Cleared while on its way: if the reply brings id 7, notification 7 is closed at once and its
    // record erased.
    if (shown.withdrawn && id != 0)
        Withdraw(shown);
    // The record goes last.
    if (shown.withdrawn)
        std::erase_if(m_Shown, [&](const auto& known) { return known.get() == &shown; });
}

void DesktopNotifier::OnAction(sd_bus_message* signal)
{
    std::uint32_t id = 0;
    const char* action = nullptr;
    if (sd_bus_message_read(signal, "us", &id, &action) < 0)
        return;
    // The signal also comes for other programs' notifications, so only an id from the records
    // counts.
    const bool ours = std::ranges::any_of(m_Shown, [&](const auto& shown) { return shown->id == id; });
    if (ours && onClicked)
        onClicked();
}
