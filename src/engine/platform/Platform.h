#pragma once

#include "base/Dates.h"
#include "engine/platform/Application.h"

#include <optional>
#include <string_view>

class AudioDevice;
class JavaRuntime;
class WebClient;

/// What a host gives the engine besides graphics and input. The game reaches it through Application, WallClock,
/// WebRequest, JavaObject and AudioSource. Making one installs it until it is destroyed; it outlives ResetStatics().
class Platform
{
public:
    Platform(const Platform&) = delete;

    [[nodiscard]] static bool Exists();
    /// Throws when there is none.
    [[nodiscard]] static Platform& Current();

    [[nodiscard]] virtual const DeviceFacts& Facts() const = 0;
    [[nodiscard]] virtual DateTime Now() const = 0;
    [[nodiscard]] virtual NetworkReachability Reachability() const = 0;
    [[nodiscard]] virtual WebClient& Web() = 0;
    [[nodiscard]] virtual JavaRuntime& Java() = 0;
    [[nodiscard]] virtual AudioDevice& Audio() = 0;

    /// False when the system has nothing that could show it.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
    virtual void KeepScreenAwake(bool awake) = 0;
    /// Puts a question to the player in a dialog of the system, and waits for the answer; none when the system has no
    /// dialog to put it in.
    [[nodiscard]] virtual std::optional<bool> Ask(const std::string& question, const std::string& yes,
                                                  const std::string& no) = 0;
    /// Whether the system's keyboard on the screen stands over the lower part of the game.
    [[nodiscard]] virtual bool IsScreenKeyboardVisible() const = 0;
    /// Whether the system's questions are better put in the game's own look where the game can (`SystemQuestions`).
    [[nodiscard]] virtual bool PrefersQuestionsInTheGame() const { return false; }

protected:
    Platform();
    virtual ~Platform();
};
