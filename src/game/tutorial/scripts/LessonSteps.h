#pragma once

#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/tutorial/engine/Tutorial.h"
#include "game/tutorial/phases/HudClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WindowPhases.h"

#include <string>
#include <string_view>
#include <vector>

/// The steps that the short lessons are made of. Each is made only when its lesson asks for it, so a text is looked up
/// as its step comes.
namespace LessonSteps
{
/// Lets only these windows open until the lesson ends; none for an empty list.
[[nodiscard]] inline Ptr<TutorialPhase> AllowWindows(std::vector<std::string> windowNames)
{
    return Make<PhaseEnableWindowFilter>(std::move(windowNames));
}

[[nodiscard]] inline Ptr<TutorialPhase> Wait(float seconds)
{
    return Make<PhaseWaitForSeconds>(seconds);
}

/// A message that stays until the next one, or until the lesson hides it or ends.
[[nodiscard]] inline Ptr<TutorialPhase> Say(int characterId, std::string_view key, TutorialMessageAnchor anchor)
{
    return Make<PhaseShowMessage>(characterId, LocMan::GetStr(key), anchor);
}

/// The adviser's message at the bottom left, as most short lessons have it.
[[nodiscard]] inline Ptr<TutorialPhase> AdviserSays(std::string_view key)
{
    return Say(CharacterIds::kAdviser, key, TutorialMessageAnchor::BottomLeft);
}

[[nodiscard]] inline Ptr<TutorialPhase> Hide()
{
    return Make<PhaseHideMessage>();
}

/// A tap anywhere, or the time running out, goes on.
[[nodiscard]] inline Ptr<TutorialPhase> TapAnywhere(float autoskipDelay)
{
    return Make<PhaseWaitForClick>(autoskipDelay);
}

/// The HUD's depot button, whose tap opens the depot.
[[nodiscard]] inline Ptr<TutorialPhase> DepotButton()
{
    return Make<PhaseClickHudButton>(PhaseClickHudButton::ButtonType::Depot, PhaseClick::DEFAULT_BUTTON_SIZE,
                                     PhaseClick::DEFAULT_FOCUS_SIZE, false);
}

/// Waits until the window is on top; fails when it has not come within five seconds.
template <class Window>
[[nodiscard]] Ptr<TutorialPhase> WaitFor()
{
    return Make<PhaseWaitForWindow<Window>>();
}

/// The way into the depot of the lessons on an engine: only these windows let open, the adviser's first words, the
/// depot's button pressed and the depot up.
[[nodiscard]] PhaseSource IntoTheDepot(std::vector<std::string> windowNames, std::string firstWords);

/// The end of the lessons on wear: the engine window up on its repair section, which the adviser explains, and then
/// points at.
[[nodiscard]] PhaseSource TheRepairSection();
} // namespace LessonSteps
