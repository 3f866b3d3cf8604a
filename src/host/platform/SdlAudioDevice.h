/*
 * Keeps track of which of its 24 channels and its one stream are in use. Voices hold references to
 * these flags, so they must be destroyed before the device.
 */
#pragma once

#include "engine/audio/AudioDevice.h"

#include <array>

/// Sound through SDL_mixer. Without a sound device it plays nothing.
class SdlAudioDevice final : public AudioDevice
{
public:
    SdlAudioDevice();
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    ~SdlAudioDevice() override;

    [[nodiscard]] std::unique_ptr<AudioVoice> Play(AudioClip& clip, float volume, bool loop) override;
    void SetPaused(bool paused) override;

private:
    static constexpr int kChannels = 24;

    bool m_IsOpen = false;
    bool m_StreamTaken = false;
    std::array<bool, kChannels> m_ChannelTaken{};
};
