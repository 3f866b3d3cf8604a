/*
 * Answers Java calls from a table that leads from class name to member name to a function. The
 * constructor fills the table through the Define methods, and Invoke finds the entry and runs it.
 * Where a call hands back an object, that object names the class whose entries answer the next
 * call. Several entries capture this object for the deep link, the gallery and the social network,
 * so it must stay where it was built.
 */
#include "host/platform/AndroidStandIn.h"

#include "base/Files.h"
#include "base/Log.h"
#include "base/Version.h"
#include "engine/platform/Platform.h"
#include "engine/platform/SystemQuestions.h"

namespace
{
constexpr std::string_view kAnyMember = "*";
constexpr std::string_view kPackage = "com.quillfarrow.dune717";

JavaValue Blank(const JavaCall& call)
{
    return call.blankResult;
}

JavaValue Itself(const JavaCall& call)
{
    return JavaObject(call.className);
}

/// 1.2.3 gives 10203.
int VersionCode()
{
    // Three parts are needed whatever the text holds: 1.4 becomes 1, 4, 0 and gives 10400, and a
    // fourth part is cut off. The second and third parts must stay below 100 to keep the codes in
    // order.
    std::vector<int> numbers = Version::Parse(Application::Device().appVersion).value_or(Version()).numbers;
    numbers.resize(3);
    return numbers[0] * 10000 + numbers[1] * 100 + numbers[2];
}

// Tries the game's window and the system's dialog in the order that the platform prefers, and
// posts "1" or "0" to the receiver and method in arguments 3 and 4.
void ShowAlert(const JavaCall& call)
{
    // Holds copies, since the game's window may answer after this call and its arguments are gone.
    const auto answer = [receiver = call.Text(3), method = call.Text(4)](bool confirmed) {
        Java::PostMessage(receiver, method, confirmed ? "1" : "0");
    };
    const auto inTheGame = [&] { return SystemQuestions::Present(call.Text(0), call.Text(1), call.Text(2), answer); };
    const bool gameFirst = Platform::Current().PrefersQuestionsInTheGame();
    if (gameFirst && inTheGame())
        return;
    // An empty optional means that no dialog gave an answer; false is the player's refusal and
    // ends the search.
    if (const std::optional<bool> said = Platform::Current().Ask(call.Text(0), call.Text(1), call.Text(2)))
        return answer(*said);
    // Where the system has no dialog, the game's window is the only way to the player.
    if (!gameFirst && inTheGame())
        return;
    Log::Warning("Nothing could put the question to the player: " + call.Text(0));
    // A question that nobody saw counts as refused, so the receiver still gets its message.
    answer(false);
}
} // namespace

std::string AndroidStandIn::AppClass(std::string_view name)
{
    return fmt::format("{}.{}", kPackage, name);
}

AndroidStandIn::Answer AndroidStandIn::Doing(std::function<void(const JavaCall&)> work)
{
    return [work = std::move(work)](const JavaCall& call) {
        work(call);
        return JavaValue();
    };
}

AndroidStandIn::AndroidStandIn()
{
    DefineSystem();
    DefineTools();
    DefineDevice();
    DefineOutsideServices();
    m_SocialNetwork.DefineOn(*this);
    DefineAnalytics();
    DefineHelpDesk();
    DefineNotifications();
    DefineVideos();
    DefineOfferWall();
    DefineSupportPlatform();
}

bool AndroidStandIn::HasClass(std::string_view name)
{
    return m_Classes.contains(name);
}

JavaValue AndroidStandIn::Invoke(const JavaCall& call)
{
    // The exact name comes first, so "*" serves only members without an entry of their own. In the
    // game service, isSignedIn gives false while a method not defined by name gets the blank
    // result.
    if (const auto members = m_Classes.find(call.className); members != m_Classes.end())
        for (const std::string& name : {call.member, std::string(kAnyMember)})
            if (const auto answer = members->second.find(name); answer != members->second.end())
                return answer->second(call);
    throw std::runtime_error(fmt::format("The Java class {} has no member {}", call.className, call.member));
}

void AndroidStandIn::Define(std::string_view className, std::string_view member, Answer answer)
{
    m_Classes[std::string(className)][std::string(member)] = std::move(answer);
}

void AndroidStandIn::Define(std::string_view className, std::string_view member, JavaValue result)
{
    // The value is fixed now and given again at each call. Something that may change later, such
    // as the app version, needs the overload with a function.
    Define(className, member, [result = std::move(result)](const JavaCall&) { return result; });
}

