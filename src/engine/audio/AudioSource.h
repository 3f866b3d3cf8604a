#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/scene/Component.h"

/// Plays one clip at a time. It keeps time by itself, so the game behaves the same with and without a sound device.
class AudioSource final : public Component
{
public:
    static void Describe(Fields<AudioSource>& fields);

    /// From the start of the clip. Does nothing without a clip, or while hidden.
    void Play();
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return m_Playing; }
    /// Seconds into the clip.
    [[nodiscard]] float Position() const { return m_Position; }

    [[nodiscard]] const Ptr<AudioClip>& Clip() const { return m_Clip; }
    /// Stops what is playing.
    void SetClip(Ptr<AudioClip> clip);
    [[nodiscard]] float Volume() const { return m_Volume; }
    void SetVolume(float volume);
    [[nodiscard]] bool Loop() const { return m_Loop; }
    /// Counts from the next Play().
    void SetLoop(bool loop) { m_Loop = loop; }

private:
    void EachFrame() override;
    void WhenHidden() override { Stop(); }

    Ptr<AudioClip> m_Clip;
    std::unique_ptr<AudioVoice> m_Voice;
    float m_Volume = 1;
    float m_Position = 0;
    bool m_Loop = false;
    bool m_Playing = false;
    bool m_Repeating = false;
};
