#pragma once

#include "base/Vectors.h"

#include <span>
#include <string>
#include <variant>

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    Canceled,
};

/// A finger on the screen. It is still listed in the frame in which it lifts.
struct Touch
{
    /// The lowest number that was free when the finger came down.
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;

    [[nodiscard]] bool IsDown() const { return phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

enum class Key
{
    /// The back key.
    Escape,
    Return,
    Backspace,
};

/// What the player is doing in this frame. Positions are screen pixels from the bottom left.
///
/// A press and its release never fall into one frame, and a press is seen where it happened: whatever follows it
/// waits for the next frame. So code that polls misses no tap, however slow the frames are.
namespace Input
{
/// In the order in which the fingers came down.
[[nodiscard]] std::span<const Touch> Touches();
/// Follows the first finger as well, but fingers never press the mouse button.
[[nodiscard]] Vec2 MousePosition();
/// False while the player uses fingers, or has the mouse outside the window: nothing is hovered then.
[[nodiscard]] bool MouseIsPresent();
/// The left button.
[[nodiscard]] bool MouseHeld();
[[nodiscard]] bool MouseWentDown();
[[nodiscard]] bool MouseWentUp();
/// The mouse button or a finger.
[[nodiscard]] bool PointerWentDown();
/// 1 for each notch away from the player.
[[nodiscard]] float Wheel();
[[nodiscard]] bool KeyWentDown(Key key);
/// UTF-8, without control characters.
[[nodiscard]] const std::string& TypedText();
/// A dialog of the system held the game up until this frame: the player's last tap went to it, not to the game.
[[nodiscard]] bool DialogJustClosed();

/// Set while a text field has the focus, so that the host can offer a keyboard.
void SetTextInputActive(bool active);
[[nodiscard]] bool IsTextInputActive();

struct MouseMoved
{
    Vec2 position;
};
struct MouseLeft
{};
struct MouseButton
{
    bool down;
};
struct WheelTurned
{
    float notches;
};
struct FingerChanged
{
    /// Any number that tells the host's fingers apart.
    long long finger;
    Vec2 position;
    TouchPhase phase;
};
struct KeyPressed
{
    Key key;
};
struct TextTyped
{
    std::string text;
};
using HostEvent = std::variant<MouseMoved, MouseLeft, MouseButton, WheelTurned, FingerChanged, KeyPressed, TextTyped>;

/// For the host: takes effect at the start of a later frame, in order.
void Post(HostEvent event);
/// For the host, after a dialog of the system has held the game up: forgets the keys, text, wheel turns and presses
/// that wait to be read, which were meant for the dialog. Releases and moves still come, so nothing stays held.
void DropWaitingPresses();
} // namespace Input
