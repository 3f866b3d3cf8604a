/*
 * Owns one player for music, one for ambience and a fixed pool for effects, all made on creation.
 * Restore() sets the volumes, then starts the ambience and the music; from then on each finished
 * track leads to the next through OnFinishedPlaying. The effects and the ambience share one
 * volume, while the music has its own.
 */
#include "game/presentation/sound/SoundManager.h"

#include "base/Maths.h"
#include "base/Random.h"
#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Fields.h"
#include "game/presentation/camera/InputController.h"
#include "game/presentation/sound/SoundPlayer.h"

REGISTER_CLASS(SoundManager);

void SoundManager::Describe(Fields<SoundManager>& fields)
{
    fields.Optional("m_playersPoolSize", &SoundManager::m_playersPoolSize);
    fields.Optional("m_fadeInOutTime", &SoundManager::m_fadeInOutTime);
    fields.Optional("m_sfxTracks", &SoundManager::m_sfxTracks);
    fields.Optional("m_ambientTracks", &SoundManager::m_ambientTracks);
    fields.Optional("m_musicTracks", &SoundManager::m_musicTracks);
}

void SoundManager::WhenCreated()
{
    const auto addPlayer = [this](std::string name) {
        const auto object = SceneObject::Create(std::move(name), GetSceneObject());
        // The source has to be there before the player is used, because SoundPlayer reaches for it
        // without a check.
        object->AddComponent<AudioSource>();
        return object->AddComponent<SoundPlayer>();
    };
    m_musicSource = addPlayer("Music");
    m_ambientSource = addPlayer("Ambience");
    for (int index = 0; index < m_playersPoolSize; ++index)
        m_audioSources.push_back(addPlayer("SoundPlayer" + std::to_string(index)));
    SetSoundsVolume(m_soundsVolume);
}

void SoundManager::PlaySound(std::string_view name)
{
    const Ptr<AudioClip> clip = FindBy(m_sfxTracks, &AudioClip::Name, name);
    if (!clip || FindFirst(m_audioSources,
                           [&](const auto& player) { return player->IsPlaying() && player->SoundClip() == clip; }))
        return;
    if (const auto player = FindBy(m_audioSources, &SoundPlayer::IsPlaying, false))
    {
        player->SetSoundClip(clip);
        player->Play(0);
    }
}

void SoundManager::PlayMusic()
{
    if (m_musicTracks.empty())
        return;
    // Removing first keeps a single subscription when this is called again; two would skip a track
    // at each end.
    m_musicSource->OnFinishedPlaying.RemoveAll(this);
    m_musicSource->OnFinishedPlaying.Add(this, &SoundManager::PlayNextTrack);
    PlayMusicTrack(Random::Pick(m_musicTracks), m_fadeInOutTime);
}

void SoundManager::PlayNextTrack()
{
    // After the last track comes the first: with three tracks, index 2 gives (2 + 1) % 3 = 0.
    // PlayMusic() subscribes this only when the list has tracks, so the divisor is not zero.
    const int next = (IndexOf(m_musicTracks, m_musicSource->SoundClip()) + 1) % CountOf(m_musicTracks);
    PlayMusicTrack(m_musicTracks[next], m_fadeInOutTime);
}

void SoundManager::PlayMusicTrack(const Ptr<AudioClip>& audioTrack, float fadeInOutTime)
{
    if (!audioTrack)
        return;
    m_musicSource->SetSoundClip(audioTrack);
    m_musicSource->Play(fadeInOutTime);
}

void SoundManager::StopMusic()
{
    // Must come before Stop(), which ends by raising OnFinishedPlaying and would otherwise start
    // the next track.
    m_musicSource->OnFinishedPlaying.RemoveAll(this);
    m_musicSource->Stop(0);
    m_ambientSource->Stop(0);
}

void SoundManager::SetAmbient(AmbientTypes ambientType)
{
    // The initial value is neither City nor Landscape, so the first request for either goes
    // through.
    if (std::exchange(m_ambientType, ambientType) == ambientType)
        return;
    // Drops a switch that still waits for the old clip to fade, so only the latest request starts
    // a clip.
    StopAllRoutines();
    StartRoutine(SwitchAmbient());
}

Routine SoundManager::SwitchAmbient()
{
    if (m_ambientSource->IsPlaying())
    {
        m_ambientSource->Stop(m_fadeInOutTime);
        co_await WaitUntil([this] { return !m_ambientSource->IsPlaying(); });
    }
    // Read after the wait.
    const char* name = m_ambientType == AmbientTypes::City ? "tc_amb_city" : "tc_amb_map";
    m_ambientSource->SetSoundClip(
        FindFirst(m_ambientTracks, [&](const auto& clip) { return Text::Contains(clip->Name(), name); }));
    // Has to precede Play(), which schedules an end for a clip that does not loop.
    m_ambientSource->SetLoop(true);
    m_ambientSource->Play(m_fadeInOutTime);
}

void SoundManager::SetMusicVolume(float volume)
{
    m_musicVolume = Clamp01(volume);
    m_musicSource->SetVolume(m_musicVolume);
    // Raising the volume from zero brings back music that is not playing, but not before Restore()
    // has run.
    if (m_initialized && m_musicVolume > 0 && !m_musicSource->IsPlaying())
        PlayMusic();
}

void SoundManager::SetSoundsVolume(float volume)
{
    m_soundsVolume = Clamp01(volume);
    m_ambientSource->SetVolume(m_soundsVolume);
    for (const auto& player : m_audioSources)
        player->SetVolume(m_soundsVolume);
}

void SoundManager::Store(Dictionary& data)
{
    // Before the first Restore() the data is left untouched, so the defaults do not replace what
    // it holds.
    if (m_initialized)
        data = {{"music_volume", m_musicVolume}, {"sound_volume", m_soundsVolume}};
}

bool SoundManager::Restore(const Dictionary& data)
{
    // Nothing sounds before this, so a player who has muted the music never hears its first bars.
    SetMusicVolume(GetFloat(data, "music_volume", kDefaultMusicVolume));
    SetSoundsVolume(GetFloat(data, "sound_volume", kDefaultSoundsVolume));
    // The flag is set only after the volumes, so SetMusicVolume() does not start a track that
    // PlayMusic() below would replace. The exchange also keeps a repeated Restore() from
    // subscribing to the clicks twice.
    if (!std::exchange(m_initialized, true))
        InputController::Instance()->OnClick.Add(this, &SoundManager::PlayTapSound);
    SetAmbient(AmbientTypes::Landscape);
    PlayMusic();
    return true;
}
