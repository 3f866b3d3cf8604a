/*
 * Checks which local notifications are scheduled when the game is paused, and in what order. Each
 * test starts hauls, repairs or building contracts, clears the recorded Java calls, pauses, and
 * compares the text and delay of every `scheduleLocalNotification` call with a full expected list,
 * so an extra or misplaced notification fails it too.
 */
#include "../fleet/FleetTest.h"
#include "../world/SmallMapTest.h"
#include "game/content/LocMan.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"

#include <fmt/format.h>

// What the game leaves scheduled on the device while it is away.

namespace
{
// Expected and recorded entries both pass through here, so a delay is compared in its printed
// form, as in "text @601".
std::string Entry(const std::string& text, float delay)
{
    return fmt::format("{} @{}", text, delay);
}

/// Each as "text @delay".
std::vector<std::string> Scheduled(const ScriptedAndroid& android)
{
    std::vector<std::string> scheduled;
    // Argument 0 is the text and argument 2 the delay in seconds; a null Java string is taken as
    // empty text.
    for (const auto& arguments : android.CallsOf("scheduleLocalNotification"))
        scheduled.push_back(Entry(std::get<JavaString>(arguments[0]).value_or(""), std::get<float>(arguments[2])));
    return scheduled;
}

using Notifications = FleetTest;
using MapBuildingNotifications = SmallMapTest;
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
        // The two seconds between breakdowns give the wagons different ends of repair: `wagons[0]`
        // is the soonest and `wagons[2]` the last. The middle one gets no entry in the expected
        // list.
        RunFor(2);
        wagons.push_back(&NewWagon());
        wagons.back()->Break();
        wagons.back()->StartRepairing();
    }
    // The remaining times are read before the pause, because they are the delays counted from the
    // moment the game goes away. The closing entries are whole days: 172800 is 2 times 86400, then
    // 4 and 7 days.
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
    EXPECT_EQ(Scheduled(m_Platform.android), expected);
}

TEST_F(MapBuildingNotifications, AContractOfABuildingIsToldOfWithTheBuildingAndOnlyBeyondTenMinutes)
{
    PlaceBuilding(9001, kBuildingItem, TileAt(2, 2), kPrebuilt);
    PlaceBuilding(9002, kBuildingItem, TileAt(4, 2), kPrebuilt);
    StartLevel();
    Contract& longer = *Building(9001).ActiveContract();
    Contract& shorter = *Building(9002).ActiveContract();
    ASSERT_EQ(longer.State(), ContractState::Executing);
    ASSERT_EQ(shorter.State(), ContractState::Executing);
    // The two values stand on either side of the limit: 601 seconds is told of, exactly 600 is
    // not.
    longer.SetRemainingTime(601);
    shorter.SetRemainingTime(600);
    m_Platform.android.calls.clear();
    PauseFor(std::chrono::seconds(1));
    const std::string name = LocMan::GetStr(Building(9001).ItemData()->m_itemNameKey);
    EXPECT_EQ(Scheduled(m_Platform.android),
              (std::vector{Entry(LocMan::GetStrFormat("Notification_MapBuilding", name), 601),
                           Entry(LocMan::GetStr("Notification_DAY2"), 172800),
                           Entry(LocMan::GetStr("Notification_DAY4"), 345600),
                           Entry(LocMan::GetStr("Notification_DAY7"), 604800)}))
        << "neither is the first or last haul";
}
