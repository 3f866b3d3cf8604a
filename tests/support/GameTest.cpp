/*
 * Builds a minimal game level out of in-memory JSON and drives it until it can be played. The
 * constructor supplies the assets that do not depend on the test, while the level's objects and
 * fields pile up until StartLevel() writes them into one scene. Starting, restarting and switching
 * maps then share the same wait.
 */
#include "support/GameTest.h"

#include "base/Files.h"
#include "base/Json.h"
#include "engine/scene/Scenes.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/JSONStorage.h"
#include "game/economy/items/LocationItem.h"
#include "game/locations/LocationManager.h"

GameTest::GameTest()
{
    List levels;
    // Level 1 needs 0 experience, level 2 needs 100 and level 20 needs 1900.
    for (int level = 1; level <= 20; ++level)
        levels.emplace_back(Dictionary{{"m_id", level}, {"m_level", level}, {"m_experience", 100 * (level - 1)}});
    AddAsset("GameData/Settings/PlayerStartupData.asset", Json::Write(Dictionary{{"type", "PlayerStartupData"},
                                                                                 {"m_levelsData", levels},
                                                                                 {"m_startGameMoney", 1000},
                                                                                 {"m_startRealMoney", 50}}));
    // Runs on the event maps end only when a test says how: here nothing is ever enough.
    for (const int map : {LocationIds::kChristmas, LocationIds::kAirEvent, LocationIds::kCoffeeEvent})
        AddItem<LocationItem>(map, R"("m_ConditionType": "GetItems", "m_ConditionResourceAmount": 2147483647)");
    AddAsset("GameData/MapObjectProfiles/LocationProfiles.asset",
             R"({"type": "LocationProfileData", "m_LocationProfiles": [{"m_LocationId": 0}]})");
    AddAsset("GameData/MapObjectProfiles/CityProfiles.asset", R"({"type": "CityProfileData", "m_CityProfiles": []})");
    AddAsset("GameData/MapObjectProfiles/CityScreensProfiles.asset",
             R"({"type": "CityScreensProfileData", "m_ProfileList": []})");
}

void GameTest::LevelObject(std::string_view json)
{
    m_LevelObjects.push_back(Json::Parse(json));
}

void GameTest::LevelField(std::string_view name, Value value)
{
    m_RootFields[name] = std::move(value);
}

void GameTest::StartLevel()
{
    // The catalogue and the scene are written before the load at the end, so whatever a test wants
    // in its level has to be added before this call.
    AddCatalogueTo(*this);
    // Replaces a value that a test may have set for this field.
    LevelField("m_globalParameters", kParametersPath);
    List objects{Dictionary{{"name", "GameManager"}, {"components", List{Value(m_RootFields)}}}};
    // The object with the GameManager stays first in the scene, ahead of the test's own objects.
    objects.insert(objects.end(), m_LevelObjects.begin(), m_LevelObjects.end());
    // Under the first scene's name, which is what every way out of a level loads.
    AddAsset("Scenes/PreloaderScene.scene", Json::Write(Dictionary{{"children", objects}}));
    WhenRestarted();
}

void GameTest::WhenRestarted()
{
    Scenes::Load("PreloaderScene");
    WaitForLevel();
}

void GameTest::WaitForLevel()
{
    // Lets a pending load get under way. The condition below would hold at once if the manager of
    // the level being left still stood.
    Frames();
    // The instance is tested first because Game() dereferences it unchecked.
    WaitUntil([] { return GameManager::Instance() && Game().IsInitialized(); });
    Frames();
}

void GameTest::SwitchMap(int locationItemId)
{
    if (locationItemId != LocationIds::kMainMap)
    {
        const Ref<Location> location = LocationManager::Instance()->FindLocation(locationItemId);
        if (!location)
            throw std::runtime_error(fmt::format("The catalogue has no map {}", locationItemId));
        // The run has to be started before the map is loaded below.
        location->Start(0, 0);
    }
    Game().LoadLocation(locationItemId);
    WaitForLevel();
}

GameManager& GameTest::Game()
{
    // Valid only while a level is loaded, as there is no check for null.
    return *GameManager::Instance();
}

PlayerProfileManager& GameTest::Player()
{
    return *PlayerProfileManager::Instance();
}

Dictionary GameTest::StoredProfile() const
{
    // Reads the file anew on each call, so it shows what was saved and not what the game holds in
    // memory. A profile must have been stored before.
    return JSONStorage::Restore(m_Platform.folder / "gameData.json").value();
}

void GameTest::WriteProfile(std::string_view text) const
{
    // Writes to the same file that StoredProfile() reads, without looking at the text, so broken
    // JSON gets through as a test wants it.
    Files::Write(m_Platform.folder / "gameData.json", text);
}
