#pragma once

/// The engine's clocks. They move only when the host runs a frame, so a test can step them.
namespace Time
{
/// Game seconds of this frame: never 0, and capped so that a stall does not make things jump.
[[nodiscard]] float DeltaTime();
/// Game seconds since the process started.
[[nodiscard]] float GameTime();
/// Real seconds of this frame: never 0, not capped.
[[nodiscard]] float RealDeltaTime();
/// Real seconds since the process started, pauses included.
[[nodiscard]] float RealTime();
[[nodiscard]] int FrameCount();
/// Game time in full precision, for deadlines.
[[nodiscard]] double PreciseGameTime();

/// Lets real time pass with no frame, as it does while the game is paused.
void SkipRealTime(double seconds);
} // namespace Time

/// The places at which the rest of the engine and the toolkits join the frame, in the order in which they come.
enum class FramePhase
{
    Input,
    /// Web requests, audio, callbacks from the Android side.
    Services,
    InterfaceEvents,
    // First runs, frame calls, routines.
    Animation,
    Tweens,
    // First runs, late calls, first runs.
    Panels,
    Render,
    // End-of-frame routines, destruction.
    Cleanup
    // Scene loads, freeing of memory.
};

/// Runs one whole frame that took `seconds` of real time. What a step, hook or routine throws is logged.
void RunFrame(float seconds);

namespace detail
{
bool AddFrameStep(FramePhase phase, void (*step)(), const char* name);
}

#define TARNWICK_JOIN_(a, b) a##b
#define TARNWICK_JOIN(a, b) TARNWICK_JOIN_(a, b)
#define TARNWICK_AT_STARTUP(call) [[maybe_unused]] static const bool TARNWICK_JOIN(kRegistered, __LINE__) = call

/// Has the free function `step` called in every frame. One line in its own .cpp.
#define REGISTER_FRAME_STEP(phase, step) TARNWICK_AT_STARTUP(detail::AddFrameStep(phase, step, #step))
