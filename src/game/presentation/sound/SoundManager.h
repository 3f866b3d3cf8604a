#pragma once

#include "game/common/IStorable.h"
#include "game/core/ComponentSingleton.h"

class AudioClip;
class SoundPlayer;

/// Plays effects by name, the music and the ambience, and keeps the player's two volumes in the profile. It stands in
/// the level's scene; a level without one gets a silent one.
class SoundManager final : public ComponentSingleton<SoundManager>, public IStorable
{
public:
    enum class AmbientTypes
    {
        City = 1,
        Landscape = 2
    };

    static void Describe(Fields<SoundManager>& fields);

    /// Nothing happens when that effect is sounding already, or all players are busy.
    void PlaySound(std::string_view name);
    void PlayTapSound() { PlaySound("sfx_024"); }
    /// Begins with a random track and goes on in the list's order.
    void PlayMusic();
    void PlayMusicTrack(const Ptr<AudioClip>& audioTrack, float fadeInOutTime);
    /// Stops the ambience too.
    void StopMusic();
    void SetAmbient(AmbientTypes ambientType);

    [[nodiscard]] float MusicVolume() const { return m_musicVolume; }
    void SetMusicVolume(float volume);
    /// Of effects and ambience.
    [[nodiscard]] float SoundsVolume() const { return m_soundsVolume; }
    void SetSoundsVolume(float volume);

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    static constexpr float kDefaultMusicVolume = 0.1f;
    static constexpr float kDefaultSoundsVolume = 0.5f;

    void WhenCreated() override;
    void PlayNextTrack();
    Routine SwitchAmbient();

    int m_playersPoolSize = 10;
    float m_fadeInOutTime = 1;
    Ref<SoundPlayer> m_musicSource;
    Ref<SoundPlayer> m_ambientSource;
    std::vector<Ptr<AudioClip>> m_sfxTracks;
    std::vector<Ptr<AudioClip>> m_ambientTracks;
    std::vector<Ptr<AudioClip>> m_musicTracks;

    std::vector<Ref<SoundPlayer>> m_audioSources;
    AmbientTypes m_ambientType{};
    float m_soundsVolume = kDefaultSoundsVolume;
    float m_musicVolume = kDefaultMusicVolume;
    bool m_initialized = false;
};
