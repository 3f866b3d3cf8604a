/*
 * Checks what the fleet's part of a profile becomes when the game is restarted, left alone for an
 * hour, moved to another map or handed old or damaged records. StartBusy fills a level with
 * running timers, while StartWith begins from a handwritten profile. Stored saves the running game
 * and reads the profile back; tests edit that dictionary, write it out and restart, so the stored
 * profile is what links one run to the next. Units are looked up again through the managers after
 * a restart, mostly by position, which makes the order of creation matter.
 */
#include "FleetTest.h"

#include "base/Files.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/workshop/TransportHealController.h"
#include "game/fleet/workshop/TransportModificationController.h"
#include "support/VisitAll.h"

#include <set>

namespace
{
// The parts of the profile that StoredSections compares and the last test corrupts. A section left
// out here is covered by neither.
constexpr std::array kSections{"ContractManager", "TransportManager", "ResearchManager"};

class FleetSaveTest : public FleetTest
{
protected:
    /// Catches a contract, a unit and a research in every timed state.
    void StartBusy()
    {
        AddItem<ResearchItem>(300, R"("m_deliveryTime": 600)");
        StartLevel();
        // The railway pair is made before the other train units, so it is what Send finds. That
        // makes it Wagons()[0], which the tests check later.
        Fleet().ModificationController().UpgradeEngine(NewEngine());
        Fleet().HealController().InstallEngineAutoheal(NewEngine(kShip));
        NewWagon().InflictDamage(7);
        Send(kRailway);
        Send(kLane, kVoyage)->FreeSpeedUp();
        Fly(NewEngine(kAirship));
        Contracts().GetOrCreateAirContracts(3, kTown, AirContractCategory::Crystal).at(1)->RestartContract();
        Start(Quarter(kMarketIndex), kCoalJob);
        Start(Quarter(kMarketIndex, kPort), kCoalJob)->FreeSpeedUp();
        // Two fresh units go to repair after the contracts have taken theirs. The engine is the
        // last one created, hence Engines().back() in the first test, and its repair takes 600
        // seconds.
        for (TransportUnit* unit : std::initializer_list<TransportUnit*>{&NewEngine(), &NewWagon()})
        {
            unit->Break();
            unit->StartRepairing();
        }
        // Broken but not sent to repair, so no timer may mend it. It is the third wagon, after the
        // travelling one and the one in repair.
        NewWagon().Break();
        ResearchManager::Instance()->StartResearching(ResearchManager::Instance()->FindResearch(300));
    }

    // Saves first, so the dictionary shows the game as it is now and not as it was at the last
    // save.
    Dictionary Stored()
    {
        Game().StoreImmediate();
        return StoredProfile();
    }

    /// Without the timers, which the seconds of loading move on.
    std::string StoredSections()
    {
        const Dictionary profile = Stored();
        Value sections = Mapped(kSections, [&](const char* name) { return Required(profile, name); });
        // Removes both timer keys from whichever records hold them, leaving text that two saves
        // made seconds apart can share.
        VisitAll(sections, [](Value& each) {
            if (Dictionary* record = each.IfDictionary())
                for (const char* timer : {"remaining_time", "time"})
                    record->Remove(timer);
        });
        return Json::Write(sections);
    }

    // The profile has to be written before the level starts, because starting is what loads it.
    void StartWith(std::string_view profile)
    {
        WriteProfile(profile);
        StartLevel();
    }
};
} // namespace

TEST_F(FleetSaveTest, ARestartChangesNothingAndTimeAwayRunsEveryTimerDown)
{
    StartBusy();
    // A ship under way could arrive while the level starts.
    AwaitReturn(Contracts().GetContract(kLane));
    RestartAfter(); // Settles the houses of the contract between the cities.
    const std::string before = StoredSections();
    // Nothing is done between the two saves, so any difference in the text comes from loading or
    // storing.
    RestartAfter();
    EXPECT_EQ(StoredSections(), before);
    // The repair began at 600 seconds. The range of 570 to 600 allows for the seconds spent on two
    // restarts, but not for a timer that starts afresh or is lost.
    EXPECT_NEAR(Fleet().Engines().back()->RemainingTime(), 585, 15);
    EXPECT_TRUE(Route(kRailway).Occupied() && Fleet().Wagons()[0]->Occupied());

    // An hour outlasts the 60-second contracts and the 600-second repairs, so whatever was timed
    // has to be finished.
    RestartAfter(1h);
    WaitUntil([] { return Fleet().Transport().empty(); });
    using enum ContractState;
    EXPECT_THAT(Mapped(Contracts().Contracts(), &Contract::State),
                testing::ElementsAre(WaitingForClose, WaitingForClose, WaitingForClose, Idle, WaitingForClose,
                                     WaitingForClose));
    EXPECT_FALSE(FindFirst(Fleet().Engines(), &TransportEngine::Broken) ||
                 FindFirst(Fleet().Engines(), &TransportEngine::Occupied));
    // The travelling wagon has 7 + 50 = 57 damage, below the 90 at which it breaks. The second was
    // repaired while away, and the third still waits for someone to start its repair.
    EXPECT_THAT(Mapped(Fleet().Wagons(), &TransportWagon::Broken), testing::ElementsAre(false, false, true));
}

