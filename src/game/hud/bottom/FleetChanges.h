#pragma once

class Component;

/// From the start of the game on, raises the panel's flag whenever an engine or wagon may have taken up or ended work,
/// broken down or been repaired. The flag is a member of the panel.
void FlagFleetChanges(Component& panel, bool& flag);
