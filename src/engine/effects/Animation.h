#pragma once

#include "engine/scene/Component.h"

#include <span>

class AnimationClip;

/// How far one clip of an `Animation` has come, and how fast it goes.
struct AnimationState
{
    Ptr<AnimationClip> clip;
    /// 1 is the clip's length.
    float normalizedTime = 0;
    float speed = 1;
};

/// Plays keyframe clips, one at a time, on its object and that object's descendants. A clip that repeats keeps its
/// place while it is stopped; one that plays once starts from its beginning.
class Animation final : public Component
{
public:
    static void Describe(Fields<Animation>& fields);

    /// The first clip.
    void Play();
    /// Does nothing to a clip that is playing; an unknown name is logged.
    void Play(std::string_view clipName);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return m_Playing != nullptr; }
    [[nodiscard]] bool IsPlaying(std::string_view clipName) const;

    [[nodiscard]] std::span<AnimationState> States();
    /// Null when there is no such clip.
    [[nodiscard]] AnimationState* State(std::string_view clipName);

private:
    using Setter = std::function<void(float)>;

    void WhenShown() override;
    void EachFrame() override;
    void Start(AnimationState& state);

    std::vector<Ptr<AnimationClip>> m_Clips;
    bool m_PlayAutomatically = true;

    std::vector<AnimationState> m_States;
    AnimationState* m_Playing = nullptr;
    /// One for each track of the playing clip.
    std::vector<Setter> m_Setters;
};
