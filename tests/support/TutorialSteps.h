#pragma once

#include "base/Object.h"
#include "base/Vectors.h"
#include "support/TestHost.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class TestServer;
class Tutorial;
class TutorialMessagePanel;
class UITutorialButton;

/// How a player follows a tutorial's steps, and what he must be able to see at each of them, for the play tests of
/// every lesson: the target on the screen and under its catcher, no arrow on another button or on words, and the
/// message clear of the target, the arrows and the window.
namespace TutorialSteps
{
/// A player waits this long for an arrow to stop before he follows it.
inline constexpr float kLongestSettling = 10;
/// An arrow that goes on moving, over a train, he follows for this long and then taps where it is.
inline constexpr float kFollowingMovingArrow = 6;

/// Null while none runs.
[[nodiscard]] Ref<Tutorial> Running();
/// The class of the running tutorial's phase, or "none".
[[nodiscard]] std::string PhaseName();
[[nodiscard]] const std::vector<Ref<UITutorialButton>>& Catchers();
/// The message card while one is shown, and where it covers the screen.
[[nodiscard]] std::optional<std::pair<Ref<TutorialMessagePanel>, Rect>> MessageCard();

/// The catcher lies over the target's point and, on a control, over the whole of it.
void CheckTheCatcherTakesTheTarget(const UITutorialButton& catcher, Vec2 target);
/// Neither the message nor an arrow covers the target, an arrow rests on its own control alone and hides no words,
/// and the message stays whole on the screen, clear of the window's words and buttons where the screen leaves it room
/// among them, and else clear of those of the card that holds the target.
void CheckNothingHidesTheTarget(const UITutorialButton& catcher);

/// Waits for the catcher to come to rest over its target, checks that the player sees the target and reaches the
/// catcher, and taps there, calling `beforeTap` with the step's phase just before. A step that moves on by itself
/// meanwhile is left untapped.
void TapWhereItPoints(TestHost& player, Ref<UITutorialButton> catcher,
                      const std::function<void(const std::string& phase)>& beforeTap = {});
/// Where the running tutorial's click catcher stands once it has come to rest over its target, after the player has
/// waited for it; the middle of the screen for one that covers the whole screen. None once the step has moved on.
[[nodiscard]] std::optional<Spot> CatcherAtRest(TestHost& player);
/// Both checks above for a catcher whose target is on the screen, and the message shows a text, not a key.
void CheckTheStep(const UITutorialButton& catcher);
/// The steps of a tutorial, by its statistics id, that the game has sent to the server so far, in order.
[[nodiscard]] std::vector<int> SentSteps(const TestServer& server, int statisticsId);
} // namespace TutorialSteps
