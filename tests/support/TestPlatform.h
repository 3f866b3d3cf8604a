#pragma once

#include "engine/audio/AudioDevice.h"
#include "engine/platform/Platform.h"
#include "host/platform/AndroidStandIn.h"
#include "host/platform/CurlClient.h"
#include "support/TemporaryFolder.h"

#include <deque>

/// The desktop's stand-in for the Android side, with a record of the calls. Script it with Define(), and answer later
/// with Java::PostMessage().
class ScriptedAndroid final : public AndroidStandIn
{
public:
    /// The game service is signed out, as the stand-in leaves it, until this.
    void SignInToGameService(std::string_view id, std::string_view name);
    [[nodiscard]] bool HasClass(std::string_view name) override;
    JavaValue Invoke(const JavaCall& call) override;

    /// The arguments of each call of that method, oldest first.
    [[nodiscard]] std::vector<std::vector<JavaValue>> CallsOf(std::string_view method) const;
    void Throw(std::string_view className, std::string_view member);
    /// Whether the video service has a video ready, for every placement; at first it has none.
    void PrepareVideos(bool prepared);

    std::vector<JavaCall> calls;
    std::string missingClass;
};

/// Notes what would be heard.
class RecordingAudio final : public AudioDevice
{
public:
    struct Sound
    {
        std::string clip;
        float volume;
        bool loop;
        bool stopped = false;
    };

    [[nodiscard]] std::unique_ptr<AudioVoice> Play(AudioClip& clip, float volume, bool loop) override;
    void SetPaused(bool value) override { paused = value; }

    [[nodiscard]] int TimesPlayed(std::string_view clip) const;

    /// A WAV file of silence, for an AudioClip.
    [[nodiscard]] static std::string Silence(float seconds);

    /// Oldest first. Voices point into it, so never shorten it.
    std::deque<Sound> sounds;
    bool paused = false;
};

/// Real HTTP that stays on this machine and ends within the frame that polls it, so that a run repeats exactly.
class LoopbackClient final : public WebClient
{
public:
    void Start(std::shared_ptr<WebTransfer> transfer) override;
    void Poll(double seconds) override;

    CurlClient curl;
    /// Whether a server holds back the request to this address on purpose; Poll() does not wait for those.
    std::function<bool(const std::string& url)> isHeld = [](const std::string&) { return false; };

private:
    std::vector<std::weak_ptr<WebTransfer>> m_Started;
};

/// The platform of tests: a temporary data folder, a clock that stands still unless it is moved, and a record of all
/// that would reach the desktop. It lives through restarts of the game.
class TestPlatform final : public Platform
{
public:
    /// Noon on Wednesday, 15 May 2030.
    static constexpr DateTime kStart = std::chrono::sys_days(std::chrono::May / 15 / 2030) + std::chrono::hours(12);

    TestPlatform();

    [[nodiscard]] const DeviceFacts& Facts() const override { return facts; }
    [[nodiscard]] DateTime Now() const override { return now; }
    [[nodiscard]] NetworkReachability Reachability() const override { return reachability; }
    [[nodiscard]] WebClient& Web() override { return web; }
    [[nodiscard]] JavaRuntime& Java() override { return android; }
    [[nodiscard]] AudioDevice& Audio() override { return audio; }

    bool OpenUrl(const std::string& url) override
    {
        openedUrls.push_back(url);
        return opensUrls;
    }
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    void KeepScreenAwake(bool awake) override { screenKeptAwake = awake; }
    [[nodiscard]] std::optional<bool> Ask(const std::string& question, const std::string& yes,
                                          const std::string& no) override;
    [[nodiscard]] bool PrefersQuestionsInTheGame() const override { return questionsInTheGame; }
    [[nodiscard]] bool IsScreenKeyboardVisible() const override { return screenKeyboardVisible; }

    void AdvanceClock(double seconds);

    TemporaryFolder folder;
    DeviceFacts facts;
    DateTime now = kStart;
    NetworkReachability reachability = NetworkReachability::ViaLocalAreaNetwork;
    LoopbackClient web;
    ScriptedAndroid android;
    RecordingAudio audio;

    std::vector<std::string> openedUrls;
    /// Whether the system has a program that shows them.
    bool opensUrls = true;
    std::string clipboard;
    bool screenKeptAwake = false;
    /// Those put in the system's dialog.
    std::vector<std::string> questions;
    bool answersYes = false;
    /// As where the system has no dialog to show, such as under a bare display server.
    bool dialogFails = false;
    /// As on the desktop; off, so that a test may answer in the system's dialog.
    bool questionsInTheGame = false;
    /// As on a telephone while the player types.
    bool screenKeyboardVisible = false;
};
