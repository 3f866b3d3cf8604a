#pragma once

#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/Tools.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/shields/ShieldViews.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/locations/Location.h"
#include "game/locations/LocationManager.h"
#include "game/windows/locations/UILocationsWindow.h"
#include "support/PlayTest.h"
#include "toolkit/widgets/controls/UICamera.h"

#include <chrono>

/// The event maps of the shipped game as a player meets them, on the game's own server (`UseGameServer()`), whose rota
/// runs the winter fair on the tests' clock, then the air regatta, then the coffee harvest.
namespace EventMaps
{
inline Ref<Location> EventMap(int locationItemId)
{
    return LocationManager::Instance()->FindLocation(locationItemId);
}

/// The event's card on the left HUD; null while it has none.
inline Ref<UIHUDShieldView> CardOf(int locationItemId)
{
    const Ref<UIHUDShieldPanel> panel = UIHUDShieldPanel::Current();
    return panel ? panel->GetView(EventMap(locationItemId)) : nullptr;
}

/// The day's bonus, whose window would come at every poll, is left out, also one granted already that the game has
/// not fetched yet.
inline void LeaveOutTheDailyBonus(TestServer& server)
{
    server.Change([](ServerState& state) {
        for (Account& account : state.accounts)
        {
            account.lastBonusDay = std::int64_t{1} << 40;
            std::erase_if(account.pendingRewards, [](const Value& reward) { return reward["reward_type"] == 2; });
        }
    });
}

/// Lets the server's time come to the event's run, as a player away for that long, then gives the level and the
/// price that its start takes and waits for its card on the main map.
inline void ComeBackWhenItRuns(PlayTest& game, int locationItemId)
{
    if (const std::int64_t wait = EventMap(locationItemId)->StartTimestamp() - Tools::GetUnixTimeInSeconds(); wait > 0)
        game.RestartAfter(std::chrono::seconds(wait + 3600));
    if (const int level = EventMap(locationItemId)->Item()->PlayerLevel(); level > PlayTest::Player().PlayerLevel())
        game.ReachLevel(level);
    PlayTest::Give(EventMap(locationItemId)->GetStartPrice().m_Items);
    game.CloseWindows();
    game.WaitUntil([&] { return static_cast<bool>(CardOf(locationItemId)); }, 10);
    game.RunFor(1);
}

/// Taps the event's card and the start button of the window that it opens. The map switch follows late in the frame.
inline void TapItsCard(PlayTest& game, int locationItemId)
{
    game.Tap(CardOf(locationItemId)->GetSceneObject());
    game.Window("UILocationStartWindow");
    game.TapButton("Accept");
}

/// A player who has done the first tutorial starts the race by its row of the Events list.
inline void StartTheRace(PlayTest& game, int locationItemId)
{
    const auto race = [&] { return LocationManager::Instance()->FindLocation(locationItemId); };
    game.ReachLevel(std::max(8, race()->Item()->PlayerLevel()));
    game.RestartPastTheFirstTutorial();
    ASSERT_FALSE(game.HasFatalFailure());
    PlayTest::Give(race()->GetStartPrice().m_Items);
    game.CloseWindows();
    game.TapButton("Events");
    std::string start;
    for (const Ref<UILocationItem>& row : game.Window<UILocationsWindow>("UILocationsWindow").Rows())
        if (row->GetLocation() && row->GetLocation()->ItemId() == locationItemId)
            start = row->GetSceneObject().Name() + "/Start";
    for (int scroll = 0; scroll < 8; ++scroll)
    {
        if (const Ref<SceneObject> hit = UICamera::Raycast(Spot(PlayTest::Part(start)).point).object;
            hit && hit->IsChildOf(PlayTest::Part(start)))
            break;
        game.TapButton("Down");
        game.RunFor(0.5f);
    }
    game.TapButton(start);
    game.WaitUntil([&] { return GameManager::Instance() && GameManager::LocationItemId() == locationItemId; }, 10);
    game.WaitForLevel();
    game.RunFor(3);
}
/// Whether that map is loaded and the player can act on it.
inline bool IsPlayedOn(int locationItemId)
{
    return GameManager::Instance() && GameManager::LocationItemId() == locationItemId &&
           PlayTest::Game().IsInitialized() && WindowsManager::Instance()->IsProcessingWindows();
}
} // namespace EventMaps
