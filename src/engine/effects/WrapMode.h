#pragma once

/// What a clip does when it reaches its end.
enum class WrapMode
{
    Loop,
    /// Stops on its last picture.
    Once,
    /// Runs back to its start, and so on.
    PingPong,
};
