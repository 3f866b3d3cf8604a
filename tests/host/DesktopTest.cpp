#include "engine/audio/AudioClip.h"
#include "host/platform/DataFolder.h"
#include "host/platform/SdlAudioDevice.h"
#include "support/EngineTest.h"

#include <SDL_hints.h>
#include <SDL_mixer.h>

using DesktopTest = EngineTest;

TEST_F(DesktopTest, ADataFolderServesOneGameAtATime)
{
    std::optional<DataFolder> first(m_Platform.folder / "new/folder");
    EXPECT_THAT([&] { DataFolder second(first->Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy")));
    first.reset();
    EXPECT_NO_THROW(DataFolder(m_Platform.folder / "new/folder"));
    EXPECT_ANY_THROW(DataFolder("/dev/null/folder"));
}

TEST_F(DesktopTest, VoicesSoundUntilTheyAreDropped)
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlAudioDevice device;
    const auto music = Make<AudioClip>(RecordingAudio::Silence(30));
    {
        const auto streamed = device.Play(*music, 1, false);
        const auto looped = device.Play(*music, 0.5f, true);
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
    EXPECT_FALSE(Mix_PlayingMusic());
    EXPECT_EQ(Mix_Playing(-1), 0);
}

TEST_F(DesktopTest, WithoutASoundDeviceNothingPlays)
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "none", SDL_HINT_OVERRIDE);
    SdlAudioDevice device;
    device.SetPaused(true);
    EXPECT_FALSE(device.Play(*Make<AudioClip>(RecordingAudio::Silence(1)), 1, false));
}