void AndroidStandIn::DefineSystem()
{
    const std::string activity = AppClass("game.BaseGameActivity");
    constexpr std::string_view kManager = "android.content.pm.PackageManager";
    constexpr std::string_view kInfo = "android.content.pm.PackageInfo";

    Define(Java::kPlayer, "currentActivity", JavaObject(activity));
    Define(activity, "Instance", Itself);
    Define(activity, "getPackageName", JavaString(kPackage));
    Define(activity, "getPackageManager", JavaObject(kManager));
    Define(activity, "getContentResolver", JavaObject("android.content.ContentResolver"));
    Define(kManager, "getPackageInfo", JavaObject(kInfo));
    Define(kInfo, "versionName", [](const JavaCall&) { return JavaString(Application::Device().appVersion); });
    Define(kInfo, "versionCode", [](const JavaCall&) { return VersionCode(); });

    // The game's own log already goes to standard error.
    Define("android.util.Log", "i", Blank);
    Define("android.os.SystemClock", "uptimeMillis", Blank);
    Define("android.view.KeyEvent", "<init>", Itself);
    Define("android.view.KeyEvent", kAnyMember, Blank);
}

void AndroidStandIn::DefineTools()
{
    for (const char* method : {"SetCommonPrefsValue", "GetInstallReferrer"})
        Define(Java::kTools, method, Blank);
    // The social network refuses calls until both this id and the key below have come.
    Define(Java::kTools, "SetUserId", Doing([this](const JavaCall& call) { m_SocialNetwork.SetUserId(call.Text(0)); }));
    Define(Java::kTools, "SetAuthKey",
           Doing([this](const JavaCall& call) { m_SocialNetwork.SetAuthKey(call.Text(0)); }));
    Define(Java::kTools, "getDeepLink", [this](const JavaCall&) { return JavaString(std::exchange(m_DeepLink, {})); });
    // Counts the bytes open to an ordinary user; a path that does not exist makes space() throw.
    Define(Java::kTools, "GetFreeSizeByPath", [](const JavaCall& call) {
        return static_cast<std::int64_t>(std::filesystem::space(call.Text(0)).available);
    });
    Define(Java::kTools, "SetClipboardText",
           Doing([](const JavaCall& call) { Platform::Current().SetClipboardText(call.Text(0)); }));
    // Answers with the copy's path, which the game tells the player.
    Define(Java::kTools, "copyToGallery",
           [this](const JavaCall& call) { return JavaString(CopyToGallery(call.Text(0)).string()); });
    Define(Java::kTools, "showAlert", Doing(ShowAlert));
    Define(Java::kTools, "Crash", Doing([](const JavaCall&) { std::abort(); }));
}

void AndroidStandIn::DefineDevice()
{
    const std::string info = AppClass("deviceinfo.DeviceInfo");
    const JavaString androidId = "0000000000000717";
    Define(info, "GetMAC", JavaString("02:00:00:00:00:00"));
    Define(info, "GetAdId", JavaString("00000000-0000-0000-0000-000000000000"));
    Define(info, "getIMEI", JavaString("000000000000000"));
    Define(info, "getAndroidID", androidId);
    Define("android.provider.Settings$Secure", "getString", androidId);

    const std::string notch = AppClass("AndroidNativeNotch.AndroidNativeNotch");
    for (const char* method :
         {"HasNotch", "IsNotchCorner", "GetNotchWidth", "GetNotchHeight", "GetPixelWidth", "GetPixelHeight"})
        Define(notch, method, Blank);
    Define(notch, "IsNativeSolutionSupported", true);
}

void AndroidStandIn::DefineOutsideServices()
{
    const std::string games = AppClass("googleServices.GooglePlayGamesManager");
    Define(games, "Instance", Itself);
    Define(games, kAnyMember, Blank);

    // The result goes out as a message before the call returns, and the call itself gives nothing.
    // Only the pointers are copied, so the texts must outlive the table, as literals do.
    const auto replying = [](const char* method, const char* text) {
        return Doing([=](const JavaCall&) { Java::PostMessage("GooglePlayServicesManager", method, text); });
    };
    Define(games, "signInUserInitiated", replying("OnGooglePlaySignInResult", "false"));
    // The desktop has no game service: its player stays signed out, and the service knows nobody.
    Define(games, "getPlayer", replying("GetPlayerCallback", ""));
    Define(games, "isSignedIn", false);
    Define(games, "getCurrentPlayer", JavaString(""));
}

std::filesystem::path AndroidStandIn::CopyToGallery(const std::filesystem::path& picture) const
{
    const Files::Path folder = m_GalleryFolder.empty() ? Application::DataFolder() / "screenshots" : m_GalleryFolder;
    std::filesystem::create_directories(folder);
    Files::Path target;
    // An empty target lets the first round run. With tarnwick-001.png and tarnwick-002.png taken,
    // the copy becomes tarnwick-003.png; the extension is part of the name, so tarnwick-001.jpg
    // does not block tarnwick-001.png.
    for (int number = 1; target.empty() || Files::Exists(target); ++number)
        target = folder / fmt::format("tarnwick-{:03}{}", number, picture.extension().string());
    // Without options copy_file throws if the target exists, so an older picture is not
    // overwritten.
    std::filesystem::copy_file(picture, target);
    Log::Info("The screenshot is saved as {0}", target.string());
    return target;
}
