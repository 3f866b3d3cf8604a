#pragma once

#include <string_view>

/// The turning points of a run, the same under every host. Each is called between frames.
namespace Lifecycle
{
inline constexpr std::string_view kResourcesFile = "resources.pak";
inline constexpr std::string_view kFirstScene = "PreloaderScene";

void Pause();
/// The time away passes for the real clock, but is no frame's time.
void Resume(double secondsAway);
/// Lets the game store what it must, then ends it as `Abandon` does.
void Quit();
/// Ends the game as a killed process would, unannounced. Afterwards it can start again.
void Abandon();
} // namespace Lifecycle
