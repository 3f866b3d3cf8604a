#pragma once

#include "game/content/AndroidBridges.h"
#include "game/core/BaseManager.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

/// How often a notification comes again.
enum class NotificationRepeatInterval
{
    DontRepeat = 0,
    Year = 1,
    Month = 2,
    Week = 3,
    Day = 4,
    Hour = 5,
    Minute = 6
};

/// The device's scheduling of local notifications.
class INotification
{
public:
    virtual ~INotification() = default;

    /// `bange` is the notification's place in its batch, from 1.
    virtual void ScheduleLocalNotification(const std::string& alertBody, const std::string& alertAction, float delay,
                                           NotificationRepeatInterval repeat, int bange) = 0;
    virtual void Clear() = 0;
};

/// Calls the app's Java class; the repeat goes as its interval in seconds.
class NotificationAndroid final : public INotification
{
public:
    void ScheduleLocalNotification(const std::string& alertBody, const std::string& alertAction, float delay,
                                   NotificationRepeatInterval repeat, int bange) override;
    void Clear() override;

private:
    JavaSender m_sender{"com.quillfarrow.dune717.notifications.NotificationHelper"};
};

/// Once the game goes to the background, schedules a notification for each timer that the player may come back for
/// and three reminders; once it comes back, withdraws them all, so that they only ever come while the game is away.
/// A tutorial locks it.
class NotificationManager final : public Manager<NotificationManager>
{
public:
    static constexpr int MIN_NOTIFY_DELAY_IN_SEC = 0;
    static constexpr std::int64_t ONE_DAY = 86400;
    static constexpr std::int64_t ONE_HOUR = 3600;
    static constexpr std::int64_t ONE_MINUTE = 60;

    /// Set while a tutorial runs: pausing then schedules nothing.
    [[nodiscard]] bool Locked() const { return m_Locked; }
    void SetLocked(bool locked) { m_Locked = locked; }

    /// Withdraws what an earlier run of the game left scheduled.
    void Init() override;
    void OnPause(bool paused) override;
    void ClearNotifications();

private:
    struct Notif
    {
        Notif(float delay, std::string message) : Delay(delay), Message(std::move(message)) {}

        /// Seconds from the pause.
        float Delay;
        std::string Message;
        NotificationRepeatInterval Repeat = NotificationRepeatInterval::DontRepeat;
    };

    void SetupAllNotificatons();
    void AddContracts();
    void AddAirContracts();
    void AddQuarters();
    void AddMines();
    void AddRepairs();
    void AddMapBuildings();
    void AddReminders();
    void Send();

    std::unique_ptr<INotification> m_Notification;
    std::vector<Notif> m_Queue;
    bool m_Locked = false;
};
