/*
 * Keeps a location for each location item but the main map and takes their runs from start to
 * result. A start passes the check and the price, clears the map's old data, starts the location
 * and then loads its map. Each tick advances all the locations, closes the completed ones with
 * reward, window and statistics, and from time to time sorts the event cards into shown and
 * removed. Rewards go to the main map, at once or through the pending pays. Init has to run before
 * Restore, which fills only locations that already exist.
 */
#include "game/locations/LocationManager.h"

#include "base/Format.h"
#include "base/Log.h"
#include "game/common/GameTransactionContextType.h"
#include "game/core/GameManager.h"
#include "game/core/save/StorageController.h"
#include "game/core/time/LogicTimeManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/LocationCompletedWindowContext.h"
#include "game/locations/LocationVictoryCondition.h"
#include "game/locations/UILocationStartWindowContext.h"
#include "game/services/statistics/StatisticsManager.h"
#include "game/social/FacebookManager.h"

#include <algorithm>

namespace
{
// Answers 0 without a clock, which the callers take as an unknown time: a location with a start or
// finish time then cannot start, and a running one keeps its life time.
std::int64_t ServerNow()
{
    const Ref<LogicTimeManager> clock = LogicTimeManager::Instance();
    return clock ? clock->ServerTime() : 0;
}

bool GameInitialized()
{
    const Ref<GameManager> game = GameManager::Instance();
    return game && game->IsInitialized();
}
} // namespace

// Null for an unknown id and also for the main map, as Init makes no location for it.
Ref<Location> LocationManager::FindLocation(int locationItemId) const
{
    for (const auto& location : m_Locations)
        if (location->ItemId() == locationItemId)
            return location;
    return nullptr;
}

// The first test that fails gives the reason. The reason is written only on failure and may be
// null, as it is when the cards are refreshed.
bool LocationManager::CheckStartLocation(const Location& location, std::string* failureReason) const
{
    const auto fail = [&](std::string_view reason) {
        if (failureReason)
            *failureReason = Format(reason, location.ToString());
        return false;
    };
    // Counts whatever is not Idle, so a completed run holds its place until it is closed. The
    // location itself is among those counted.
    const auto working = std::ranges::count_if(m_Locations, [&](const Ptr<Location>& other) {
        return other->State() != LocationState::Idle && other->Type() == location.Type();
    });
    if (working >= MAX_WORKING_LOCATIONS_PER_TYPE)
        return fail("Working locations limit reached");
    if (location.State() != LocationState::Idle)
        return fail("Invalid location state location={0}");
    // The server's clock decides, as the player may have set his own.
    const std::int64_t now = ServerNow();
    const std::int64_t start = location.StartTimestamp();
    const std::int64_t finish = location.FinishTimestamp();
    // The start is inclusive and the finish exclusive: with a window of 100 to 200, the times 100
    // and 199 pass and 200 is refused. A bound of 0 or less is not tested, and with neither bound
    // set the location can start even while the server's time is unknown.
    if (start > 0 || finish > 0)
    {
        if (now <= 0)
            return fail("Invalid server time location={0}");
        if (start > 0 && now < start)
            return fail("Start time error location={0}");
        if (finish > 0 && now >= finish)
            return fail("Finish time error location={0}");
    }
    const LocationItem* item = location.Item();
    // Defeats use up the limit as victories do: at a limit of 3, two victories and one defeat
    // refuse the next start. A limit below 1 means none. A missing item skips this test and is
    // refused by the next one.
    if (item && item->m_CompleteCountLimit >= 1 &&
        location.EventVictoryCount() + location.EventDefeatCount() >= item->m_CompleteCountLimit)
        return fail("Complete count per event limit reached location={0}");
    if (!item || !item->CheckUnlock())
        return fail("Location item locked location={0}");
    return true;
}

// The check and the price both come before the first change, so a start that is refused leaves the
// old data of the map alone.
void LocationManager::StartLocation(int locationItemId)
{
    const std::int64_t now = ServerNow();
    const Ref<Location> location = FindLocation(locationItemId);
    if (!location)
        return Log::Error("Location not found locationItemId={0}", locationItemId);
    std::string reason;
    if (!CheckStartLocation(*location, &reason))
        return Log::Error(reason);

    // A purchase in the mini shop starts it again from the check.
    const Pay price = location->GetStartPrice();
    // The callback keeps the id, not the location, so a retry looks it up again and reads the time
    // and the price anew.
    if (!Tools::CheckWithdraw(price, Bind(this, [this, locationItemId] { StartLocation(locationItemId); })))
        return;
    Tools::Withdraw(price, GameTransactionContextType::location, locationItemId);

    // Nothing of an earlier run on that map survives.
    LogicTimeManager::Instance()->ResetLocationData(locationItemId);
    InventoryManager::Instance()->ResetLocationData(locationItemId);
    if (GameManager::Instance()->HasStorageController())
        GameManager::Instance()->GetStorageController()->ResetLocationData(locationItemId);

    const std::int64_t finish = location->FinishTimestamp();
    // The life time is what is left of the window: a finish of 1000 at time 400 gives 600 seconds.
    // The check has just refused a finish that is already reached, so a 0 here stands for no
    // limit.
    location->Start(finish > 0 ? static_cast<float>(std::max<std::int64_t>(0, finish - now)) : 0, now);
    LocationStart(location);
    if (location->Type() == LocationType::Event && FacebookManager::Instance()->PlayerSharingEnabled())
        FacebookManager::Instance()->ShareGraphStory(FacebookGraphStoryBuilder::BuildLocationStart(locationItemId),
                                                     false);
    GameManager::Instance()->LoadLocation(locationItemId);
}

