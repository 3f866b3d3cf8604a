// What the map's objects presume of the shipped catalogue and its profiles.

#include "ShippedCatalogue.h"
#include "base/Ranges.h"
#include "engine/assets/Assets.h"
#include "game/content/profiles/LocationProfileData.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/content/profiles/MinePresets.h"
#include "game/content/profiles/RouteProfile.h"
#include "game/core/player/PlayerStartupData.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/MapItems.h"
#include "toolkit/sprites/SpriteAnimation.h"

#include <map>
#include <set>

// A route runs from a mine, or from a city for passengers, to what receives its goods; each end is one object.
TEST_F(ShippedCatalogue, RoutesJoinAMineToItsReceiverAndMinesOfferWhatTheirRoutesCarry)
{
    // Mines are kept by id so that a route's tail can be followed back to the mine item whose
    // contracts it has to carry.
    std::map<int, const MineProfile*> mines;
    std::set<int> receivers, cities, ends;
    // Mines, cities and quarters share this one set, so an id used twice fails at its second claim
    // even when the two objects are of different kinds. The range is tested first: an id outside
    // it is reported and never enters the set.
    const auto claimEnd = [&](int id) {
        EXPECT_TRUE(id > 0 && id < 100000000 && ends.insert(id).second) << "route end " << id;
    };
    const auto mineData = Assets::Load<MineProfileData>(MineProfileData::kPath);
    for (const MineProfile* mine : mineData->GetMineProfiles())
    {
        claimEnd(mine->m_Id);
        mines[mine->m_Id] = mine;
    }
    // A city is entered three times because it can stand at either end of a line: it receives
    // goods, and it can be the tail of a passenger route.
    for (const CityProfile& city : Assets::Load<CityProfileData>(CityProfileData::kPath)->m_CityProfiles)
        claimEnd(city.m_Id), receivers.insert(city.m_Id), cities.insert(city.m_Id);
    for (const MapQuarterProfile& quarter : MapQuarterProfileData::LoadProfiles()->m_ProfileList)
        claimEnd(quarter.m_Id), receivers.insert(quarter.m_Id);

    bool hasAirRoute = false;
    for (const RouteProfile& route : Assets::Load<RouteProfileData>(RouteProfileData::kPath)->m_ProfileList)
    {
        SCOPED_TRACE(route.m_Id);
        // Coordinates are compared exactly, so only identical points count as a repeat. A path
        // that returned to its own first point would fail as well.
        std::set<std::tuple<float, float>> points;
        for (const RoutePathPoint& point : route.m_ControlPoints)
            EXPECT_TRUE(points.insert({point.m_Position.x, point.m_Position.y}).second) << "a point repeats";
        // An air route is judged by its control points alone. The continue skips the checks of
        // head, tail and cargo below.
        if (route.m_Type == RouteType::AirRoute)
        {
            EXPECT_GE(route.m_ControlPoints.size(), 3u);
            hasAirRoute = true;
            continue;
        }
        EXPECT_GE(route.m_ControlPoints.size(), 2u);
        EXPECT_TRUE(receivers.contains(route.m_HeadNodeId)) << "head " << route.m_HeadNodeId;
        // A tail that is no mine has to be a city. A map quarter fails here, since it is entered
        // as a receiver only.
        if (!mines.contains(route.m_TailNodeId))
        {
            EXPECT_TRUE(cities.contains(route.m_TailNodeId)) << "tail " << route.m_TailNodeId;
            continue; // A line between two cities, for passengers.
        }
        // Whatever is not a train route counts as water at this point, air routes having left the
        // loop above. One matching contract among the mine's offers is enough.
        const auto carried = route.m_Type == RouteType::TrainRoute ? TransportType::Train : TransportType::Water;
        const auto& offers = Item<MineItem>(mines[route.m_TailNodeId]->m_BaseItemId).m_contractIds;
        EXPECT_TRUE(FindFirst(offers, [&](int id) { return Item<ContractItem>(id).m_transportType == carried; }))
            << "mine " << route.m_TailNodeId << " offers nothing for its route";
    }
    EXPECT_TRUE(hasAirRoute);

    for (const MineGroupProfile& group : mineData->m_MineGroups)
        for (const MineProfile& mine : group.m_MineProfiles)
        {
            // Counts the items in the upgrade chain, the mine's own included: a base item with two
            // upgrades gives 3, and the allowed start levels are then 0 to 2. The bound in the
            // loop matters for a chain that leads back into itself, which stops at 12 and fails
            // the check below instead of running forever.
            int levels = 1;
            for (const BaseItem* level = &Item<MineItem>(mine.m_BaseItemId);
                 level->m_upgradeItemId != 0 && levels <= 11; ++levels)
                level = &Item<MineItem>(level->m_upgradeItemId);
            EXPECT_LE(levels, 11) << mine.m_BaseItemId;
            EXPECT_TRUE(group.m_StartUpgradeLevel >= 0 && group.m_StartUpgradeLevel < levels) << group.m_Id;
        }
}

