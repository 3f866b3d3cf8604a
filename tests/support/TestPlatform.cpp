/*
 * Stands in for the device below the engine: Android, sound, network, dialogs and clock. Calls,
 * sounds and questions are recorded for the test to read, and the answers come from what the test
 * has set. LoopbackClient does run real transfers, but only to the machine itself, and Poll holds
 * the frame until they end, so that results do not hang on timing.
 */
#include "support/TestPlatform.h"

#include "base/Files.h"
#include "base/Json.h"
#include "base/Maths.h"
#include "engine/audio/AudioClip.h"
#include "engine/input/Input.h"

namespace
{
class RecordingVoice final : public AudioVoice
{
public:
    explicit RecordingVoice(RecordingAudio::Sound& sound) : m_Sound(sound) {}
    // Letting go of the voice is what stops a sound; its record stays in the list with stopped
    // set.
    ~RecordingVoice() override { m_Sound.stopped = true; }

    void SetVolume(float volume) override { m_Sound.volume = volume; }

private:
    // Refers to the entry in RecordingAudio's sounds, so that entry must neither move nor go while
    // the voice lives.
    RecordingAudio::Sound& m_Sound;
};
} // namespace

namespace
{
constexpr std::string_view kGameService = "com.quillfarrow.dune717.googleServices.GooglePlayGamesManager";
} // namespace

void ScriptedAndroid::SignInToGameService(std::string_view id, std::string_view name)
{
    // The player's record is handed over as JSON text, not as a Java object.
    Define(kGameService, "isSignedIn", true);
    Define(kGameService, "getCurrentPlayer",
           JavaString(Json::Write(Dictionary{{"id", std::string(id)}, {"name", std::string(name)}})));
}

bool ScriptedAndroid::HasClass(std::string_view name)
{
    // The class named in missingClass is reported absent even where its methods are defined.
    return name != missingClass && AndroidStandIn::HasClass(name);
}

JavaValue ScriptedAndroid::Invoke(const JavaCall& call)
{
    // Recorded before it is carried out, so a call that Throw makes fail still shows up in
    // CallsOf.
    calls.push_back(call);
    return AndroidStandIn::Invoke(call);
}

std::vector<std::vector<JavaValue>> ScriptedAndroid::CallsOf(std::string_view method) const
{
    std::vector<std::vector<JavaValue>> found;
    for (const JavaCall& call : calls)
        if (call.member == method)
            found.push_back(call.arguments);
    return found;
}

void ScriptedAndroid::Throw(std::string_view className, std::string_view member)
{
    Define(className, member,
           [](const JavaCall& call) -> JavaValue { throw std::runtime_error(call.member + " failed"); });
}

void ScriptedAndroid::PrepareVideos(bool prepared)
{
    // One flag answers both questions, so a video is never prepared without being allowed to show,
    // or the reverse.
    const std::string videos = AppClass("riduzVideoAds.RIDuzVideoAdsHelper");
    DefineStatic(videos, "isVideoPrepared", {}, [prepared](const JavaCall&) { return JavaValue(prepared); });
    DefineStatic(videos, "canShowVideo", {JavaType::String},
                 [prepared](const JavaCall&) { return JavaValue(prepared); });
}

std::unique_ptr<AudioVoice> RecordingAudio::Play(AudioClip& clip, float volume, bool loop)
{
    return std::make_unique<RecordingVoice>(sounds.emplace_back(Sound{clip.Name(), volume, loop}));
}

int RecordingAudio::TimesPlayed(std::string_view clip) const
{
    return static_cast<int>(std::ranges::count(sounds, clip, &Sound::clip));
}

// Builds a WAV file of 8-bit mono samples, one byte each. Half a second gives 4000 bytes of
// samples and a RIFF size of 4036, as 36 bytes of header follow that field. The value 0x80 is the
// middle of unsigned 8-bit sound, hence silence.
std::string RecordingAudio::Silence(float seconds)
{
    constexpr int kRate = 8000;
    // Two 16-bit header fields in one number, written low half first on a little-endian machine:
    // format 1, then one channel. The next constant likewise holds 1 byte per sample frame and 8
    // bits.
    constexpr int kMonoPcm = 0x00010001;
    constexpr int kOneBytePerSample = 0x00080001;
    const auto number = [](int value) { return std::string(reinterpret_cast<const char*>(&value), 4); };
    const int size = RoundToInt(seconds * kRate);
    return "RIFF" + number(36 + size) + "WAVEfmt " + number(16) + number(kMonoPcm) + number(kRate) + number(kRate) +
           number(kOneBytePerSample) + "data" + number(size) + std::string(size, '\x80');
}

void LoopbackClient::Start(std::shared_ptr<WebTransfer> transfer)
{
    if (CurlClient::IsLoopback(transfer->url))
    {
        // Noted before the pointer is moved on to curl. The list holds weak pointers, so it does
        // not keep a dropped transfer alive.
        m_Started.push_back(transfer);
        return curl.Start(std::move(transfer));
    }
    // Any other address fails within Start itself, so such a transfer is never awaited in Poll.
    transfer->error = "Tests have no network";
    transfer->done = true;
}

void LoopbackClient::Poll(double seconds)
{
    // A request that its sender dropped is still awaited until curl lets go of it, which is at once.
    const auto isAwaited = [this](const std::weak_ptr<WebTransfer>& started) {
        // A held address does not block the frame, which lets a test keep a request unanswered
        // while the game runs on.
        const std::shared_ptr<WebTransfer> transfer = started.lock();
        return transfer && !transfer->done && !isHeld(transfer->url);
    };
    // The frame's time passes once, however long the frame waits.
    for (curl.Poll(seconds); std::ranges::any_of(m_Started, isAwaited); curl.Poll(0))
        curl.Wait(std::chrono::milliseconds(5));
    // Held transfers stay in the list, so they are awaited as soon as isHeld lets them go.
    std::erase_if(m_Started, [](const std::weak_ptr<WebTransfer>& started) {
        const std::shared_ptr<WebTransfer> transfer = started.lock();
        return !transfer || transfer->done;
    });
}

TestPlatform::TestPlatform()
    : facts{.dataFolder = folder.Path(), .packageFolder = Files::PackageFolder(), .memoryMegabytes = 4096}
{}

std::optional<bool> TestPlatform::Ask(const std::string& question, const std::string& yes, const std::string& no)
{
    // Without a dialog there is no answer, and the question is not recorded either.
    if (dialogFails)
        return std::nullopt;
    questions.push_back(question);
    // As on the desktop, what the player did meanwhile was meant for the dialog.
    Input::DropWaitingPresses();
    return answersYes;
}

void TestPlatform::AdvanceClock(double seconds)
{
    // Rounds to the nearest tick; cutting would let the clock fall behind whenever a frame is not
    // a whole number of ticks.
    now += std::chrono::round<Ticks>(std::chrono::duration<double>(seconds));
}