void LocationManager::DisplayStartWindow(Ref<Location> location)
{
    if (!location)
        return;
    const bool snow = location->ItemId() == Location::CHRISTMAS_ITEM_ID;
    WindowsManager::Instance()->OpenWindow("UILocationStartWindow", UILocationStartWindowContext{location, snow}, true,
                                           false);
}

void LocationManager::RefreshLocationsWithServerProfiles(const std::vector<LocationServerProfile>& serverProfiles)
{
    const std::int64_t now = ServerNow();
    for (const LocationServerProfile& profile : serverProfiles)
    {
        const Ref<Location> location = FindLocation(profile.m_ItemId);
        if (!location)
            continue;
        // Comes before the life time is worked out, since the finish read below has to be the new
        // one.
        location->AlterActivityTimeInterval(profile.m_StartTimestamp, profile.m_FinishTimestamp);
        if (now < 1 || location->State() != LocationState::Working)
            continue;
        // A run that is under way ends at the server's new finish.
        const std::int64_t finish = location->FinishTimestamp();
        // Life time counts from the start of the run, so the seconds already played are added to
        // those left: a finish of 1000 at time 700 with 50 seconds elapsed gives 350, of which 300
        // remain. Once the finish has passed, the life time equals the elapsed time and nothing
        // remains.
        location->SetLifeTime(
            finish <= 0 ? 0 : static_cast<float>(std::max<std::int64_t>(0, finish - now)) + location->ElapsedTime());
    }
    // The cards of the events that the new times let start come at once, as the player arrives on the main map with
    // the rest of the HUD, rather than at the next round of refreshes.
    RefreshEventLocationShields();
}

void LocationManager::Init()
{
    BaseManager::Init();
    const int loaded = GameManager::LocationItemId();
    InventoryManager& inventory = *InventoryManager::Instance();
    for (const LocationItem* item : ItemManager::Instance()->GetItems<LocationItem>())
        if (item->m_itemId != Location::DEFAULT_ITEM_ID)
            m_Locations.push_back(Make<Location>(
                *item, item->m_itemId == loaded ? inventory.GetSlot(item->m_ConditionResourceItemId) : nullptr));
    // Runs after the locations are made, as each limit is looked up among them. A slot whose item
    // is limited on two maps is registered with both; a limit that names no known location is
    // skipped.
    for (const Ptr<InventorySlot>& slot : inventory.GetSlots())
        if (slot->Item())
            for (const AvailabilityLocationLimitParameters& limit : slot->Item()->m_AvailabilityLocationLimit)
                if (const Ref<Location> location = FindLocation(limit.m_LocationItemId))
                    location->EventItemsCounter().RegisterSlot(slot);
}

// GrantReward queues its pays under the main map's id, so they are due when that map is the loaded
// one.
void LocationManager::OnInstanceStart()
{
    BaseManager::OnInstanceStart();
    m_PendingPaysController.DepositForLocation(GameManager::LocationItemId());
}

void LocationManager::Tick(float deltaTime)
{
    m_UpdateShildsCounter -= deltaTime;
    for (const Ptr<Location>& location : m_Locations)
        location->Tick(deltaTime);
    // A second pass, so that every location has had this tick before a closing grants rewards and
    // opens windows.
    for (const Ptr<Location>& location : m_Locations)
        if (location->Completed())
            CloseLocation(*location);
    if (m_UpdateShildsCounter < 0)
    {
        // Set to the full delay rather than increased by it, so one very long tick causes a single
        // refresh and no series of them.
        m_UpdateShildsCounter = UPDATE_SHIELD_DELAY;
        RefreshEventLocationShields();
    }
}

void LocationManager::Store(Dictionary& data)
{
    Dictionary locations;
    // Keyed by item id and not by position, so records still find their location when the order of
    // the items changes.
    for (const Ptr<Location>& location : m_Locations)
        locations.Append(std::to_string(location->ItemId()), location->Store());
    data["locations"] = std::move(locations);
    data["pending_pays"] = m_PendingPaysController.Store();
}