TEST_F(FleetSaveTest, ATransportThatEndedInTheLastFrameHoldsNothingAfterARestart)
{
    StartLevel();
    NewEngine();
    NewWagon();
    const auto flight = Fly(NewEngine(kAirship));
    AwaitReturn(Send(kRailway));
    // No frame runs between this speed-up and the save, so the flight is stored at the very moment
    // it ended.
    flight->FreeSpeedUp();
    Dictionary profile = Stored();
    Dictionary& section = profile["TransportManager"].AsDictionary();
    EXPECT_TRUE(GetList(section, "transport").empty() && GetList(section, "air_transport").empty());

    // As older versions wrote it.
    section["transport"] = Json::Parse(
        R"([{"id": 8001, "engine_id": 1, "wagon_ids": [2], "route_id": 8001, "contract_id": 8001, "state": 0}])");
    // Ids are given out in order of creation across engines and wagons: the engine is 1, the wagon
    // 2 and the airship 3. Both handwritten transports therefore point at existing units whose
    // contracts are done, and loading must not occupy them again.
    section["air_transport"] = List{Value(Dictionary{{"engine_id", 3}, {"contract_id", flight->Id()}})};
    WriteProfile(Json::Write(profile));
    KillAndRestartAfter();
    EXPECT_FALSE(FindFirst(Fleet().Engines(), &TransportEngine::Occupied) || Fleet().Wagons()[0]->Occupied() ||
                 Route(kRailway).Occupied());
}

TEST_F(FleetSaveTest, UnitsAndSlotsAreKeptWhileAnotherMapIsPlayed)
{
    StartLevel();
    NewEngine();
    NewWagon();
    Send(kRailway);
    Fly(NewEngine(kAirship));
    SwitchMap(kEventMap);
    // The transports and contracts belong to the map that was left, yet the units they use stay
    // occupied and keep their slots.
    EXPECT_TRUE(Fleet().Transport().empty() && Contracts().Contracts().empty());
    EXPECT_TRUE(std::ranges::all_of(Fleet().Engines(), &TransportEngine::Occupied) && Fleet().Wagons()[0]->Occupied());
    // Six train slots less the one held by the engine, which is still out on the main map.
    EXPECT_EQ(Fleet().ExploitController().GetFreeSlotsCount(TransportType::Train), 5);

    SwitchMap(LocationIds::kMainMap);
    EXPECT_EQ(std::pair(Fleet().Transport().size(), Fleet().AirTransport().size()), std::pair(1ul, 1ul));
}

TEST_F(FleetSaveTest, TheUnitsOfAnEventThatIsOverComeHome)
{
    // The transport is bound to location 3103, the event map, which is not running. Item 200 is an
    // owned engine and 212 a hired wagon, so one comes back free and the other is gone.
    StartWith(R"({"TransportManager": {"engines": [{"id": 1, "item_id": 200}], "wagons": [{"id": 2, "item_id": 212}],
        "transport": [{"id": 5, "engine_id": 1, "wagon_ids": [2], "state": 1, "location_item_id": 3103}]}})");
    EXPECT_TRUE(Fleet().TransportDummies().empty() && !Fleet().Engines().at(0)->Occupied());
    EXPECT_TRUE(Fleet().Wagons().empty()) << "it was hired";
}

