#pragma once

#include "base/Value.h"
#include "support/EngineTest.h"
#include "support/TestCatalogue.h"

class GameManager;
class PlayerProfileManager;

/// The game level with all its managers but without loading screen, interface or shipped content, for tests of the
/// rules. A test adds its own small world with AddItem(), AddAsset() and the Level...() calls, then calls StartLevel().
/// A restart, a map switch or a failed restore loads that same level again.
class GameTest : public EngineTest, public TestCatalogue
{
protected:
    /// 1000 silver and 50 gold; level n is reached at 100 x (n - 1) experience, up to 20, and pays nothing. The
    /// catalogue holds the three event maps, whose runs end only by a test's own item.
    GameTest();

    /// Adds an object to the level's scene, as JSON.
    void LevelObject(std::string_view json);
    /// Sets a field of the level's GameManager, as in `LevelField("m_gameGrid", "Grid")`.
    void LevelField(std::string_view name, Value value);

    /// Runs frames until the player could act.
    void StartLevel();
    /// The same for a level that is loading already, as after a map switch.
    void WaitForLevel();
    /// Starts a run of an event map of the catalogue, unless one runs, and switches to it; the main map needs none.
    void SwitchMap(int locationItemId);

    [[nodiscard]] static GameManager& Game();
    [[nodiscard]] static PlayerProfileManager& Player();

    /// The profile as it stands on the disk.
    [[nodiscard]] Dictionary StoredProfile() const;
    /// Puts a profile on the disk, as plain JSON or as any damaged text, for the next start.
    void WriteProfile(std::string_view text) const;

    void WhenRestarted() override;

private:
    List m_LevelObjects;
    Dictionary m_RootFields{{"type", "GameManager"}};
};
