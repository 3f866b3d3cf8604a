#pragma once

#include "engine/platform/Platform.h"
#include "host/platform/AndroidStandIn.h"
#include "host/platform/CurlClient.h"
#include "host/platform/DesktopNotifier.h"
#include "host/platform/SdlAudioDevice.h"

/// Forgets the keys, text, wheel turns and presses that came in while a dialog of the system held the game up, in the
/// window's queue and in the game's: they were meant for the dialog. Releases and moves still come, so nothing stays
/// held.
void DropPressesMadeDuringDialog();

/// The platform of the real game. main() owns it.
class DesktopPlatform final : public Platform
{
public:
    struct Settings
    {
        std::filesystem::path dataFolder;
        std::string serverPath;
        std::string appVersion;
        /// The link that the game was started with, if any.
        std::string deepLink;
    };

    explicit DesktopPlatform(const Settings& settings);

    [[nodiscard]] const DeviceFacts& Facts() const override { return m_Facts; }
    [[nodiscard]] DateTime Now() const override;
    [[nodiscard]] NetworkReachability Reachability() const override;
    [[nodiscard]] WebClient& Web() override { return m_Web; }
    [[nodiscard]] JavaRuntime& Java() override { return m_Android; }
    [[nodiscard]] AudioDevice& Audio() override { return m_Audio; }

    bool OpenUrl(const std::string& url) override;
    void SetClipboardText(const std::string& text) override;
    void KeepScreenAwake(bool awake) override;
    [[nodiscard]] std::optional<bool> Ask(const std::string& question, const std::string& yes,
                                          const std::string& no) override;
    /// The system's dialog is a plain box unlike the rest of the game.
    [[nodiscard]] bool PrefersQuestionsInTheGame() const override { return true; }
    /// The desktop is typed on with its own keyboard.
    [[nodiscard]] bool IsScreenKeyboardVisible() const override { return false; }

    /// Shows the game's local notifications while the game is minimised.
    [[nodiscard]] DesktopNotifier& Notifier() { return m_Notifier; }

    /// Makes Now() answer that moment, until it is called with none.
    void HoldClockAt(std::optional<DateTime> moment) { m_HeldClock = moment; }

private:
    std::optional<DateTime> m_HeldClock;
    DeviceFacts m_Facts;
    CurlClient m_Web;
    DesktopNotifier m_Notifier;
    AndroidStandIn m_Android;
    SdlAudioDevice m_Audio;
};
