#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct sd_bus;
struct sd_bus_message;
struct sd_bus_slot;

/// Shows the game's local notifications with the desktop's notification service on the session bus. A notification
/// waits for its delay from when it was scheduled, and only the minimised wait shows it; clearing withdraws what is
/// shown. No call waits for the bus. The platform owns it.
class DesktopNotifier
{
public:
    /// Seconds that run on while the machine sleeps.
    using Clock = std::function<double()>;

    /// The user's session bus, or the bus at `address` ("unix:path=...").
    explicit DesktopNotifier(std::string address = {});
    ~DesktopNotifier();
    DesktopNotifier(const DesktopNotifier&) = delete;

    /// `body` is plain text; `action` labels the click on it. A repeat of 0 shows it once.
    void Schedule(std::string body, std::string action, float delaySeconds, float repeatSeconds);
    /// Forgets what waits and withdraws what is shown.
    void Clear();
    /// Sends and takes what the bus has, without waiting; while the game is minimised, first shows what is due.
    void Poll(bool minimised);

    /// The player has clicked a notification.
    std::function<void()> onClicked;
    Clock clock;

private:
    struct Waiting
    {
        std::string body;
        std::string action;
        double due;
        double repeat;
    };
    /// Shown, or on its way: the service answers with its id.
    struct Shown
    {
        DesktopNotifier* notifier;
        std::uint32_t id = 0;
        bool withdrawn = false;
    };

    [[nodiscard]] bool Connect();
    void Show(const Waiting& notification);
    void Withdraw(Shown& shown);
    void Flush();
    /// The answer to Notify: the id of what is shown.
    void OnShown(Shown& shown, sd_bus_message* reply);
    void OnAction(sd_bus_message* signal);
    friend struct BusCallbacks;

    std::string m_Address;
    sd_bus* m_Bus = nullptr;
    sd_bus_slot* m_ActionMatch = nullptr;
    bool m_Unavailable = false;
    std::vector<Waiting> m_Waiting;
    std::vector<std::unique_ptr<Shown>> m_Shown;
};