TEST_F(FleetSaveTest, OlderRecordsAreBroughtUpToDate)
{
    // Mixes records to convert with records to drop: an engine without an id, an engine record
    // naming wagon item 210, and ids of -1.
    StartWith(R"({"TransportManager": {
            "engines": [{"item_id": 200, "state": 3}, {"id": 1, "item_id": 200, "state": 1}, {"id": 2, "item_id": 210}],
            "wagons": [{"id": 7, "item_id": 210, "state": 2, "remaining_time": 500}, {"id": -1, "item_id": 210}]},
        "ContractManager": {"contracts": [
            {"id": 3104, "item_id": 601, "state": 0, "reward_factor": 2, "remaining_time": 100, "restart_remain_time": 30},
            {"id": -1, "item_id": 601, "state": 0}, {"format": 2, "id": 1, "item_id": 601, "state": 0},
            {"type": "AirContract", "id": 100000005, "item_id": 612, "state": 3}]}})");
    EXPECT_THAT(Mapped(Fleet().Engines(), &TransportEngine::ID), testing::ElementsAre(kExpress, kEngine));
    // The highest id in use is 7, so the engine without one becomes 8 and the next new wagon 9.
    // The wagon stored as -1 uses up no number.
    EXPECT_THAT(Mapped(Fleet().Engines(), &TransportEngine::Id), testing::ElementsAre(8, 1));
    EXPECT_EQ(NewWagon().Id(), 9);
    EXPECT_FALSE(Fleet().Engines()[1]->Broken() || Fleet().Wagons()[0]->Broken()) << "repaired once, for nothing";
    EXPECT_EQ(Player().MoneyGame(), 1000);

    // The contracts with ids -1 and 1 are dropped, leaving 3104 and the air contract.
    ASSERT_EQ(Contracts().Contracts().size(), 2);
    // With both timers in the record, restart_remain_time (30) wins over remaining_time (100).
    EXPECT_NEAR(Contracts().GetContract(3104)->RemainingTime(), 30, 2);
    EXPECT_EQ(Contracts().GetContract(3104)->GetFixedReward().m_Items.at(0).m_Amount, 6);
    // The record has no weight and loads with 1, although the item's own range is 10 to 10.
    EXPECT_EQ(Contracts().AirContracts().at(0)->Weight(), 1);
    // The counter continues after the highest stored id, so a new air contract cannot take the
    // number of a loaded one.
    EXPECT_EQ(AirContract::NextContractId(), 100000006);
}

TEST_F(FleetSaveTest, AnyOneKeyMayBeMissingOrAbsurd)
{
    StartBusy();
    const Dictionary stored = Stored();
    for (const std::string& key : KeysOfRecords(stored, kSections))
    {
        for (const Value& absurd : Absurdities(key.ends_with("time")))
        {
            SCOPED_TRACE(key + " = " + Json::Write(absurd));
            // Starts from the intact profile for each case, so damage does not add up. Null stands
            // for a missing key and removes it, except in records holding TStartPay, where the
            // null itself is written.
            const Dictionary profile = WithRecordsEdited(stored, kSections, [&](Dictionary& record) {
                // A factor that is missing refuses its record, and is logged.
                if (record.Contains(key) && key != "factors")
                    absurd.IsNull() && !record.Contains("TStartPay") ? void(record.Remove(key))
                                                                     : void(record[key] = absurd);
            });
            // Unsent statistics would pile up and slow every start.
            for (const auto& entry : std::filesystem::directory_iterator(m_Platform.folder / ""))
                std::filesystem::remove_all(entry);
            WriteProfile(Json::Write(profile));
            KillAndRestartAfter(1h);
            NewEngine();
            // Iterates over a copy, since collecting a reward can change the list of contracts.
            for (const auto& contract : std::vector(Contracts().Contracts()))
                Collect(contract, ContractRewardCollectionExcessMode::DiscardExcess);
            Frames(3);
            // A value of the wrong kind makes the game fall back to the backup. The refused
            // profile must then be found unchanged beside it.
            if (DoesNotFit(absurd))
            {
                ExpectError("does not convert");
                ExpectError("Loading from backup");
                EXPECT_EQ(Files::Read(m_Platform.folder / "gameData.json.bad"), Json::Write(profile));
            }
            // Stops at the first profile the game cannot recover from; later cases would only
            // repeat the failure. The save that follows checks that the odd values can also be
            // written.
            ASSERT_TRUE(GameManager::RestoreSuccessFlag());
            (void)Stored();
        }
    }
}
