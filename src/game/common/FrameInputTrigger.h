#pragma once

/// Remembers, for the rest of the frame, that the map has been tapped.
namespace FrameInputTrigger
{
void TriggerClick();
[[nodiscard]] bool ClickTriggered();
void Reset();
} // namespace FrameInputTrigger
