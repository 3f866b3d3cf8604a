/*
 * Passes logging, preferences and clipboard requests on to Java. Each Java call goes through
 * SafeRunner, so on another platform it does nothing and a throw is logged.
 */
#include "game/content/AndroidBridges.h"

void NativeLogger::Log(const std::string& message)
{
    // Debug builds also write to the game's own log, which works off Android too.
    if (Application::Device().debugBuild)
        ::Log::Info(message);
    SafeRunner::Run([&] { JavaObject::Class("android.util.Log").CallStatic<int>("i", "TAG", message); });
}

JavaObject AndroidHelper::GetClassInstance(std::string_view className)
{
    return SafeRunner::Run([&] { return JavaObject::Class(className).CallStatic<JavaObject>("Instance"); });
}

void AndroidHelper::SetSharedPrefs(const std::string& key, const std::string& value)
{
    // Without an activity the value is dropped and not stored later.
    if (const JavaObject activity = GetClassInstance("com.quillfarrow.dune717.game.BaseGameActivity"))
        SafeRunner::Run(
            [&] { JavaObject::Class(Java::kTools).CallStatic("SetCommonPrefsValue", activity, key, value); });
}

void ClipboardUtility::SetClipboardText(const std::string& value)
{
    SafeRunner::Run([&] { JavaObject::Class(Java::kTools).CallStatic("SetClipboardText", value); });
}
