#pragma once

#include <memory>

class AudioClip;

/// One playing of a clip. Destroying it stops the sound.
class AudioVoice
{
public:
    virtual ~AudioVoice() = default;

    /// From 0 to 1.
    virtual void SetVolume(float volume) = 0;
};

/// Makes clips heard. The platform owns it, and it outlives its voices.
class AudioDevice
{
public:
    virtual ~AudioDevice() = default;

    /// Null when the clip cannot be played, as on a machine without sound.
    [[nodiscard]] virtual std::unique_ptr<AudioVoice> Play(AudioClip& clip, float volume, bool loop) = 0;
    virtual void SetPaused(bool paused) = 0;
};
