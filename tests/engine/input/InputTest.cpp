/*
 * Posts host events in one go and steps frames to see how the queue spreads them out. Order is
 * kept, and an event that would hide an earlier one, such as a release after its press, waits for
 * a later frame. Each check therefore speaks of the latest frame alone.
 */
#include "engine/input/Input.h"

#include "support/EngineTest.h"

using namespace Input;
using InputTest = EngineTest;

TEST_F(InputTest, AClickWithinOneSlowFrameIsSeenWhereItHappened)
{
    // Three frames share these events: the press with the moves before it, then the release, then
    // the last move, so the click stays at 5, 5.
    for (const HostEvent& event : std::vector<HostEvent>{MouseMoved{{1, 1}}, MouseMoved{{5, 5}}, MouseButton{true},
                                                         MouseButton{false}, MouseMoved{{90, 90}}})
        Post(event);
    Frames();
    EXPECT_TRUE(MouseHeld() && MouseWentDown());
    EXPECT_EQ(MousePosition(), Vec2(5, 5));
    Frames();
    EXPECT_TRUE(!MouseHeld() && MouseWentUp() && !MouseWentDown());
    EXPECT_EQ(MousePosition(), Vec2(5, 5));
    Frames();
    EXPECT_EQ(MousePosition(), Vec2(90, 90));
}

TEST_F(InputTest, FingersAreListedThroughTheirLastFrameAndMoveOnlyThePointer)
{
    using enum TouchPhase;
    const auto phases = [this] {
        Frames();
        std::vector<std::pair<int, TouchPhase>> found;
        for (const Touch& touch : Touches())
            found.emplace_back(touch.fingerId, touch.phase);
        return found;
    };
    using testing::ElementsAre, testing::Pair;
    Post(FingerChanged{70, {1, 1}, Began});
    Post(FingerChanged{80, {9, 9}, Began});
    // This finger began in the same batch, so its end shows one frame later.
    Post(FingerChanged{70, {2, 1}, Ended});
    EXPECT_THAT(phases(), ElementsAre(Pair(0, Began), Pair(1, Began)));
    EXPECT_FALSE(MouseHeld());
    EXPECT_THAT(phases(), ElementsAre(Pair(0, Ended), Pair(1, Stationary)));
    EXPECT_EQ(MousePosition(), Vec2(2, 1));
    // The new finger takes the number 0 that finger 70 gave back, yet is listed after 1. Finger 55
    // never began, so its move is ignored.
    Post(FingerChanged{90, {3, 3}, Began});
    Post(FingerChanged{55, {3, 3}, Moved});
    EXPECT_THAT(phases(), ElementsAre(Pair(1, Stationary), Pair(0, Began)));
}

TEST_F(InputTest, TypingAndDeletingKeepTheirOrder)
{
    for (const HostEvent& event : std::vector<HostEvent>{TextTyped{"a"}, TextTyped{"b"}, KeyPressed{Key::Backspace},
                                                         KeyPressed{Key::Backspace}, TextTyped{"c"}})
        Post(event);
    std::string seen;
    for (int frame = 0; frame < 5; ++frame)
    {
        Frames();
        // The key goes before its frame's text: a Backspace sharing a frame with "ab" would give
        // "<ab", and two in one frame a single "<".
        seen += (KeyWentDown(Key::Backspace) ? "<" : "") + TypedText();
    }
    EXPECT_EQ(seen, "ab<<c");
}

TEST_F(InputTest, WhatAwaitsASystemDialogIsDroppedButNothingStaysHeld)
{
    Post(MouseButton{true});
    Post(FingerChanged{70, {1, 1}, TouchPhase::Began});
    Frames();
    ASSERT_TRUE(MouseHeld());

    for (const HostEvent& event :
         std::vector<HostEvent>{KeyPressed{Key::Escape}, MouseButton{false}, KeyPressed{Key::Escape}, TextTyped{"q"},
                                WheelTurned{2}, MouseButton{true}, FingerChanged{70, {4, 4}, TouchPhase::Ended},
                                FingerChanged{71, {5, 5}, TouchPhase::Began},
                                FingerChanged{71, {5, 6}, TouchPhase::Ended}, MouseButton{false}, MouseMoved{{30, 40}}})
        Post(event);
    // Keys, text, wheel turns and new presses go, while the releases of what is already held and
    // the last position stay.
    DropWaitingPresses();

    int fingersDown = 0;
    for (int frame = 0; frame < 6; ++frame)
    {
        Frames();
        EXPECT_FALSE(KeyWentDown(Key::Escape) || MouseWentDown() || !TypedText().empty() || Wheel() != 0);
        // Summed over all six frames, so finger 70 may not count as down even in the one that ends
        // it.
        fingersDown += static_cast<int>(std::ranges::count_if(Touches(), &Touch::IsDown));
    }
    EXPECT_FALSE(MouseHeld());
    EXPECT_TRUE(Touches().empty());
    EXPECT_EQ(fingersDown, 0);
    EXPECT_EQ(MousePosition(), Vec2(30, 40));

    // Input goes on as before.
    Post(KeyPressed{Key::Escape});
    Frames();
    EXPECT_TRUE(KeyWentDown(Key::Escape));
}
