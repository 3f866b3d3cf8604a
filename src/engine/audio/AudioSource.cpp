/*
 * Pairs a voice on the platform's audio device with a clock of its own. Play goes through Stop
 * first, so a second call starts the clip over. EachFrame then moves the clock by real time and
 * decides when the clip has ended.
 */
#include "engine/audio/AudioSource.h"

#include "base/Maths.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Fields.h"

void AudioSource::Describe(Fields<AudioSource>& fields)
{
    fields.Optional("clip", &AudioSource::m_Clip);
    fields.Optional("volume", &AudioSource::m_Volume);
    fields.Optional("loop", &AudioSource::m_Loop);
}
REGISTER_CLASS(AudioSource);

void AudioSource::Play()
{
    Stop();
    if (!m_Clip || !IsActiveInHierarchy() || !IsEnabled())
        return;
    m_Voice = Platform::Current().Audio().Play(*m_Clip, m_Volume, m_Loop);
    m_Playing = true;
    // SetLoop may change m_Loop while the voice plays on, so the clock follows the value that the
    // voice was started with.
    m_Repeating = m_Loop;
}

void AudioSource::Stop()
{
    m_Voice.reset();
    m_Playing = false;
    m_Position = 0;
}

void AudioSource::SetClip(Ptr<AudioClip> clip)
{
    Stop();
    m_Clip = std::move(clip);
}

void AudioSource::SetVolume(float volume)
{
    m_Volume = Clamp01(volume);
    if (m_Voice)
        m_Voice->SetVolume(m_Volume);
}

void AudioSource::EachFrame()
{
    if (!m_Playing)
        return;
    m_Position += Time::RealDeltaTime();
    if (m_Position < m_Clip->Length())
        return;
    // The voice stays, because the device runs a little behind and has yet to play the tail.
    m_Playing = m_Repeating;
    // Repeating keeps the overshoot: 2.1 seconds into a clip of 2 becomes 0.1.
    m_Position = m_Repeating ? Repeat(m_Position, m_Clip->Length()) : 0;
}
