/*
 * Carries calls from the game to the Java side and messages back. Calls go through `InvokeJava` to
 * the platform's runtime and return at once with a checked result. Messages wait in a shared inbox
 * until a frame step hands them to scene objects by name.
 */
#include "engine/platform/Java.h"

#include "base/Log.h"
#include "base/Statics.h"
#include "engine/Frame.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Scenes.h"

namespace
{
struct Message
{
    std::string objectName;
    std::string method;
    std::string text;
};

using Inbox = std::vector<Message>;

void DeliverJavaMessages()
{
    // The inbox is emptied before the first delivery, so a message posted by a receiver goes into
    // a fresh list and waits for the next run instead of changing the list being walked.
    for (const Message& message : std::exchange(Static<Inbox>(), {}))
        if (const Ref<SceneObject> receiver = Scenes::FindObject(message.objectName))
            Guarded(message.method, [&] { receiver->SendMessage(message.method, message.text); });
}
REGISTER_FRAME_STEP(FramePhase::Services, DeliverJavaMessages);
} // namespace

JavaObject JavaObject::Class(std::string_view name)
{
    if (!Platform::Current().Java().HasClass(name))
        throw std::runtime_error(fmt::format("There is no Java class {}", name));
    return JavaObject(name);
}

JavaObject Java::CurrentActivity()
{
    return JavaObject::Class(kPlayer).GetStatic<JavaObject>("currentActivity");
}

void Java::PostMessage(std::string objectName, std::string method, std::string text)
{
    Static<Inbox>().push_back({std::move(objectName), std::move(method), std::move(text)});
}

JavaValue detail::InvokeJava(const JavaCall& call)
{
    if (call.className.empty())
        throw std::runtime_error(fmt::format("{} was asked of a null Java object", call.member));
    JavaValue result = Platform::Current().Java().Invoke(call);
    // A void caller passes `monostate` and accepts a result of any type. For others the type must
    // match exactly, as `CallJava` then unpacks it: an int where a float is expected throws here.
    const bool isWanted = !std::holds_alternative<std::monostate>(call.blankResult);
    if (isWanted && result.index() != call.blankResult.index())
        throw std::runtime_error(fmt::format("{}.{} gives a result of another type", call.className, call.member));
    return result;
}
