#pragma once

#include "engine/scene/Component.h"

#include <cstdint>

/// Fetches newer texts from the game server in the background, at the level's start and on every resume. They show
/// from the next start of the program.
class ServerLocalizationUpdater final : public Component
{
private:
    void WhenCreated() override;
    void WhenFirstRun() override { StartRoutine(Update()); }
    void WhenPaused(bool paused) override;
    Routine Update();
    Routine Download();

    /// A resume during a run starts no second one.
    bool m_DownloadingFlag = false;
    /// The stamp of the texts last stored; 0 when there are none.
    std::int64_t m_LocalTimestamp = 0;
};
