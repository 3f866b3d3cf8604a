/*
 * Maps the elapsed share of a motion to the covered share; the "out" curves are "in" curves
 * mirrored through `left`.
 */
#include "toolkit/tweens/Ease.h"

#include "base/Maths.h"

namespace
{
constexpr float kOvershoot = 1.70158f;

float InBack(float time)
{
    return time * time * ((kOvershoot + 1) * time - kOvershoot);
}

/// A fall and three hops, each half as long and a quarter as high as the one before.
float OutBounce(float time)
{
    constexpr float kTotalLength = 2.75f;
    float sinceApex = time * kTotalLength;
    float halfLength = 1;
    while (sinceApex > halfLength)
    {
        // Moves on to the next apex: half of this arc plus half of the next. At time 0.5,
        // sinceApex goes from 1.375 to -0.125 and halfLength to 0.5, giving 1 - 0.25 + 0.0156 =
        // 0.766.
        sinceApex -= halfLength * 1.5f;
        halfLength /= 2;
    }
    return 1 - halfLength * halfLength + sinceApex * sinceApex;
}
} // namespace

float EvaluateEase(Ease ease, float time)
{
    // The ends are returned exactly, as ValueChannel compares the share with 1 to write the
    // precise end value.
    if (time <= 0)
        return 0;
    if (time >= 1)
        return 1;

    const float left = 1 - time;
    switch (ease)
    {
    case Ease::Linear: return time;
    case Ease::InQuad: return time * time;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return time < 0.5f ? 2 * time * time : 1 - 2 * left * left;
    case Ease::InSine: return 1 - std::cos(time * kPi / 2);
    case Ease::OutSine: return std::sin(time * kPi / 2);
    case Ease::InOutSine: return (1 - std::cos(time * kPi)) / 2;
    case Ease::InBack: return InBack(time);
    case Ease::OutBack: return 1 - InBack(left);
    case Ease::OutBounce: return OutBounce(time);
    }
    return time;
}
