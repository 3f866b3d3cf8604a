// The outside services of the stand-in whose every method is known, with its parameters, so that a call that a
// device would refuse is refused here too.

#include "base/Files.h"
#include "base/Log.h"
#include "engine/assets/Assets.h"
#include "engine/platform/Application.h"
#include "host/platform/AndroidStandIn.h"
#include "host/platform/DesktopNotifier.h"

namespace
{
// Answers the game's calls to Java helper classes in place of a device, and throws on a call whose
// kind or arguments differ from the definition. The `Define...` members for the separate services
// build each class name and register its methods through `DefineStatic` and `DefineMethod`, which
// wrap the answer in `Typed` before passing it to `Define`. Most answers do nothing or return a
// fixed value. The exceptions are the help page, which is copied out of the assets and opened in a
// browser, and notifications, which go to `m_Notifier` when there is one.
constexpr std::string_view kFaqPage = "Help/FAQ";
/// The game's object that hears of a help page that no browser could show, and its message.
constexpr std::string_view kHelpPageReceiver = "GUIManager";
constexpr std::string_view kHelpPageNotShown = "HelpPageNotShown";

/// A shipped page is read as text, so that it can be written where a browser finds it.
Ptr<Asset> LoadPage(std::string bytes)
{
    return Make<TextAsset>(std::move(bytes));
}
REGISTER_ASSET_LOADER(".html", LoadPage);

// The names stand in the order of `JavaType`, whose values start at 1, as 0 is the index of a void
// `JavaValue`. So the type with value 2 reads `kNames[1]`, "int". A new type needs its name at the
// matching place, and 0 must never be passed, as it would read before the array.
std::string_view NameOf(JavaType type)
{
    constexpr std::string_view kNames[] = {"boolean", "int", "long", "float", "String", "String[]", "Object"};
    return kNames[static_cast<int>(type) - 1];
}

// Lists the types of the arguments, not their values, for the message of a refused call: a string
// and an int give "String, int", and no arguments give an empty text. Void is handled apart
// because `NameOf` has no entry for it.
std::string Describe(const std::vector<JavaValue>& arguments)
{
    std::string text;
    for (const JavaValue& argument : arguments)
        text += (text.empty() ? "" : ", ") +
                (argument.index() == 0 ? "void" : std::string(NameOf(static_cast<JavaType>(argument.index()))));
    return text;
}

// Wraps an answer in a check that runs on every call, before the answer does, so a refused call
// has no effect. An answer may therefore read its arguments by position and type without testing
// them again.
AndroidStandIn::Answer Typed(JavaCall::Kind kind, std::vector<JavaType> parameters, AndroidStandIn::Answer answer)
{
    return [kind, parameters = std::move(parameters), answer = std::move(answer)](const JavaCall& call) {
        const bool fits = call.kind == kind && call.arguments.size() == parameters.size() &&
                          std::ranges::equal(call.arguments, parameters, [](const JavaValue& argument, JavaType type) {
                              // A `JavaType` has the number of the `JavaValue` alternative that
                              // holds it, so comparing the two compares types. Nothing is
                              // converted: a boolean, index 1, does not pass for an int, index 2.
                              // The order of the enum and that of the variant must change
                              // together.
                              return argument.index() == static_cast<std::size_t>(type);
                          });
        if (!fits)
        {
            std::string wanted;
            for (const JavaType type : parameters)
                wanted += (wanted.empty() ? "" : ", ") + std::string(NameOf(type));
            // The "(static)" mark tells the kind that was defined, not the kind of the call. A
            // static method defined with one int and called with a string reads "... (static)
            // takes (int), not (String)".
            throw std::runtime_error(fmt::format("{}.{}{} takes ({}), not ({})", call.className, call.member,
                                                 kind == JavaCall::Kind::StaticMethod ? " (static)" : "", wanted,
                                                 Describe(call.arguments)));
        }
        return answer(call);
    };
}

// For methods without a result: the empty value is the void one, at index 0.
JavaValue Nothing(const JavaCall&)
{
    return {};
}

/// Puts the shipped page where the browser can read it, and opens it there. Where the system has no browser, the game
/// hears where the page lies, so that it can tell the player.
void ShowFaqPage()
{
    const Ptr<TextAsset> page = Assets::Load<TextAsset>(kFaqPage);
    if (!page)
        return Log::Error("The help page is missing from the package");
    const Files::Path path = Application::DataFolder() / "help" / "faq.html";
    std::filesystem::create_directories(path.parent_path());
    Files::Write(path, page->Text());
    if (!Application::OpenUrl("file://" + path.string()))
        Java::PostMessage(std::string(kHelpPageReceiver), std::string(kHelpPageNotShown), path.string());
}
} // namespace

