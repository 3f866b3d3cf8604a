#pragma once

#include <functional>
#include <string>

/// The questions that the system puts to the player, such as whether to quit, in the game's own look. The game offers
/// a way to put them; the host takes it where the platform prefers so, and otherwise, or when the game declines, asks
/// in a dialog of its own.
namespace SystemQuestions
{
using Answer = std::function<void(bool yes)>;
/// Shows the question and calls the answer once, later; or returns false and shows nothing.
using Presenter =
    std::function<bool(const std::string& question, const std::string& yes, const std::string& no, Answer answer)>;

void SetPresenter(Presenter presenter);
/// False when no presenter is set or it declines.
[[nodiscard]] bool Present(const std::string& question, const std::string& yes, const std::string& no, Answer answer);
} // namespace SystemQuestions
