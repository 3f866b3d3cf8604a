#pragma once

#include "engine/scene/Component.h"
#include "toolkit/tweens/Tween.h"

class AudioClip;
class AudioSource;

/// Plays the audio source beside it with linear fades, and says when a clip has ended.
class SoundPlayer final : public Component
{
public:
    /// Also when it has been stopped. A looping clip never ends by itself.
    Event<Ref<SoundPlayer>> OnFinishedPlaying;

    [[nodiscard]] float Volume() const;
    /// Takes effect at once and ends a fade-in; a fade-out goes on.
    void SetVolume(float volume);
    [[nodiscard]] Ptr<AudioClip> SoundClip() const;
    void SetSoundClip(const Ptr<AudioClip>& clip);
    void SetLoop(bool loop);
    [[nodiscard]] bool IsPlaying() const;

    void Play(float fadeInOutTime);
    void Stop(float fadeOutTime);
    /// With the fade of the last Play(), unless the clip ends sooner.
    void Stop();

private:
    [[nodiscard]] AudioSource& Source() const;
    [[nodiscard]] float SecondsLeft() const;
    void FadeTo(float volume, float seconds);
    Routine FadeOutAfter(float wait, float fade);

    Tween m_volumeTweener;
    float m_fadeInOutTime = 0;
    float m_targetVolume = 1;
    bool m_IsFadingOut = false;
};