void AndroidStandIn::DefineStatic(std::string_view className, std::string_view method, std::vector<JavaType> parameters,
                                  Answer answer)
{
    // `Define` gets just the class and method names as its key; the kind and the parameters live
    // on inside the wrapped answer.
    Define(className, method, Typed(JavaCall::Kind::StaticMethod, std::move(parameters), std::move(answer)));
}

void AndroidStandIn::DefineMethod(std::string_view className, std::string_view method, std::vector<JavaType> parameters,
                                  Answer answer)
{
    Define(className, method, Typed(JavaCall::Kind::Method, std::move(parameters), std::move(answer)));
}

void AndroidStandIn::DefineAnalytics()
{
    using enum JavaType;
    const std::string attribution = AppClass("appsflyer.AppsFlyerHelper");
    for (const char* method : {"onTutorial", "onTutorialStart", "gameIsStarted", "dbProfileCreated"})
        DefineStatic(attribution, method, {}, Nothing);
    for (const char* method : {"onTutorialStep", "startIntro", "SetUserID"})
        DefineStatic(attribution, method, {String}, Nothing);
    for (const char* method : {"onAssetBundlesDownloadingStart", "onAssetBundlesDownloadingCompleted"})
        DefineStatic(attribution, method, {String, Int, Int, String, String}, Nothing);
    for (const char* method : {"startGameLoading", "finishGameLoading", "gameIsFree"})
        DefineStatic(attribution, method, {Int}, Nothing);
    DefineStatic(attribution, "gameLoadingStep", {Int, String}, Nothing);
    DefineStatic(attribution, "noResource", {String, Int, Boolean}, Nothing);

    const std::string install = AppClass("mat.MATHelper");
    DefineStatic(install, "onTuturialCompleted", {}, Nothing);
    // This shares its name with a method of the class above but takes no parameters; the class
    // name keeps the two apart.
    DefineStatic(install, "onAssetBundlesDownloadingCompleted", {}, Nothing);
    DefineStatic(install, "onLevelUp", {Int}, Nothing);

    const std::string web = AppClass("googleServices.GoogleAnalyticsHelper");
    // The object bears the name of the class that was called, the same one that `logEvent` and
    // `logScreen` are defined under.
    DefineStatic(web, "Instance", {}, [](const JavaCall& call) { return JavaObject(call.className); });
    DefineMethod(web, "logEvent", {String, String, String}, Nothing);
    DefineMethod(web, "logScreen", {String}, Nothing);

    const std::string analytics = AppClass("d2d.Dev2DevHelper");
    // `setEnabled` takes an int here, so a call that passes a boolean is refused.
    for (const char* method : {"setEnabled", "onLevelUp", "onTutorialCompleted"})
        DefineStatic(analytics, method, {Int}, Nothing);
    DefineStatic(analytics, "onIngamePurchase", {String, String, Int, Float, String}, Nothing);
    DefineStatic(analytics, "onCustomEvent", {String, String}, Nothing);
}

