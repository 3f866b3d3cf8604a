#pragma once

#include <string>
#include <vector>

/// Where links come from.
class IDeepLinkingProxy
{
public:
    virtual ~IDeepLinkingProxy() = default;

    /// Gives each link once; empty when none waits.
    [[nodiscard]] virtual std::string GetDeepLink() = 0;
};

class DeepLinkingProxyAndroid final : public IDeepLinkingProxy
{
public:
    [[nodiscard]] std::string GetDeepLink() override;
};

/// For a build without the Android side. It hands out its links from the last to the first.
class DeepLinkingProxyStub final : public IDeepLinkingProxy
{
public:
    [[nodiscard]] std::string GetDeepLink() override;

    std::vector<std::string> m_DeepLinks;
};
