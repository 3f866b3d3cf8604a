#pragma once

#include "game/core/BaseManager.h"

class DailyRewardCommand;

/// Has the server prepare the daily bonus, after a start and on every resume. The bonus arrives as a pending reward.
class DailyRewardManager final : public Manager<DailyRewardManager>
{
public:
    void OnInstanceStart() override;
    void OnPause(bool paused) override;

    /// Only on the main map, and only one at a time.
    void SendDailyRewardCommand();

private:
    Ptr<DailyRewardCommand> m_ActiveCommand;
};
