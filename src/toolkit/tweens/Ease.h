#pragma once

/// The shape of a motion. Every curve runs from (0, 0) to (1, 1); the "back" curves overshoot on the way.
enum class Ease
{
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InSine,
    OutSine,
    InOutSine,
    InBack,
    OutBack,
    OutBounce,
};

/// The share of the way that is covered once `time`, from 0 to 1, of the duration has passed.
float EvaluateEase(Ease ease, float time);
