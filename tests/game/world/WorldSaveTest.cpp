/*
 * Checks that a world in the middle of its work comes back from the stored profile as it was, also
 * after a long absence and after the profile has been damaged. The fixture starts every building
 * and upgrade in its constructor, so each test begins with timers running. Some tests just
 * restart; the others store the world, change its sections through RestartEdited and look at what
 * was loaded. Logic objects are looked up again after each restart.
 */
#include "SmallMapTest.h"

#include "base/Files.h"
#include "support/VisitAll.h"

namespace
{
// The keys to look for in the stored profile. StoredSections compares the number found with this
// list, so a section that is renamed or no longer stored fails there.
constexpr std::array kSections{"GlobalMapZoneManager",
                               "RouteManager",
                               "MineManager",
                               "BridgeManager",
                               "MapBuildingsManager",
                               "MapQuartersManager",
                               "ResourceProductivityManager"};

/// A map with every kind of object being built, and a prebuilt one of each kind being upgraded.
class WorldSaveTest : public SmallMapTest
{
protected:
    WorldSaveTest()
    {
        AddItem<ResourceItem>(ResourceIds::kSilver);
        PlaceMine(7001, 1, kMineItem);
        PlaceMine(7002, 1, kMineItem);
        PlaceWorkingMine(7003, 4);
        PlaceRailway(8001, 0, 0, TilesAlong(6, 1, 9));
        PlaceShippingLane(8002, 0, 0, TilesAlong(8, 1, 9), kPrebuiltRoute);
        PlaceBridge(9001, kBridgeItem, 100);
        PlaceBuilding(9002, kBuildingItem);
        PlaceBuilding(9003, kBuildingItem, 0, kPrebuilt);
        PlaceMapQuarter(9004, kQuarterItem);
        StartLevel();

        // The seven mines, bridges, buildings and quarters started below cost 1000 silver between
        // them, four at 100 and three at 200, and the two routes come on top.
        Player().AddMoney(10000, 0);
        Give(kCoal, 12);
        ActiveMine(1).StartBuilding();
        // Used before the upgrade begins, so 45 + 30 = 75 must be there once it is finished.
        Mine(7003).ConsumeResource(5);
        Mine(7003).StartUpgrading();
        Route(8001).StartBuilding();
        Route(8002).StartUpgrading();
        BridgeOf(9001).StartBuilding();
        Building(9002).StartBuilding();
        Building(9003).StartUpgrading();
        MapQuarter(9004).StartBuilding();
        // Added to the 5 that the prebuilt quarter already holds, which makes 25 to be found after
        // loading.
        MapQuarter(kDepot).Storage().Deposit(kCoal, 20);
        MapQuarter(kDepot).StartUpgrading();
    }

    /// The world's sections, wherever the profile keeps them.
    static std::vector<Value*> SectionsIn(Value& profile)
    {
        // The pointers lead into the profile itself, so a change through them changes it. They
        // hold only as long as the profile lives and nothing around a section is replaced.
        std::vector<Value*> found;
        VisitAll(profile, [&](Value& value) {
            for (const char* name : kSections)
                if (Value* section = value.IfDictionary() ? value.AsDictionary().Find(name) : nullptr)
                    found.push_back(section);
        });
        return found;
    }

    std::string StoredSections()
    {
        // Stored first, since the next line reads the stored profile and not the running world.
        Game().StoreImmediate();
        Value profile = List{Value(StoredProfile())};
        const auto sections = SectionsIn(profile);
        EXPECT_EQ(sections.size(), kSections.size());
        return Json::Write(Mapped(sections, [](Value* section) { return *section; }));
    }