void AndroidStandIn::DefineHelpDesk()
{
    using enum JavaType;
    const std::string desk = AppClass("helpshift.HelpshiftHelper");
    DefineStatic(desk, "leaveBreadcrumb", {String}, Nothing);
    DefineStatic(desk, "setMetaDataCallback", {String, String, Int, StringArray}, Nothing);
    DefineStatic(desk, "showFAQs", {}, Doing([](const JavaCall&) { ShowFaqPage(); }));
}

void AndroidStandIn::DefineNotifications()
{
    using enum JavaType;
    const std::string helper = AppClass("notifications.NotificationHelper");
    DefineStatic(helper, "scheduleLocalNotification", {String, String, Float, Float},
                 Doing([this](const JavaCall& call) {
                     if (m_Notifier)
                         m_Notifier->Schedule(call.Text(0), call.Text(1), std::get<float>(call.arguments[2]),
                                              std::get<float>(call.arguments[3]));
                 }));
    DefineStatic(helper, "clearNotifications", {}, Doing([this](const JavaCall&) {
                     if (m_Notifier)
                         m_Notifier->Clear();
                 }));
}

void AndroidStandIn::DefineVideos()
{
    using enum JavaType;
    const std::string videos = AppClass("riduzVideoAds.RIDuzVideoAdsHelper");
    DefineStatic(videos, "Instance", {}, [](const JavaCall& call) { return JavaObject(call.className); });
    DefineMethod(videos, "prepareVideo", {}, Nothing);
    DefineMethod(videos, "shownSlot", {String}, Nothing);
    DefineMethod(videos, "showVideo", {String, StringArray}, Nothing);
    // Videos are reported as neither prepared nor showable, while `showVideo` is still defined, so
    // that calling it regardless is accepted and does nothing.
    DefineStatic(videos, "isVideoPrepared", {}, [](const JavaCall&) { return JavaValue(false); });
    DefineStatic(videos, "canShowVideo", {String}, [](const JavaCall&) { return JavaValue(false); });
    DefineStatic(videos, "registerPlacement", {String}, Nothing);
    for (const char* method : {"placementsRegistered", "onCheat"})
        DefineStatic(videos, method, {}, Nothing);
    DefineStatic(videos, "SetUserLevel", {Int}, Nothing);
}

void AndroidStandIn::DefineOfferWall()
{
    const std::string wall = AppClass("fyber.FyberOstrelExternal");
    DefineStatic(wall, "requestOffers", {}, Nothing);
    // Both answer with a boolean false rather than with `Nothing`, whose void value holds no
    // boolean for a caller to read.
    for (const char* method : {"canStartOffers", "startOffers"})
        DefineStatic(wall, method, {}, [](const JavaCall&) { return JavaValue(false); });
}

void AndroidStandIn::DefineSupportPlatform()
{
    using enum JavaType;
    const std::string platform = AppClass("plimsy.PlimsyManager");
    DefineStatic(platform, "Instance", {}, [](const JavaCall& call) { return JavaObject(call.className); });
    for (const char* method : {"start", "showPlimsy", "showSupport", "hidePlimsy"})
        DefineMethod(platform, method, {}, Nothing);
    DefineMethod(platform, "setSupportID", {String}, Nothing);
    DefineMethod(platform, "setPlayerLevel", {Int}, Nothing);
    DefineMethod(platform, "enableNotifications", {Boolean}, Nothing);
    DefineMethod(platform, "notifyRewardResult", {String, String}, Nothing);
    // An object and a string are returned, each default-made, so that the result still has the
    // type asked for instead of being void.
    DefineMethod(platform, "getPlimsyView", {}, [](const JavaCall&) { return JavaValue(JavaObject()); });
    DefineMethod(platform, "getPushToken", {}, [](const JavaCall&) { return JavaValue(JavaString()); });
    // This class belongs to Android itself, so its full name is given without `AppClass`. The
    // answer false is what a view returns for a key event that it did not handle.
    DefineMethod("android.view.View", "dispatchKeyEvent", {Object}, [](const JavaCall&) { return JavaValue(false); });
}
