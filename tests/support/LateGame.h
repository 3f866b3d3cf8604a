#pragma once

#include "base/Object.h"

#include <cstddef>
#include <vector>

class MapEvent;
class PlayTest;
class TestServer;

/// The kinds of map event that the late game's trains meet.
inline constexpr std::size_t kMapEventKinds = 5;

/// The quest of the plot that a player who follows it works at when he reaches level 25, "The price of the rocks", as
/// `LongGame` shows: he has just closed "Cargo for the crossing".
inline constexpr int kPlotQuestAtLevel25 = 20950;

/// Puts a game that has just started where a player would be after weeks: level 25, with the plot up to the quest of
/// that level done and its lessons learned, and the errands beside it open but for those that the late world has done,
/// whose rewards he has collected; full purses, every zone open, the mines, bridges and cities built, a train or ship
/// on every working mine's route, passengers on every line between two cities, an airship on the airway, and one of
/// every engine that a player can own, in the depot where no route takes it.
void ArrangeLateGame(PlayTest& game);

/// The late game as it stands at a moment against the game's own server (`PlayTest::UseGameServer()` before the start):
/// the player signed in to the friends' network, with his twenty friends and their gifts, asks and help requests; every
/// kind of offer on the left HUD at once, those of the server's other days among them; what the start of every event
/// map takes, its tickets among them; and a train or ship held up by each kind of map event, waiting for a tap. Only
/// the sign-in outlasts the game, at the server.
void ArrangeLiveLateGame(PlayTest& game, TestServer& server);

/// A train or ship held up by each kind of map event, waiting for the player, who keeps them, as their window does.
/// Those held up before are let go first, so that each event is new. Each kind happens once at a time. In the order
/// made.
std::vector<Ref<MapEvent>> HoldUpTrains(PlayTest& game);