    /// Restarts with the stored profile, after `edit` has had its way with each of the world's sections.
    void RestartEdited(const Dictionary& stored, const std::function<void(Value&)>& edit)
    {
        Value profile = List{Value(stored)};
        for (Value* section : SectionsIn(profile))
            edit(*section);
        // The list was only a wrapper, so its one element is what gets written. The restart after
        // it must not store the running world, or the edit would be overwritten.
        WriteProfile(Json::Write(profile.AsList()[0]));
        KillAndRestartAfter();
    }
};

/// The same text without the timers, which the seconds of loading move on.
std::string WithoutTimers(const std::string& sections)
{
    Value value = Json::Parse(sections);
    VisitAll(value, [](Value& each) {
        if (each.IfDictionary())
            each.AsDictionary().Remove("remaining_time");
    });
    return Json::Write(value);
}
} // namespace

TEST_F(WorldSaveTest, ARestartChangesNothing)
{
    const std::string before = StoredSections();
    RestartAfter();
    EXPECT_EQ(WithoutTimers(StoredSections()), WithoutTimers(before));
    // First levels take 600 seconds and second ones 1200. Both routes have nine tiles, so seven
    // paid segments of 10 seconds make 70. The 4 seconds of tolerance are for the loading.
    for (const auto& [timed, seconds] :
         std::initializer_list<std::pair<const IRapidObject&, float>>{{ActiveMine(1), 600},
                                                                      {Mine(7003), 1200},
                                                                      {Route(8001), 70},
                                                                      {Route(8002), 70},
                                                                      {BridgeOf(9001), 600},
                                                                      {Building(9002), 600},
                                                                      {Building(9003), 1200},
                                                                      {MapQuarter(9004), 600},
                                                                      {MapQuarter(kDepot), 1200}})
        EXPECT_NEAR(timed.Timer(), seconds, 4) << timed.ID();
    EXPECT_EQ(MapQuarter(kDepot).Storage().GetItemsAmount(kCoal), 25);
}

TEST_F(WorldSaveTest, TimeAwayFinishesEverythingAndWhatWasPaidForIsKept)
{
    // An hour outlasts the longest timer, which is 20 minutes. The second restart shows that the
    // results were kept and that nothing is handed out twice.
    RestartAfter(1h);
    RestartAfter();
    EXPECT_EQ(ActiveMine(1).State(), MineState::WaitForBuildRoute);
    EXPECT_EQ(Mine(7003).RemainingResource(), 75);
    EXPECT_EQ(Route(8001).State(), RouteState::Working);
    EXPECT_EQ(Route(8002).Level(), 1);
    EXPECT_EQ(BridgeOf(9001).State(), BridgeState::Working);
    EXPECT_EQ(Building(9002).State(), MapBuildingState::Working);
    EXPECT_EQ(Building(9003).UpgradeLevel(), 1);
    EXPECT_EQ(MapQuarter(9004).Storage().GetItemsAmount(kCoal), 5);
    EXPECT_EQ(MapQuarter(kDepot).ID(), kQuarterItem + 1);

    EXPECT_FALSE(Route(8003).PathLocked());
    // 12 + 18 reaches the quarter's limit of 30. The quarter is the head of route 8003, so the
    // route's path is locked along with it.
    Give(kCoal, 18);
    EXPECT_TRUE(MapQuarter(kDepot).IsLocked(false) && Route(8003).PathLocked()) << "12 were counted before";
}

