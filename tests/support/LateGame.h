#pragma once

class PlayTest;

/// Puts a game that has just started where a player would be after weeks: a high level, full purses, every zone open,
/// the mines, bridges and cities built, a train or ship on every working mine's route, passengers on every line between
/// two cities, and an airship on the airway.
void ArrangeLateGame(PlayTest& game);
