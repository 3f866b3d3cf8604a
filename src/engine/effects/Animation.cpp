/*
 * Turns the tracks of a clip into setter functions and feeds them a value each frame. Start looks
 * up the object and property of each track once, so that EachFrame has just to advance the time,
 * evaluate the tracks and call the setters. m_Playing points into m_States, which therefore must
 * not grow or move once a clip has started. Setters can run code that calls back into this
 * component, so EachFrame compares m_Playing with the state it began with before it goes on.
 */
#include "engine/effects/Animation.h"

#include "base/Maths.h"
#include "engine/effects/AnimationClip.h"
#include "engine/scene/Fields.h"

#include <map>

namespace
{
using PlaceSetter = void (*)(SceneObject&, float);

const std::map<std::string_view, PlaceSetter> kPlaceSetters{
    {"position.x", [](SceneObject& object, float x) { object.SetLocalX(x); }},
    {"position.y", [](SceneObject& object, float y) { object.SetLocalY(y); }},
    {"rotation", [](SceneObject& object, float degrees) { object.SetLocalRotation(degrees); }},
    {"scale", [](SceneObject& object, float scale) { object.SetLocalScaleXY({scale, scale}); }},
    {"scale.x", [](SceneObject& object, float x) { object.SetLocalScaleXY({x, object.LocalScale().y}); }},
    {"scale.y", [](SceneObject& object, float y) { object.SetLocalScaleXY({object.LocalScale().x, y}); }},
    {"active", [](SceneObject& object, float on) { object.SetActive(on > 0.5f); }},
};

// A trailing ".a" selects the alpha of a colour: "color.a" looks up the Color field "color" and
// returns the address of its alpha. Other names are looked up as float fields.
float* FindNumber(Component& component, std::string_view field)
{
    if (!field.ends_with(".a"))
        return FindField<float>(component, field);
    Color* color = FindField<Color>(component, field.substr(0, field.size() - 2));
    return color ? &color->a : nullptr;
}

/// Empty when the object has no such property.
std::function<void(float)> SetterFor(SceneObject& object, std::string_view property)
{
    // The built-in names come first, as "position.x" would otherwise be split at its dot and taken
    // for a component called "position".
    if (const auto place = kPlaceSetters.find(property); place != kPlaceSetters.end())
        return Bind(&object, [&object, set = place->second](float value) { set(object, value); });

    // The split is at the first dot, so "Sprite.color.a" gives the class "Sprite" and the field
    // "color.a".
    const std::size_t dot = property.find('.');
    for (const Ref<Component>& component : object.GetComponents<Component>())
        if (component->ClassName() == property.substr(0, dot))
            if (float* number = FindNumber(*component, property.substr(dot + 1)))
                return Bind(component.Get(), [number](float value) { *number = value; });
    return {};
}

// A PingPong clip has a period of 2, there and back: 1.3 stays 1.3 here, and EachFrame folds it to
// 0.7. Once holds at 1, which is how EachFrame recognises the end.
float Wrapped(float normalizedTime, WrapMode wrap)
{
    return wrap == WrapMode::Once ? Clamp01(normalizedTime) : Repeat(normalizedTime, wrap == WrapMode::Loop ? 1 : 2);
}
} // namespace

REGISTER_CLASS(Animation);

void Animation::Describe(Fields<Animation>& fields)
{
    fields.Required("clips", &Animation::m_Clips);
    fields.Optional("playAutomatically", &Animation::m_PlayAutomatically);
}

void Animation::WhenShown()
{
    // Without the check for a playing clip, showing the object again could replace a later clip by
    // the first.
    if (m_PlayAutomatically && !m_Playing)
        Play();
}

std::span<AnimationState> Animation::States()
{
    // Made on first use, as another component may ask before this one has been created.
    if (m_States.empty())
        for (const Ptr<AnimationClip>& clip : m_Clips)
            if (clip)
                m_States.push_back({clip});
    return m_States;
}

AnimationState* Animation::State(std::string_view clipName)
{
    for (AnimationState& state : States())
        if (state.clip->name == clipName)
            return &state;
    return nullptr;
}

bool Animation::IsPlaying(std::string_view clipName) const
{
    return m_Playing && m_Playing->clip->name == clipName;
}

void Animation::Play()
{
    if (!States().empty())
        Start(m_States.front());
}

void Animation::Play(std::string_view clipName)
{
    if (AnimationState* state = State(clipName))
        Start(*state);
    else
        Log::Error("{} has no animation \"{}\"", GetSceneObject().Path(), clipName);
}

void Animation::Start(AnimationState& state)
{
    if (m_Playing == &state)
        return;
    // Has to come before m_Playing changes, since it rewinds the old clip if that one plays once.
    Stop();
    m_Playing = &state;
    m_Setters.clear();
    for (const AnimationTrack& track : state.clip->tracks)
    {
        const Ref<SceneObject> object = track.path.empty() ? GetSceneObject() : GetSceneObject().FindChild(track.path);
        // A track without a target still gets an empty entry, because EachFrame uses one index for
        // both setters and tracks.
        m_Setters.push_back(object ? SetterFor(*object, track.property) : nullptr);
        if (!m_Setters.back())
            Log::Error("{}/{} has no \"{}\" to animate", GetSceneObject().Path(), track.path, track.property);
    }
}

void Animation::Stop()
{
    if (m_Playing && m_Playing->clip->wrap == WrapMode::Once)
        m_Playing->normalizedTime = 0;
    m_Playing = nullptr;
}

void Animation::EachFrame()
{
    AnimationState* const state = m_Playing;
    if (!state)
        return;
    const AnimationClip& clip = *state->clip;
    const float length = clip.Length();
    // The step is a share of the clip: 0.1 seconds at speed 2 in a clip of 4 seconds is 0.05. A
    // clip of no length takes a whole step, which avoids the division by zero and lets one that
    // plays once end in its first frame.
    const float step = length > 0 ? Time::DeltaTime() * state->speed / length : 1;
    state->normalizedTime = Wrapped(state->normalizedTime + step, clip.wrap);

    // Switching an object on or off runs hooks, which may stop this clip or start another.
    const float time = PingPong(state->normalizedTime, 1) * length;
    for (std::size_t i = 0; m_Playing == state && i < m_Setters.size(); ++i)
        Invoke(m_Setters[i], clip.tracks[i].Evaluate(time));

    if (m_Playing == state && clip.wrap == WrapMode::Once && state->normalizedTime >= 1)
    {
        // Stopping first clears m_Playing, so a clip that names itself as the next one gets past
        // the early return in Start and plays again.
        Stop();
        if (!clip.next.empty())
            Play(clip.next);
    }
}
