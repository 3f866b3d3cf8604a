/*
 * Holds the keyframe data and answers what value a track has at a given time. Both the search in
 * Evaluate and the shortcut in Length rely on keys being sorted by time, which is not checked
 * here.
 */
#include "engine/effects/AnimationClip.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"

#include <algorithm>

void AnimationTrack::Describe(Fields<AnimationTrack>& fields)
{
    fields.Optional("path", &AnimationTrack::path);
    fields.Required("property", &AnimationTrack::property);
    fields.Required("keys", &AnimationTrack::keys);
    fields.Optional("smooth", &AnimationTrack::smooth);
}

float AnimationTrack::Evaluate(float time) const
{
    // Finds the first key later than the time, so a key exactly at that time counts as the one
    // before. Where two keys share a time, the value jumps to the second.
    const auto after = std::ranges::upper_bound(keys, time, {}, [](const Vec2& key) { return key.x; });
    if (after == keys.begin())
        return keys.empty() ? 0 : after->y;
    const Vec2& before = *(after - 1);
    if (after == keys.end())
        return before.y;
    // With keys (0, 0) and (2, 10), time 0.5 gives a share of 0.25, and 2.5 without smoothing.
    const float share = InverseLerp(before.x, after->x, time);
    return smooth ? SmoothStep(before.y, after->y, share) : Lerp(before.y, after->y, share);
}

REGISTER_CLASS(AnimationClip);

void AnimationClip::Describe(Fields<AnimationClip>& fields)
{
    fields.Optional("name", &AnimationClip::name);
    fields.Optional("wrap", &AnimationClip::wrap);
    fields.Optional("next", &AnimationClip::next);
    fields.Optional("tracks", &AnimationClip::tracks);
}

float AnimationClip::Length() const
{
    float length = 0;
    for (const AnimationTrack& track : tracks)
        if (!track.keys.empty())
            length = std::max(length, track.keys.back().x);
    return length;
}
