#pragma once

#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"
#include "game/core/DeepLinkingProxy.h"

#include <memory>

class RedeemPromocodeCommand;

/// Acts on the link that the game was opened with. The only kind is "tarnwick://promocode/CODE".
class DeepLinkingManager final : public Manager<DeepLinkingManager>, public ITickable
{
public:
    static constexpr float PROCESS_INTERVAL = 1;
    static constexpr std::string_view PROMOCODE_PATH = "//promocode/";
    static constexpr std::string_view DEEPLINK_SCHEMES[] = {
        "tarnwick:",       "tarnwicktest:", "tarnwickamazon:", "tarnwickgp:",
        "tarnwickjptest:", "tarnwickjp:",   "tarnwickgpjp:"};

    /// On during a tutorial: a link then waits on the Android side.
    [[nodiscard]] bool DeeplinkProcessingLocked() const { return m_ProcessingLocked; }
    void SetDeeplinkProcessingLocked(bool locked) { m_ProcessingLocked = locked; }

    void Init() override;
    void OnInstanceStart() override { ProcessLastDeepLink(); }
    void OnPause(bool paused) override;
    void Tick(float deltaTime) override;

private:
    void ProcessLastDeepLink();
    void ProcessUrl(std::string_view url);
    void ProcessDeeplink(std::string_view deeplink);
    void ProcessPromocode(const std::string& promocode);
    void OnRedeemed(const RedeemPromocodeCommand& command);

    std::unique_ptr<IDeepLinkingProxy> m_Proxy;
    float m_LastProcessTime = 0;
    bool m_ProcessingLocked = false;
};
