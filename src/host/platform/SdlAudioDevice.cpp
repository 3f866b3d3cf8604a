/*
 * Turns clips into voices that play for as long as the caller keeps them. A long clip that does
 * not loop takes the single music stream if it is free; the rest are decoded whole and take the
 * first free channel. A voice marks its place as taken when made, and stops the sound and frees
 * the place when destroyed.
 */
#include "host/platform/SdlAudioDevice.h"

#include "base/Log.h"
#include "base/Maths.h"
#include "engine/audio/AudioClip.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

namespace
{
constexpr int kSampleRate = 44100;
// About 23 ms of sound at 44100 Hz.
constexpr int kBufferSamples = 1024;
/// Decoding a longer piece at once would hold up a frame.
constexpr float kStreamedFromSeconds = 10;

// SDL reads the bytes in place without a copy, so they must outlive the reader.
SDL_RWops* Open(const std::string& bytes)
{
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

int MixerVolume(float volume)
{
    // MIX_MAX_VOLUME is 128, so 0.5 gives 64.
    return RoundToInt(volume * MIX_MAX_VOLUME);
}

/// Plays decoded samples on a channel that it holds for as long as it lives.
class ChannelVoice final : public AudioVoice
{
public:
    ChannelVoice(int channel, bool& taken, AudioClip& clip, float volume, bool loop)
        : m_Channel(channel), m_Taken(taken = true)
    {
        // The decoded samples stay with the clip, so later plays skip the decoding. A failed load
        // leaves a null pointer and is tried again next time.
        if (!clip.decoded)
            clip.decoded = std::shared_ptr<Mix_Chunk>(Mix_LoadWAV_RW(Open(clip.File()), SDL_TRUE), Mix_FreeChunk);
        m_Samples = std::static_pointer_cast<Mix_Chunk>(clip.decoded);
        // Set before playing, or the sound would start at the volume of the channel's last voice.
        SetVolume(volume);
        if (!m_Samples || Mix_PlayChannel(channel, m_Samples.get(), loop ? -1 : 0) < 0)
            Log::Warning("Cannot play {0}: {1}", clip.Name(), Mix_GetError());
    }

    ~ChannelVoice() override
    {
        // Halts before the flag is cleared and before m_Samples lets go of the samples being
        // played.
        Mix_HaltChannel(m_Channel);
        m_Taken = false;
    }

    void SetVolume(float volume) override { Mix_Volume(m_Channel, MixerVolume(volume)); }

private:
    int m_Channel;
    bool& m_Taken;
    std::shared_ptr<Mix_Chunk> m_Samples;
};

/// Plays once on the mixer's only stream, which decodes as it goes.
class StreamVoice final : public AudioVoice
{
public:
    StreamVoice(bool& taken, AudioClip& clip, float volume)
        : m_Taken(taken = true), m_Bytes(clip.File()), m_Music(Mix_LoadMUS_RW(Open(m_Bytes), SDL_TRUE))
    {
        SetVolume(volume);
        if (!m_Music || Mix_PlayMusic(m_Music, 1) < 0)
            Log::Warning("Cannot play {0}: {1}", clip.Name(), Mix_GetError());
    }

    ~StreamVoice() override
    {
        // Freeing the music stops it. m_Bytes is destroyed only after this body, so the stream
        // does not outlast its data.
        Mix_FreeMusic(m_Music);
        m_Taken = false;
    }

    void SetVolume(float volume) override { Mix_VolumeMusic(MixerVolume(volume)); }

private:
    bool& m_Taken;
    /// What the stream decodes from, as it goes.
    std::string m_Bytes;
    Mix_Music* m_Music;
};
} // namespace

SdlAudioDevice::SdlAudioDevice()
{
    m_IsOpen = Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, 2, kBufferSamples) == 0;
    if (m_IsOpen)
        Mix_AllocateChannels(kChannels);
    else
        Log::Info("Running without sound: {0}", Mix_GetError());
}

SdlAudioDevice::~SdlAudioDevice()
{
    if (m_IsOpen)
        Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::unique_ptr<AudioVoice> SdlAudioDevice::Play(AudioClip& clip, float volume, bool loop)
{
    if (!m_IsOpen)
        return nullptr;
    // While the stream is taken, a second clip of 12 seconds falls through to a channel and is
    // decoded at once.
    if (!loop && !m_StreamTaken && clip.Length() >= kStreamedFromSeconds)
        return std::make_unique<StreamVoice>(m_StreamTaken, clip, volume);
    const auto free = std::ranges::find(m_ChannelTaken, false);
    if (free == m_ChannelTaken.end())
        return nullptr;
    // The flag's index is the channel's number: with 0 and 1 taken, the voice gets channel 2.
    return std::make_unique<ChannelVoice>(static_cast<int>(free - m_ChannelTaken.begin()), *free, clip, volume, loop);
}

void SdlAudioDevice::SetPaused(bool paused)
{
    if (!m_IsOpen)
        return;
    // -1 means all channels; the music is not among them and needs its own call.
    paused ? Mix_Pause(-1) : Mix_Resume(-1);
    paused ? Mix_PauseMusic() : Mix_ResumeMusic();
}
