#pragma once

#include "base/Object.h"
#include "game/social/profiles/IPlayerProfilePublic.h"

/// The player's own public profile. Its lists are a snapshot of the running game taken when it is made; the name,
/// level and ids are read live from the player's profile. The HUD's portrait shows it, and every upload of the
/// profile sends a copy of it.
class LocalPlayerProfile final : public Object, public IPlayerProfilePublic
{
public:
    LocalPlayerProfile();

    std::string PlayerName() const override;
    std::string SocialNetworkUserId() const override;
    int PlayerLevel() const override;
    SocialNetworkType GetSocialNetworkType() const override;
    bool ShowFacebookConnectButton() const override;
    bool ProfileIsReady() const override { return true; }

    const std::vector<Ptr<IResourceProductivity>>& GetResourceProductivities() const override
    {
        return m_ResourceProductivities;
    }
    const std::vector<PlayerProfileTransportInfo>& GetTransport() const override { return m_Transports; }
    const std::vector<PlayerProfileCityInfo>& GetCities() const override { return m_Cities; }

private:
    void CollectTransports();
    void CollectCities();

    std::vector<Ptr<IResourceProductivity>> m_ResourceProductivities;
    std::vector<PlayerProfileTransportInfo> m_Transports;
    std::vector<PlayerProfileCityInfo> m_Cities;
};
