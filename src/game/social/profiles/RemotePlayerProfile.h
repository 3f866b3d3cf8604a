#pragma once

#include "base/Object.h"
#include "base/Value.h"
#include "game/social/profiles/IPlayerProfilePublic.h"

class GetMiniPlayerProfileCommand;

/// A stored public profile: a copy of another, as the profile upload compresses the player's own, or another player's
/// as the server gives it. The window that shows it and the command that fetches it share it, and the command's answer
/// finds nothing once the window has let it go.
///
/// Its record, which GetCompressedProfile() writes and RestoreProfileData() reads, is one JSON object in gzip:
/// "player_name", "facebook_id" (whatever network's), "player_level", "social_network_type", and the lists
/// "resource_productivity", "transport" and "cities". Every number is an integer, "is_builded" too.
class RemotePlayerProfile final : public Object, public IPlayerProfilePublic
{
public:
    /// A deep copy, ready at once.
    explicit RemotePlayerProfile(const IPlayerProfilePublic& otherPlayerProfile);
    /// A profile to be fetched: not ready, at level 0, with empty lists.
    RemotePlayerProfile(std::string playerName, std::string socialNetworkUserId, SocialNetworkType socialNetworkType);

    /// Asks the server for that player's profile; OnUpdateSuccess or OnUpdateFail tells how it went.
    void SyncWithMiniProfile(const std::string& playerUserId);
    /// The record, in gzip.
    [[nodiscard]] std::string GetCompressedProfile() const;
    /// Reads a record. A failure is logged; it leaves the lists as they were, but not the name, id, level and network,
    /// which are taken first.
    bool RestoreProfileData(const Dictionary& data);

    std::string PlayerName() const override { return m_PlayerName; }
    std::string SocialNetworkUserId() const override { return m_SocialNetworkUserId; }
    int PlayerLevel() const override { return m_PlayerLevel; }
    SocialNetworkType GetSocialNetworkType() const override { return m_SocialNetworkType; }
    bool ShowFacebookConnectButton() const override { return false; }
    bool ProfileIsReady() const override { return m_ProfileIsReady; }

    void SetPlayerName(std::string value) { m_PlayerName = std::move(value); }
    void SetSocialNetworkUserId(std::string value) { m_SocialNetworkUserId = std::move(value); }
    void SetPlayerLevel(int value) { m_PlayerLevel = value; }
    void SetSocialNetworkType(SocialNetworkType value) { m_SocialNetworkType = value; }
    void SetProfileIsReady(bool value) { m_ProfileIsReady = value; }

    const std::vector<Ptr<IResourceProductivity>>& GetResourceProductivities() const override
    {
        return m_ResourceProductivities;
    }
    const std::vector<PlayerProfileTransportInfo>& GetTransport() const override { return m_TransportInfos; }
    const std::vector<PlayerProfileCityInfo>& GetCities() const override { return m_CityInfos; }

private:
    void OnMiniProfileReceived(const GetMiniPlayerProfileCommand& command);
    /// Whether the fetched bytes held a record that could be read.
    [[nodiscard]] bool RestoreCompressedProfile(const std::string& compressedProfile);

    std::string m_PlayerName;
    std::string m_SocialNetworkUserId;
    int m_PlayerLevel = 0;
    SocialNetworkType m_SocialNetworkType = SocialNetworkType::None;
    bool m_ProfileIsReady = false;
    std::vector<Ptr<IResourceProductivity>> m_ResourceProductivities;
    std::vector<PlayerProfileCityInfo> m_CityInfos;
    std::vector<PlayerProfileTransportInfo> m_TransportInfos;
};
