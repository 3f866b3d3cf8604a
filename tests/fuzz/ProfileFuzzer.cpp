#include "base/Files.h"
#include "fuzz/FuzzedLevel.h"
#include "game/core/GameManager.h"

/// Starts the level on the input as its profile, plays a moment and stores it again.
extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size)
{
    FuzzedLevel& level = FuzzedLevel::Instance();
    Files::Write(level.m_Platform.folder / "gameData.json", {data, size});
    level.KillAndRestartAfter(std::chrono::hours(1));
    level.Frames(2);
    GameManager::Instance()->StoreImmediate();
    return 0;
}
