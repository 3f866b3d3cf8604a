/*
 * Exercises the desktop host's data folder, sound device and event queue directly. A DataFolder
 * keeps its claim, and a voice its sound, for as long as the object lives. The audio driver hint
 * and the event queue belong to the whole process, so the tests override the one and empty the
 * other before and after use.
 */
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"
#include "host/platform/DataFolder.h"
#include "host/platform/DesktopPlatform.h"
#include "host/platform/SdlAudioDevice.h"
#include "support/EngineTest.h"

#include <SDL.h>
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
    // /dev/null is no directory, so nothing can be created beneath it.
    EXPECT_ANY_THROW(DataFolder("/dev/null/folder"));
}

TEST_F(DesktopTest, VoicesSoundUntilTheyAreDropped)
{
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    SdlAudioDevice device;
    const auto music = Make<AudioClip>(RecordingAudio::Silence(30));
    {
        // The clip played once is streamed as the mixer's music, and the looped one takes a
        // channel. Mix_Playing(-1) counts channels without the music, hence 1.
        const auto streamed = device.Play(*music, 1, false);
        const auto looped = device.Play(*music, 0.5f, true);
        EXPECT_TRUE(Mix_PlayingMusic());
        EXPECT_EQ(Mix_Playing(-1), 1);
    }
    // The clip lasts 30 s, so the silence comes from dropping the voices.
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

TEST_F(DesktopTest, PressesThatWaitedOutASystemDialogAreDroppedButReleasesStay)
{
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0);
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    const auto push = [](SDL_EventType type) {
        SDL_Event event{};
        event.type = type;
        if (type == SDL_KEYDOWN)
            event.key.keysym.sym = SDLK_ESCAPE;
        else
            event.button.button = SDL_BUTTON_LEFT;
        SDL_PushEvent(&event);
    };
    for (const SDL_EventType type : {SDL_KEYDOWN, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_KEYDOWN})
        push(type);
    // Presses wait in two places, SDL's queue and the engine's own input, and both must lose them.
    Input::Post(Input::KeyPressed{Key::Escape});
    Input::Post(Input::KeyPressed{Key::Escape});

    DropPressesMadeDuringDialog();

    const auto waiting = [](SDL_EventType type) { return SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, type, type); };
    EXPECT_EQ(waiting(SDL_KEYDOWN), 0);
    EXPECT_EQ(waiting(SDL_MOUSEBUTTONDOWN), 0);
    // A lost release would leave the button held down.
    EXPECT_EQ(waiting(SDL_MOUSEBUTTONUP), 1);
    // Several frames, in case posted presses come out one at a time.
    for (int frame = 0; frame < 3; ++frame)
    {
        Frames();
        EXPECT_FALSE(Input::KeyWentDown(Key::Escape));
    }
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}