bool LocationManager::Restore(const Dictionary& data)
{
    const Dictionary& locations = GetData(data, "locations");
    // Walks the existing locations, not the saved records: a record whose item is gone is ignored.
    for (const Ptr<Location>& location : m_Locations)
        location->Restore(GetData(locations, std::to_string(location->ItemId())));
    m_PendingPaysController.Restore(GetData(data, "pending_pays"));
    return true;
}

void LocationManager::RefreshEventLocationShields()
{
    const int loaded = GameManager::LocationItemId();
    std::vector<Ref<Location>> removed, shown;
    for (const Ptr<Location>& location : m_Locations)
    {
        if (location->Type() != LocationType::Event)
            continue;
        // A running event shows its card on every map but its own, while one that could start
        // shows only on the main map. A completed event fits neither case, so its card is removed
        // until the run is closed.
        const bool shows =
            location->ItemId() != loaded && (location->State() == LocationState::Working ||
                                             (location->State() == LocationState::Idle &&
                                              loaded == Location::DEFAULT_ITEM_ID && CheckStartLocation(*location)));
        (shows ? shown : removed).emplace_back(location);
    }
    // Both lists are sent in full at each refresh, so listeners also hear of cards whose state has
    // not changed.
    EventLocationShieldsChange(removed, shown);
}

void LocationManager::CloseLocation(Location& location)
{
    // The catch-up tick of a start comes before the game could show the result: a later tick closes the run.
    if (!GameInitialized())
        return;
    // The figures and the level index are taken before Close, which may move the location on to
    // the next level and its rival.
    const LocationVictoryConditionInfo info = location.VictoryCondition()->GetInfo();
    const int levelIndex = location.CurrentLevelParametersIndex();
    const bool victory = location.State() == LocationState::CompletedWithVictory;
    if (victory)
    {
        // Both rewards depend on the current level, so they too are read before Close, even though
        // the second may go unused.
        const Pay victoryReward = location.GetVictoryReward();
        const Pay levelUpReward = location.GetLevelUpReward();
        location.Close();
        // A higher index after Close means that this victory finished the level: going from 2 to 3
        // pays both rewards, staying at 2 pays the victory reward alone.
        const Pay reward = location.CurrentLevelParametersIndex() > levelIndex ? Pay::Add(victoryReward, levelUpReward)
                                                                               : victoryReward;
        GrantReward(reward);
        DisplayVictoryWindow(location, reward, info, levelIndex);
    }
    else
    {
        location.Close();
        DisplayDefeatWindow(location, info, levelIndex);
    }
    StatisticsManager::Instance()->ReportLocationComplete(location.ItemId(), victory);
    // Listeners are told last, when the location is Idle again and the reward has been granted or
    // queued.
    LocationClose(Ref<Location>(&location));
}

// Away from the main map the reward waits in the pending pays, which Store writes with the
// locations, so it is kept across a restart.
void LocationManager::GrantReward(const Pay& reward)
{
    // Location rewards belong to the main map.
    if (GameManager::IsOnMainMap())
        Tools::Deposit(reward, GameTransactionContextType::location, Location::DEFAULT_ITEM_ID, true);
    else
        m_PendingPaysController.PendingPays().push_back({Location::DEFAULT_ITEM_ID, false, reward, true});
}

namespace
{
void OpenResultWindow(std::string name, const LocationCompletedWindowContext& context)
{
    // Kept until one of its buttons is used, so that it comes back after a restart.
    if (std::string text = context.ToContextString(); !text.empty())
        WindowsManager::Instance()->OpenAssuredWindow(std::move(name), std::move(text));
}
} // namespace

// The location is already closed here and may stand at the next level, so the figures and the
// level played come from the caller and only the item id is read from it.
void LocationManager::DisplayVictoryWindow(const Location& location, const Pay& reward,
                                           const LocationVictoryConditionInfo& info, int levelIndex)
{
    const int itemId = location.ItemId();
    const char* name = itemId == Location::CHRISTMAS_ITEM_ID || itemId == Location::AIR_EVENT_ITEM_ID
                           ? "UILocationVictoryWinterWindow"
                       : itemId == Location::COFFEE_EVENT_ITEM_ID ? "UICoffeeLocationVictoryWindow"
                                                                  : "UILocationVictoryWindow";
    OpenResultWindow(name, {itemId, reward, info, levelIndex});
}

void LocationManager::DisplayDefeatWindow(const Location& location, const LocationVictoryConditionInfo& info,
                                          int levelIndex)
{
    OpenResultWindow("UILocationDefeatWindow", {location.ItemId(), {}, info, levelIndex});
}
