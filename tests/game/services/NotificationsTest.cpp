#include "../fleet/FleetTest.h"
#include "game/content/LocMan.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"

#include <fmt/format.h>

// What the game leaves scheduled on the device while it is away.

namespace
{
class Notifications : public FleetTest
{
protected:
    /// Each as "text @delay".
    [[nodiscard]] std::vector<std::string> Scheduled() const
    {
        std::vector<std::string> scheduled;
        for (const auto& arguments : m_Platform.android.CallsOf("scheduleLocalNotification"))
            scheduled.push_back(Entry(std::get<JavaString>(arguments[0]).value_or(""), std::get<float>(arguments[2])));
        return scheduled;
    }
    static std::string Entry(const std::string& text, float delay) { return fmt::format("{} @{}", text, delay); }
};
} // namespace

TEST_F(Notifications, TheFirstAndLastHaulsAndTheSoonestAndLastRepairsComeByTheirDelays)
{
    StartLevel();
    const Ptr<Contract> first = Send(kRailway, kHaul, TransportProfile{&NewEngine(), {&NewWagon()}});
    RunFor(5);
    const Ptr<Contract> last = Send(kMainLine, kHaul, TransportProfile{&NewEngine(), {&NewWagon()}});
    TransportEngine& engine = NewEngine();
    engine.Break();
    engine.StartRepairing();
    std::vector<TransportWagon*> wagons;
    for (int wagon = 0; wagon < 3; ++wagon)
    {
        RunFor(2);
        wagons.push_back(&NewWagon());
        wagons.back()->Break();
        wagons.back()->StartRepairing();
    }
    const std::vector<std::string> expected{
        Entry(LocMan::GetStr("Notification_FirstContract"), first->RemainingTime()),
        Entry(LocMan::GetStr("Notification_LastContract"), last->RemainingTime()),
        // A single engine is told of for all.
        Entry(LocMan::GetStr("Notification_RepairingEngine_all"), engine.RemainingTime()),
        Entry(LocMan::GetStrFormat("Notification_RepairingWagon", LocMan::GetStr(wagons[0]->ItemData()->m_itemNameKey)),
              wagons[0]->RemainingTime()),
        Entry(LocMan::GetStr("Notification_RepairingWagon_all"), wagons[2]->RemainingTime()),
        Entry(LocMan::GetStr("Notification_DAY2"), 172800), Entry(LocMan::GetStr("Notification_DAY4"), 345600),
        Entry(LocMan::GetStr("Notification_DAY7"), 604800)};
    m_Platform.android.calls.clear();
    PauseFor(std::chrono::seconds(1));
    EXPECT_EQ(Scheduled(), expected);
}
