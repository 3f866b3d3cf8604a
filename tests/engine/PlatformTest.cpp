/*
 * Checks the engine's dealings with the system through the fixture's m_Platform, which stands in
 * for the folders, the sound output, the Java side and the opening of addresses. Tests write files
 * or set answers there, call the engine, run frames where a reply comes later, and then look at
 * what was recorded, read or logged. Preferences stay in memory once read, so a test calls
 * ResetStatics to have them read from the file again.
 */
#include "base/Files.h"
#include "base/Statics.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Fields.h"
#include "support/EngineTest.h"

namespace fs = std::filesystem;
using testing::ElementsAre;

class Mailbox final : public Component
{
public:
    // Makes Receive callable by name, which is how the alert's answer reaches it.
    static void Describe(Fields<Mailbox>& fields) { fields.Message("Receive", &Mailbox::Receive); }
    void Receive(const std::string& text) { letters.push_back(text); }

    std::vector<std::string> letters;
};
// Lets a template name this class in "type".
REGISTER_CLASS(Mailbox);

using PlatformTest = EngineTest;

TEST_F(PlatformTest, PreferencesKeepTheirTypesAndSurviveOnlyOnceSaved)
{
    Preferences::SetString("auth_key", "secret");
    Preferences::SetFloat("volume", 1);
    Preferences::Save();
    Preferences::SetInt("unsaved", 3);
    // Drops what is in memory, so the reads below come from the saved file.
    ResetStatics();

    EXPECT_EQ(Preferences::GetString("auth_key"), "secret");
    EXPECT_EQ(Preferences::GetFloat("volume"), 1);
    // Stored as a float, so reading it as an int gives the fallback 7 and not 1.
    EXPECT_EQ(Preferences::GetInt("volume", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    EXPECT_EQ(fs::status(m_Platform.folder / "preferences.json").permissions(), fs::perms(0600));
}

TEST_F(PlatformTest, DamagedPreferencesAreKeptAsideAndWhatStillReadsIsTakenBack)
{
    // Cut off while the intro's count was written, as by a full disk.
    const std::string damaged =
        R"({"user_id":"u-17","auth_key":"k-3f9a","PlayerSharingEnabled":1,"FirstTimeSeeIntro":1)";
    const fs::path path = m_Platform.folder / "preferences.json";
    Files::Write(path, damaged);

    // The first read finds the damage, keeps the file aside and takes back the leading members.
    EXPECT_EQ(Preferences::GetString("user_id"), "u-17");
    EXPECT_EQ(Preferences::GetString("auth_key"), "k-3f9a");
    EXPECT_EQ(Preferences::GetInt("PlayerSharingEnabled"), 1);
    // The text ends right after the 1, which might be the start of a longer number, so this one is
    // dropped.
    EXPECT_FALSE(Preferences::HasKey("FirstTimeSeeIntro"));
    EXPECT_EQ(Files::Read(m_Platform.folder / "preferences.json.bad"), damaged);
    EXPECT_EQ(fs::status(m_Platform.folder / "preferences.json.bad").permissions(), fs::perms(0600));
    // The log names the keys that were read back, but must not show their values.
    EXPECT_EQ(TimesLogged("are damaged and kept as preferences.json.bad; read back: user_id, auth_key, "
                          "PlayerSharingEnabled"),
              1);
    EXPECT_FALSE(Logged("k-3f9a"));

    // The file is mended at the next save, even with nothing changed.
    Preferences::Save();
    ResetStatics();
    EXPECT_EQ(Preferences::GetString("auth_key"), "k-3f9a");
    // Still one: the second read met a mended file.
    EXPECT_EQ(TimesLogged("are damaged"), 1);
}

TEST_F(PlatformTest, PreferencesOfWhichNothingReadsStartEmpty)
{
    Files::Write(m_Platform.folder / "preferences.json", "[1, 2");
    EXPECT_EQ(Preferences::GetInt("any", 5), 5);
    EXPECT_TRUE(Logged("read back: nothing"));
    EXPECT_EQ(Files::Read(m_Platform.folder / "preferences.json.bad"), "[1, 2");
}

TEST_F(PlatformTest, AValueOfTheWrongKindReadsAsTheFallbackAndIsLoggedOnce)
{
    // This file is well formed, so it does not count as damaged; its values just do not suit their
    // readers. 4294967297 is 2^32 + 1, which cut to 32 bits would be 1, the same as the fallback
    // below, so the log line is what tells the two apart.
    Files::Write(m_Platform.folder / "preferences.json",
                 R"({"FirstTimeSeeIntro":1.2e29,"STAT_NEXT_BATCH_ID":4294967297,"auth_key":7031,"volume":"loud",
                   "music_volume":1e39})");
    // The second round shows that repeated reads do not log again.
    for (int read = 0; read < 2; ++read)
    {
        EXPECT_EQ(Preferences::GetInt("FirstTimeSeeIntro"), 0);
        EXPECT_EQ(Preferences::GetInt("STAT_NEXT_BATCH_ID", 1), 1);
        EXPECT_EQ(Preferences::GetString("auth_key"), "");
        EXPECT_EQ(Preferences::GetFloat("volume", 0.5f), 0.5f);
        EXPECT_EQ(Preferences::GetFloat("music_volume", 0.5f), 0.5f);
    }
    EXPECT_EQ(TimesLogged("The preference \"FirstTimeSeeIntro\" does not hold a whole number; it reads as 0"), 1);
    EXPECT_EQ(TimesLogged("The preference \"STAT_NEXT_BATCH_ID\" does not hold a whole number; it reads as 1"), 1);
    EXPECT_EQ(TimesLogged("The preference \"auth_key\" does not hold a text; it reads as \"\""), 1);
    EXPECT_EQ(TimesLogged("\"volume\" does not hold a number"), 1);
    EXPECT_EQ(TimesLogged("\"music_volume\" does not hold a number"), 1);
    EXPECT_FALSE(Logged("7031"));
    EXPECT_FALSE(Logged("are damaged"));
}

TEST_F(PlatformTest, FileUrlsReachOnlyTheGamesFolders)
{
    const TemporaryFolder elsewhere;
    Files::Write(elsewhere / "private", "no");
    Files::Write(m_Platform.folder / "meta", "yes");
    const auto get = [](const fs::path& path) { return WebRequest::Get(WebRequest::FileUrl(path)); };

    EXPECT_EQ(get(m_Platform.folder / "meta").Response(), "yes");
    // The last path begins with the game's folder but climbs out through "..", so comparing the
    // start of the text would not be enough.
    for (const fs::path& path : {m_Platform.folder / "missing", elsewhere / "private",
                                 m_Platform.folder / ".." / elsewhere.Path().filename() / "private"})
        EXPECT_NE(get(path).Error(), "") << path;
}

TEST_F(PlatformTest, OnlyWebAddressesAreOpened)
{
    Application::OpenUrl("file:///bin/sh");
    Application::OpenUrl("https://example.org");
    EXPECT_THAT(m_Platform.openedUrls, ElementsAre("https://example.org"));
}

TEST_F(PlatformTest, JavaCallsKeepTheirTypesAndThrowWhenWrong)
{
    m_Platform.android.Define("com.quillfarrow.dune717.Recorder", "event", JavaValue());
    const JavaObject recorder = JavaObject::Class("com.quillfarrow.dune717.Recorder");
    recorder.CallStatic("event", "name", 1, true, 2.0f, JavaString());
    EXPECT_THAT(m_Platform.android.CallsOf("event").at(0),
                ElementsAre(JavaValue(JavaString("name")), JavaValue(1), JavaValue(true), JavaValue(2.0f),
                            JavaValue(JavaString())));

    const JavaObject tools = JavaObject::Class(Java::kTools);
    EXPECT_GT(tools.CallStatic<std::int64_t>("GetFreeSizeByPath", Application::DataFolder().string()), 0);
    // From here on: a wrong argument type, a wrong result type, a name in the wrong case, a call
    // on no object and an unknown class.
    EXPECT_ANY_THROW(tools.CallStatic("GetFreeSizeByPath", 5));
    EXPECT_ANY_THROW(tools.CallStatic<int>("getDeepLink"));
    EXPECT_ANY_THROW(tools.CallStatic("getdeeplink"));
    EXPECT_ANY_THROW(JavaObject().Call("toString"));
    EXPECT_ANY_THROW((void)JavaObject::Class("no.such.Class"));
}

TEST_F(PlatformTest, TheAndroidSideAnswersInALaterFrame)
{
    const auto mailbox = Place(R"({"name": "Box", "components": [{"type": "Mailbox"}]})")->GetComponent<Mailbox>();
    m_Platform.answersYes = true;
    // No object bears this name; the message is lost without disturbing the next one.
    Java::PostMessage("Nobody", "Receive", "lost");
    JavaObject::Class(Java::kTools).CallStatic("showAlert", "Quit?", "Yes", "No", "Box", "Receive");
    // The answer waits for a frame, so the caller's code goes on before Receive runs.
    EXPECT_TRUE(mailbox->letters.empty());
    Frames(2);
    EXPECT_THAT(mailbox->letters, ElementsAre("1"));
}

// Where neither the system nor the game can put the question, as while no window can open yet, the asker hears a no
// rather than waiting for ever.
TEST_F(PlatformTest, TheAndroidSideAnswersNoWhereNothingCanAsk)
{
    const auto mailbox = Place(R"({"name": "Box", "components": [{"type": "Mailbox"}]})")->GetComponent<Mailbox>();
    m_Platform.answersYes = true;
    // answersYes is set too, which shows that the failure decides the answer.
    m_Platform.dialogFails = true;
    JavaObject::Class(Java::kTools).CallStatic("showAlert", "Quit?", "Yes", "No", "Box", "Receive");
    Frames(2);
    EXPECT_THAT(mailbox->letters, ElementsAre("0"));
    EXPECT_THAT(m_Platform.questions, testing::IsEmpty());
}

TEST_F(PlatformTest, AnAudioSourceKeepsTimeAndFallsSilentWithItsObject)
{
    AddAsset("Sounds/bell.wav", RecordingAudio::Silence(2));
    const auto source =
        Place(R"({"components": [{"type": "AudioSource", "clip": "Sounds/bell"}]})")->GetComponent<AudioSource>();
    source->Play();
    RunFor(1.9f);
    EXPECT_TRUE(source->IsPlaying());
    // 1.9 + 0.2 seconds pass the clip's 2.
    RunFor(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetLoop(true);
    source->Play();
    source->SetVolume(0.25f);
    RunFor(2.5f);
    // 2.5 seconds of a looping 2 second clip leave the position at 0.5.
    EXPECT_NEAR(source->Position(), 0.5f, 0.05f);
    EXPECT_EQ(m_Platform.audio.sounds.back().volume, 0.25f);
    source->SetActive(false);
    EXPECT_TRUE(m_Platform.audio.sounds.back().stopped);
    // These are just the first four bytes of an Ogg file, with no sound behind them.
    EXPECT_ANY_THROW((void)Make<AudioClip>("OggS"));
}

TEST_F(PlatformTest, AClipThatCanReadItsFileAgainHoldsNoneOfItsBytes)
{
    const std::string file = RecordingAudio::Silence(2);
    const auto clip = Make<AudioClip>(file);
    EXPECT_EQ(clip->File(), file);
    int reads = 0;
    // Once this is set, the clip asks it for the bytes each time File is called, so two calls make
    // two reads. Setting it reads nothing, and neither does Length.
    clip->SetRereader([&] {
        ++reads;
        return file;
    });
    EXPECT_EQ(reads, 0);
    EXPECT_FLOAT_EQ(clip->Length(), 2);
    EXPECT_EQ(clip->File(), file);
    EXPECT_EQ(clip->File(), file);
    EXPECT_EQ(reads, 2);
}
