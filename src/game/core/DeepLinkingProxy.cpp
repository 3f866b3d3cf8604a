/*
 * Hands out waiting links one at a time, from the Java side or from a list in memory.
 */
#include "game/core/DeepLinkingProxy.h"

#include "base/Log.h"
#include "engine/platform/Java.h"

std::string DeepLinkingProxyAndroid::GetDeepLink()
{
    // Stays unset when the Java call fails, which the caller then sees as no link.
    JavaString link;
    Guarded("DeepLinkingProxyAndroid",
            [&] { link = JavaObject::Class(Java::kTools).CallStatic<JavaString>("getDeepLink"); });
    return link.value_or("");
}

std::string DeepLinkingProxyStub::GetDeepLink()
{
    if (m_DeepLinks.empty())
        return {};
    std::string link = std::move(m_DeepLinks.back());
    m_DeepLinks.pop_back();
    return link;
}
