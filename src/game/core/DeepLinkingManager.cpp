/*
 * Fetches the link waiting in the proxy and turns a promocode link into a server command whose
 * reward is deposited and shown. Fetching is tried when the instance starts, on resume and at
 * intervals from Tick, and all three go through ProcessLastDeepLink, which holds back while
 * processing is locked or the player has no credentials. The link is then stripped step by step:
 * scheme, path, code.
 */
#include "game/core/DeepLinkingManager.h"

#include "engine/scene/Fields.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/Tools.h"
#include "game/gui/rewards/UIPurchaseCompleteWindowExContext.h"
#include "game/gui/windows/WindowsManager.h"

REGISTER_CLASS(DeepLinkingManager);

void DeepLinkingManager::Init()
{
    // Every fetch goes through this proxy, so Init has to come before the first of them.
    m_Proxy = std::make_unique<DeepLinkingProxyAndroid>();
}

void DeepLinkingManager::OnPause(bool paused)
{
    if (!paused)
        ProcessLastDeepLink();
}

void DeepLinkingManager::Tick(float deltaTime)
{
    if (Time::GameTime() - m_LastProcessTime > PROCESS_INTERVAL)
        ProcessLastDeepLink();
}

void DeepLinkingManager::ProcessLastDeepLink()
{
    // Stamped before the checks, so a locked or failed attempt also waits a full interval before
    // Tick tries again.
    m_LastProcessTime = Time::GameTime();
    // Without credentials the command would be discarded, and the link lost with it.
    if (!m_ProcessingLocked && PlayerProfileManager::HasCredentials())
        Guarded(*this, [this] { ProcessUrl(m_Proxy->GetDeepLink()); });
}

void DeepLinkingManager::ProcessUrl(std::string_view url)
{
    if (url.empty())
        return;
    Log::Info("DeepLinkingManager::ProcessLastDeepLink url={0}", url);
    for (const std::string_view scheme : DEEPLINK_SCHEMES)
        if (url.starts_with(scheme))
            return ProcessDeeplink(url.substr(scheme.size()));
}

void DeepLinkingManager::ProcessDeeplink(std::string_view deeplink)
{
    Log::Info("DeepLinkingManager::ProcessDeeplink deeplink={0}", deeplink);
    // The views point into a temporary string of ProcessLastDeepLink, so the code is copied before
    // it goes into a command that outlives it.
    if (deeplink.starts_with(PROMOCODE_PATH))
        ProcessPromocode(std::string(deeplink.substr(PROMOCODE_PATH.size())));
}

void DeepLinkingManager::ProcessPromocode(const std::string& promocode)
{
    Log::Info("DeepLinkingManager::ProcessPromocode promocode={0}", promocode);
    if (!promocode.empty())
        ServerCommandTransport::Instance()->EnqueueCommand(Make<RedeemPromocodeCommand>(promocode), this,
                                                           &DeepLinkingManager::OnRedeemed);
}

void DeepLinkingManager::OnRedeemed(const RedeemPromocodeCommand& command)
{
    if (command.Reward().IsEmpty())
        return;
    Tools::Deposit(command.Reward(), GameTransactionContextType::deepLink, 0, true);
    WindowsManager::Instance()->OpenUnaskedWindow("UIPurchaseCompleteWindowEx",
                                                  UIPurchaseCompleteWindowExContext{command.Reward()});
}
