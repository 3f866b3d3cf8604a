#pragma once

#include "base/Format.h"
#include "base/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Java.h"

/// Runs a call into the platform only on that platform, and logs what it throws.
namespace SafeRunner
{
template <class Function, class Result>
Result Run(Function function, RuntimePlatform platform, Result defaultValue)
{
    if (Application::Device().platform == platform)
        Guarded("SafeRunner", [&] { defaultValue = function(); });
    return defaultValue;
}

/// Answers the function's result, or that type's zero value.
template <class Function>
auto Run(Function function, RuntimePlatform platform = RuntimePlatform::Android)
{
    using Result = decltype(function());
    if constexpr (!std::is_void_v<Result>)
        return Run(function, platform, Result{});
    else if (Application::Device().platform == platform)
        Guarded("SafeRunner", function);
}
} // namespace SafeRunner

/// Writes to the Android system log.
namespace NativeLogger
{
void Log(const std::string& message);

template <class... Args>
void LogFormat(std::string_view format, const Args&... arguments)
{
    Log(Format(format, arguments...));
}
} // namespace NativeLogger

namespace AndroidHelper
{
/// The singleton of a Java class; null when it cannot be had.
[[nodiscard]] JavaObject GetClassInstance(std::string_view className);
/// Stores a text where the Android side can read it.
void SetSharedPrefs(const std::string& key, const std::string& value);
} // namespace AndroidHelper

namespace ClipboardUtility
{
inline constexpr bool ClipboardAvailable = true;
void SetClipboardText(const std::string& value);
} // namespace ClipboardUtility

/// The handle of one Java class of the app, made by the first call that needs it and kept once made. Each call runs
/// through SafeRunner: a class that cannot be had is logged with the call, and the next call tries again.
class JavaSender
{
public:
    explicit JavaSender(std::string_view className) : m_ClassName(className) {}

    template <class... Args>
    void CallStatic(std::string_view method, const Args&... arguments)
    {
        SafeRunner::Run([&] {
            if (!m_Sender)
                m_Sender = JavaObject::Class(m_ClassName);
            m_Sender.CallStatic(method, arguments...);
        });
    }

private:
    std::string m_ClassName;
    JavaObject m_Sender;
};
