/*
 * Wraps one AudioSource with volume fades. Play() fades in and, for a clip that does not loop,
 * starts a routine that waits, fades out and stops the source; Stop() replaces that routine with
 * one that fades at once. Either way the routine ends by raising OnFinishedPlaying.
 */
#include "game/presentation/sound/SoundPlayer.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"

REGISTER_CLASS(SoundPlayer);

AudioSource& SoundPlayer::Source() const
{
    return *GetComponent<AudioSource>();
}

float SoundPlayer::Volume() const
{
    return Source().Volume();
}

void SoundPlayer::SetVolume(float volume)
{
    m_targetVolume = volume;
    // During a fade-out at 0.4, a new volume of 0.7 is only kept for the next Play(), while 0.2
    // applies now.
    if (m_IsFadingOut && volume >= Volume())
        return;
    m_volumeTweener.Kill();
    Source().SetVolume(volume);
}

Ptr<AudioClip> SoundPlayer::SoundClip() const
{
    return Source().Clip();
}

void SoundPlayer::SetSoundClip(const Ptr<AudioClip>& clip)
{
    if (clip != SoundClip())
        Source().SetClip(clip);
}

void SoundPlayer::SetLoop(bool loop)
{
    Source().SetLoop(loop);
}

bool SoundPlayer::IsPlaying() const
{
    return Source().IsPlaying();
}

float SoundPlayer::SecondsLeft() const
{
    return SoundClip() ? SoundClip()->Length() - Source().Position() : 0;
}

void SoundPlayer::Play(float fadeInOutTime)
{
    if (!SoundClip())
        return;
    const float length = SoundClip()->Length();
    if (length < 2 * fadeInOutTime)
        Log::Warning("SoundPlayer: too long fade in/out time! Setting it to half of the clip length");
    // A clip of 1.5 seconds with a fade of 1 gets 0.75 in and 0.75 out, so the two never overlap.
    m_fadeInOutTime = std::min(fadeInOutTime, length / 2);

    // A routine left from the previous clip would stop this one; dropping it also means that
    // clip's end is not announced.
    StopAllRoutines();
    m_IsFadingOut = false;
    Source().SetVolume(0);
    FadeTo(m_targetVolume, m_fadeInOutTime);
    Source().Play();
    if (!Source().Loop())
        StartRoutine(FadeOutAfter(length - m_fadeInOutTime, m_fadeInOutTime));
}

void SoundPlayer::Stop(float fadeOutTime)
{
    if (fadeOutTime < 0)
    {
        Log::Error("SoundPlayer: attempting stop with negative fade out time.");
        return;
    }
    if (fadeOutTime > SecondsLeft())
        Log::Warning("SoudPlayer: fade out time is longer, that the clip has got left. Truncating");
    StopAllRoutines();
    StartRoutine(FadeOutAfter(0, std::min(fadeOutTime, SecondsLeft())));
}

void SoundPlayer::Stop()
{
    // With no more than the fade left, a clip that does not loop is already in its final fade.
    if (m_fadeInOutTime < SecondsLeft())
        Stop(m_fadeInOutTime);
}

void SoundPlayer::FadeTo(float volume, float seconds)
{
    m_volumeTweener.Kill();
    if (seconds > 0)
        m_volumeTweener = Tweens::Property(&Source(), &AudioSource::Volume, &AudioSource::SetVolume, volume, seconds)
                              .SetEase(Ease::Linear);
    else
        Source().SetVolume(volume);
}

Routine SoundPlayer::FadeOutAfter(float wait, float fade)
{
    if (wait > 0)
        co_await Seconds(wait);
    if (fade > 0)
    {
        m_IsFadingOut = true;
        FadeTo(0, fade);
        co_await Seconds(fade);
    }
    m_IsFadingOut = false;
    Source().Stop();
    // Comes last because a listener may call Play() here, as SoundManager does; stopping the
    // source afterwards would cut the new clip.
    OnFinishedPlaying(this);
}
