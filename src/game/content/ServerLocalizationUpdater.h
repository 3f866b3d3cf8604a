#pragma once

#include "engine/scene/Component.h"

/// Fetches newer texts from the game server in the background, at the level's start and on every resume. They show
/// from the next start of the program.
class ServerLocalizationUpdater final : public Component
{
private:
    void WhenFirstRun() override { Update(); }
    void WhenPaused(bool paused) override;
    void Update();

    Ref<RunningRoutine> m_Download;
};