TEST_F(WorldSaveTest, AbsurdNumbersAnywhereLeaveAWorldThatRuns)
{
    Game().StoreImmediate();
    // Each case starts from this one copy, so the damage of one never carries over into the next.
    const Dictionary stored = StoredProfile();
    for (const char* key : {"state", "upgrade_level", "level", "resource", "remaining_time", "duration_time",
                            "building_segments_count", "active_mine_id", "item_id", "id", "99", "last_interval_amount"})
    {
        // Three values for each of the twelve keys, and two more for the two time keys, make 40
        // restarts.
        std::vector<Value> absurdities{Value(kMaxInt), Value(kMinInt), Value()};
        // Beyond what a float holds.
        if (std::string_view(key).ends_with("_time"))
            absurdities.insert(absurdities.end(), {Value(1e300), Value(-1e300)});
        for (const Value& absurd : absurdities)
        {
            SCOPED_TRACE(key + (" = " + Json::Write(absurd)));
            RestartEdited(stored, [&](Value& section) {
                VisitAll(section, [&](Value& each) {
                    if (Value* field = each.IfDictionary() ? each.AsDictionary().Find(key) : nullptr)
                        *field = absurd;
                });
            });
            // A number that does not fit is not cut down to size: the whole profile is refused and
            // set aside with the ending .bad, and the backup is loaded. The checks after this
            // block hold for that world as well.
            if (DoesNotFit(absurd))
            {
                ExpectError("does not convert");
                ExpectError("Loading from backup");
                EXPECT_TRUE(Files::Exists(m_Platform.folder / "gameData.json.bad"));
            }
            ASSERT_TRUE(GameManager::RestoreSuccessFlag());
            RunFor(1.1f);
            // The price of finishing early depends on the time left, so a time that overflowed or
            // went below zero could show up here as a negative price.
            for (IRapidObject* timed :
                 std::initializer_list<IRapidObject*>{&ActiveMine(1), &Mine(7003), &Route(8001), &Route(8002),
                                                      &BridgeOf(9001), &Building(9003), &MapQuarter(kDepot)})
                EXPECT_GE(timed->RapidPrice().m_RealMoney, 0);
            EXPECT_NE(ActiveMine(1).State(), MineState::Locked);
            EXPECT_GE(Mine(7003).ConsumedResource(), 0);
            EXPECT_GE(Route(8002).Level(), 0);
            EXPECT_GE(MapQuarter(kDepot).Storage().GetItemsAmount(kCoal), 0);
        }
    }
}

TEST_F(WorldSaveTest, MissingKeysReadAsTheirDefaults)
{
    Game().StoreImmediate();
    // The section with the mines gets the first text and each of the other six gets the whole
    // second one, from which it has to pick its own key. Entries of the wrong type or with unknown
    // ids are mixed in and must not spoil their neighbours.
    RestartEdited(StoredProfile(), [](Value& section) {
        if (section["mines"].IfDictionary())
            section = Json::Parse(R"({"mines": {"7001": {"state": 7}, "7002": {"state": 44}, "1": 2},
                                      "groups": {"1": {"activation_queue": [7002, "x"]}}})");
        else
            section = Json::Parse(R"({"routes": {"8001": {"state": 7}}, "bridges": [], "map_buildings": [3, {"id": 5}],
                "map_quarters": [{"id": 7000, "state": 3, "item_id": 510, "item_storage": {"items": {"x": 2, "99": 4}}}]})");
    });
    ExpectError("x");
    EXPECT_EQ(ActiveMine(1).Id(), 7001);
    EXPECT_EQ(Mine(7001).State(), MineState::Decaying) << "without a figure it counts as worked out";
    EXPECT_EQ(Mine(7002).State(), MineState::Locked);
    // Mine 7003 is not in the text at all, so it starts over as it was placed, prebuilt and
    // working. Building 9003 does the same.
    EXPECT_EQ(Mine(7003).State(), MineState::Working);
    EXPECT_EQ(Route(8001).State(), RouteState::WaitingForBuilding);
    EXPECT_EQ(BridgeOf(9001).State(), BridgeState::WaitingForBuild);
    EXPECT_EQ(Building(9003).State(), MapBuildingState::Working);
    // Item 510 is a building and not a quarter, so the quarter keeps the item it was placed with.
    // Its storage is still read: 4 as stored, not the 5 that the item brings.
    EXPECT_EQ(MapQuarter(kDepot).ID(), kQuarterItem);
    EXPECT_EQ(MapQuarter(kDepot).Storage().GetItemsAmount(kCoal), 4);
}
