#pragma once

#include "base/Vectors.h"
#include "engine/assets/Asset.h"
#include "engine/effects/WrapMode.h"

#include <string>
#include <vector>

template <class T>
class Fields;

/// One number over time.
struct AnimationTrack
{
    static void Describe(Fields<AnimationTrack>& fields);

    /// Keeps the first and the last value outside the keys.
    [[nodiscard]] float Evaluate(float time) const;

    /// The object, from the animated one, as in "Basket/Rope"; empty for that one itself.
    std::string path;
    /// "position.x", "position.y", "rotation", "scale", "scale.x", "scale.y", "active" (above 0.5), a float field as
    /// in "Lamp.m_Glow", or the alpha of a colour field as in "Sprite.color.a".
    std::string property;
    /// Pairs of time and value, in order of time.
    std::vector<Vec2> keys;
    /// Eases in and out of every key.
    bool smooth = false;
};

/// Keyframes for an `Animation` to play.
class AnimationClip final : public Asset
{
public:
    static void Describe(Fields<AnimationClip>& fields);

    /// The time of the last key.
    [[nodiscard]] float Length() const;

    std::string name;
    WrapMode wrap = WrapMode::Loop;
    /// The clip that follows when one that plays once has ended.
    std::string next;
    std::vector<AnimationTrack> tracks;
};
