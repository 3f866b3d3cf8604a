/*
 * Queues the events that the host posts and replays them at the start of a frame into a state that
 * game code can poll. BeginFrame clears what lasted one frame, ages the touches and then applies
 * events until one refuses. The refused event and those behind it stay queued, which keeps their
 * order and spreads a quick press and release over two frames. The functions in the Input
 * namespace read or change that one shared state.
 */
#include "engine/input/Input.h"

#include "base/Statics.h"
#include "engine/Frame.h"

#include <algorithm>
#include <deque>
#include <utility>
#include <vector>

namespace
{
/// The host's events, and what they have made of this frame. Each `Apply` returns false when its event has to wait.
struct State
{
    std::deque<Input::HostEvent> pending;

    // Runs parallel to fingers: the same index means the same finger, so both must be added to and
    // erased from together.
    std::vector<Touch> touches;
    /// The host's number of each touch.
    std::vector<long long> fingers;
    Vec2 mouse{0, 0};
    bool mousePresent = false;
    bool held = false;
    bool wentDown = false;
    bool wentUp = false;
    float wheel = 0;
    std::vector<Key> keys;
    std::string text;
    bool textInputActive = false;
    bool dialogClosed = false;
    bool dialogJustClosed = false;

    void BeginFrame()
    {
        wentDown = wentUp = false;
        wheel = 0;
        keys.clear();
        text.clear();
        // Moves the flag on by one step, so it reads as true for exactly one frame after
        // DropWaitingPresses.
        dialogJustClosed = std::exchange(dialogClosed, false);
        // Must run before the events, or it would wipe the phases and movements that they set for
        // this frame.
        AgeTouches();
        while (!pending.empty() && std::visit([this](const auto& event) { return Apply(event); }, pending.front()))
            pending.pop_front();
        if (!touches.empty())
            mouse = touches.front().position;
    }

    void AgeTouches()
    {
        // Goes backwards so that erasing an entry does not shift those still to be visited. A
        // lifted touch has been seen for one frame by now.
        for (auto i = std::ssize(touches) - 1; i >= 0; --i)
            if (!touches[i].IsDown())
            {
                touches.erase(touches.begin() + i);
                fingers.erase(fingers.begin() + i);
            }
        for (Touch& touch : touches)
            touch = {touch.fingerId, touch.position, {0, 0}, TouchPhase::Stationary};
    }

    bool Apply(const Input::MouseMoved& event)
    {
        // After a click the pointer stays put for the rest of the frame, so the click is read
        // where it happened. A move to the same position changes nothing and may pass.
        if ((wentDown || wentUp) && event.position != mouse)
            return false;
        mouse = event.position;
        mousePresent = true;
        return true;
    }

    bool Apply(Input::MouseLeft)
    {
        mousePresent = false;
        return true;
    }

    bool Apply(Input::MouseButton event)
    {
        // A repeated press or release is used up without effect; refusing it would block the
        // queue.
        if (event.down == held)
            return true;
        if (wentDown || wentUp)
            return false;
        held = event.down;
        (held ? wentDown : wentUp) = true;
        return true;
    }

    bool Apply(Input::WheelTurned event)
    {
        wheel += event.notches;
        return true;
    }

    bool Apply(const Input::FingerChanged& event)
    {
        mousePresent = false;
        const auto known = std::ranges::find(fingers, event.finger);
        // A finger that is not listed can only enter with Began. Its other events are dropped,
        // such as the release of a press that DropWaitingPresses removed.
        if (known == fingers.end())
        {
            if (event.phase == TouchPhase::Began)
            {
                touches.push_back({FreeFingerId(), event.position});
                fingers.push_back(event.finger);
            }
            return true;
        }
        Touch& touch = touches[known - fingers.begin()];
        // A touch that began in this frame takes nothing more, so Began is visible for a whole
        // frame. One that has lifted also waits; by the next frame it is gone, and the host may
        // use its number for a new touch.
        if (touch.phase == TouchPhase::Began || !touch.IsDown())
            return false;
        // Several moves in one frame add up: from 10 to 13 and then to 18 leaves a delta of 8.
        touch.deltaPosition += event.position - touch.position;
        touch.position = event.position;
        // Began for a finger that is already down counts as a move, so it does not look like a
        // second press.
        touch.phase = event.phase == TouchPhase::Began ? TouchPhase::Moved : event.phase;
        return true;
    }

    // A key has a frame to itself, which keeps typing and deleting in order.
    bool Apply(Input::KeyPressed event)
    {
        if (!keys.empty() || !text.empty())
            return false;
        keys.push_back(event.key);
        return true;
    }

    bool Apply(const Input::TextTyped& event)
    {
        // Pieces of text share a frame, but text after a key waits: "a", "b", Backspace, "c" is
        // read as "ab", then Backspace, then "c".
        if (keys.empty())
            text += event.text;
        return keys.empty();
    }

    [[nodiscard]] int FreeFingerId() const
    {
        // With 0 and 2 in use, the new finger gets 1.
        int id = 0;
        while (std::ranges::find(touches, id, &Touch::fingerId) != touches.end())
            ++id;
        return id;
    }
};

State& Now()
{
    return Static<State>();
}

void ReadHostEvents()
{
    Now().BeginFrame();
}
} // namespace

REGISTER_FRAME_STEP(FramePhase::Input, ReadHostEvents);

namespace Input
{
std::span<const Touch> Touches()
{
    return Now().touches;
}

Vec2 MousePosition()
{
    return Now().mouse;
}

bool MouseIsPresent()
{
    return Now().mousePresent;
}

bool MouseHeld()
{
    return Now().held;
}

bool MouseWentDown()
{
    return Now().wentDown;
}

bool MouseWentUp()
{
    return Now().wentUp;
}

bool PointerWentDown()
{
    return MouseWentDown() || std::ranges::count(Touches(), TouchPhase::Began, &Touch::phase) > 0;
}

float Wheel()
{
    return Now().wheel;
}

bool KeyWentDown(Key key)
{
    return std::ranges::count(Now().keys, key) > 0;
}

const std::string& TypedText()
{
    return Now().text;
}

bool DialogJustClosed()
{
    return Now().dialogJustClosed;
}

void SetTextInputActive(bool active)
{
    Now().textInputActive = active;
}

bool IsTextInputActive()
{
    return Now().textInputActive;
}

void Post(HostEvent event)
{
    Now().pending.push_back(std::move(event));
}

void DropWaitingPresses()
{
    const auto isPress = [](const HostEvent& event) {
        if (const auto* button = std::get_if<MouseButton>(&event))
            return button->down;
        if (const auto* finger = std::get_if<FingerChanged>(&event))
            return finger->phase == TouchPhase::Began;
        return std::holds_alternative<KeyPressed>(event) || std::holds_alternative<TextTyped>(event) ||
               std::holds_alternative<WheelTurned>(event);
    };
    // A release left without its press does no harm to the state: the button's is ignored when
    // nothing is held, and the finger's when the finger is unknown.
    std::erase_if(Now().pending, isPress);
    Now().dialogClosed = true;
}
} // namespace Input
