#pragma once

#include "engine/scene/Component.h"

class Sprite;
class SpriteAnimation;
struct SpriteClip;

/// Plays a library's clips on the sprite of its object. Disabling it halts the clip where it is.
class SpriteAnimator final : public Component
{
public:
    static void Describe(Fields<SpriteAnimator>& fields);

    /// Raised with the frame's number on reaching a frame that has an event; `clip.EventAt(frame)` is its value.
    Event<Ref<SpriteAnimator>, SpriteClip, int> AnimationEventTriggered;

    /// The current clip, or else the template's. Playing a clip that is already playing does not restart it.
    void Play();
    /// An unknown name is logged.
    void Play(std::string_view clipName);
    /// The current clip, or else the template's, from that frame; the number wraps round.
    void PlayFromFrame(int frame);
    void Stop() { m_Playing = false; }
    /// Shows a frame of the current clip, playing or not. It raises no event.
    void SetFrame(int frame);

    [[nodiscard]] bool IsPlaying() const { return m_Playing; }
    [[nodiscard]] bool IsPlaying(std::string_view clipName) const;
    /// Null before the first clip has been played.
    [[nodiscard]] const SpriteClip* CurrentClip() const { return m_Clip; }
    [[nodiscard]] int CurrentFrame() const;
    [[nodiscard]] const Ptr<SpriteAnimation>& Library() const { return m_Library; }

private:
    void WhenFirstRun() override;
    void EachFrame() override;

    [[nodiscard]] const SpriteClip* FindClip(std::string_view name) const;
    [[nodiscard]] const SpriteClip* CurrentOrDefaultClip() const;
    void Start(const SpriteClip* clip, int frame);
    void Seek(int frame);
    void ShowFrame();
    void AnnounceFrame();

    Ptr<SpriteAnimation> m_Library;
    /// Empty is the library's first.
    std::string m_DefaultClip;
    bool m_PlayAutomatically = false;

    Ref<Sprite> m_Sprite;
    const SpriteClip* m_Clip = nullptr;
    bool m_Playing = false;
    /// Counts frames through one cycle, which for a clip that runs back is nearly twice its length.
    int m_Step = 0;
    /// The share of the frame's time that has passed.
    float m_Phase = 0;
};
