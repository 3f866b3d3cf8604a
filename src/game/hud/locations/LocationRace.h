#pragma once

class Location;

/// How the panels show a location's race, by the kind of its victory condition.
enum class RaceKind
{
    /// A condition that they do not show.
    None,
    /// The target before the rival.
    Faster,
    /// More than the rival when the time is up.
    Greater,
    /// An amount of the resource, without a rival.
    Amount
};

/// Both sides' figures of a race as they stand.
struct RaceScores
{
    RaceKind kind = RaceKind::None;
    int player = 0;
    int opponent = 0;
    /// Of Faster and Amount.
    int target = 0;
    /// Seconds, of Greater.
    float remainingTime = 0;
};

[[nodiscard]] RaceKind KindOfRace(const Location& location);
[[nodiscard]] RaceScores ReadRace(const Location& location);
/// The share of a bar, 0 of nothing.
[[nodiscard]] float Share(int part, int whole);
/// The seconds left of the run, to the nearest whole one, and never below 0.
[[nodiscard]] float RunTimeLeft(const Location& location);