TEST_F(ShippedCatalogue, MapsHaveTheirPresetsSkinsAndCameras)
{
    const auto presets = MinePresets::LoadPresets();
    // The assertion ends the test here, because the loop below reads through the pointer.
    ASSERT_TRUE(presets);
    for (const MineProfile* mine : Assets::Load<MineProfileData>(MineProfileData::kPath)->GetMineProfiles())
        EXPECT_TRUE(FindBy(presets->m_mineBuildPresets, &MineBuildPreset::m_Name, mine->m_PresetName))
            << mine->m_Id << " " << mine->m_PresetName;

    const auto skins = RouteSkinProfile::LoadProfile();
    ASSERT_TRUE(skins && !skins->m_Skins.empty());
    // Each of the three clips has to exist in the skin's own animation. The animation is tested
    // before it is asked for a clip, so a skin without one is reported rather than dereferenced.
    for (const RouteSkin& skin : skins->m_Skins)
        for (const int clip : {skin.m_NormalClipId, skin.m_DecayClipId, skin.m_HighLightClipId})
            EXPECT_TRUE(skin.m_Animation && skin.m_Animation->Clip(clip)) << clip;

    const auto locations = Assets::Load<LocationProfileData>(LocationProfileData::kPath);
    ASSERT_TRUE(locations && FindBy(locations->m_LocationProfiles, &LocationProfile::m_LocationId, 2607));
    for (const LocationProfile& location : locations->m_LocationProfiles)
        EXPECT_TRUE(location.m_CameraBounds.width > 0 && location.m_CameraBounds.height > 0) << location.m_LocationId;

    const auto start = Assets::Load<PlayerStartupData>(PlayerStartupData::kPath);
    // The first level has to begin at zero experience. An empty list of levels fails too, as at()
    // throws.
    EXPECT_EQ(start->m_levelsData.at(0).m_experience, 0);
}

// The map's containers skip an object whose template is missing, silently for a route.
TEST_F(ShippedCatalogue, EveryRouteBridgeAndMapBuildingHasItsTemplate)
{
    // Routes and bridges pad their ids with zeros to six digits, so route 42 is looked up as
    // Prefabs/Routes/000042, while a building's id is written as it is.
    const auto templateOf = [](const std::string& path) { return Assets::Load<SceneObject>(path); };
    for (const RouteProfile& route : Assets::Load<RouteProfileData>(RouteProfileData::kPath)->m_ProfileList)
        EXPECT_TRUE(templateOf(fmt::format("Prefabs/Routes/{:06}", route.m_Id))) << "route " << route.m_Id;
    for (const BridgeProfile& bridge : Assets::Load<BridgeProfileData>(BridgeProfileData::kPath)->m_BridgeProfiles)
        EXPECT_TRUE(templateOf(fmt::format("Prefabs/Bridges/Bridge-{:06}", bridge.m_ItemId))) << bridge.m_ItemId;
    for (const MapBuildingProfile& building : MapBuildingProfileData::LoadProfiles()->m_ProfileList)
    {
        EXPECT_TRUE(templateOf(fmt::format("Prefabs/MapBuildings/Building_{}", building.m_BaseItemId)))
            << building.m_BaseItemId;
        // The template alone is not enough for a building: its item has to lead on to a contract
        // that exists.
        EXPECT_TRUE(FindItem<ContractItem>(Item<MapBuildingItem>(building.m_BaseItemId).m_contractId))
            << building.m_BaseItemId << " runs no contract";
    }
}
