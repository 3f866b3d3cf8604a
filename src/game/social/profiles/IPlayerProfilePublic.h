#pragma once

#include "base/Event.h"
#include "game/social/profiles/PlayerProfileCityInfo.h"
#include "game/world/productivity/ResourceProductivity.h"

#include <string>
#include <vector>

/// Whose id a public profile holds; stored by number.
enum class SocialNetworkType
{
    None = 0,
    Facebook = 1,
    GameCenter = 2,
    GooglePlay = 3,
    Circle = 4
};

/// The engines of one item at one level of modification, as a player's public profile shows them.
struct PlayerProfileTransportInfo
{
    [[nodiscard]] std::string ToString() const;

    int TransportItemId = 0;
    int Amount = 0;
    /// Of modification.
    int Level = 0;
};

/// What other players may see of a player: his name, level and network, and what he produces, runs and has built.
/// The player profile window shows it, whether it is the player's own or one fetched from the server.
class IPlayerProfilePublic
{
public:
    virtual ~IPlayerProfilePublic() = default;

    /// A fetched profile has arrived and been read, or it could not be had. The profile never removes a subscriber.
    Event<> OnUpdateSuccess, OnUpdateFail;

    [[nodiscard]] virtual std::string PlayerName() const = 0;
    /// In the network that GetSocialNetworkType() names; may be empty.
    [[nodiscard]] virtual std::string SocialNetworkUserId() const = 0;
    /// From 1; 0 while a fetched profile is not ready.
    [[nodiscard]] virtual int PlayerLevel() const = 0;
    [[nodiscard]] virtual SocialNetworkType GetSocialNetworkType() const = 0;
    /// Whether to offer the player to connect to the social network.
    [[nodiscard]] virtual bool ShowFacebookConnectButton() const = 0;
    /// Whether the lists and values may be shown.
    [[nodiscard]] virtual bool ProfileIsReady() const = 0;

    // The profile's own lists, which callers only read.
    [[nodiscard]] virtual const std::vector<Ptr<IResourceProductivity>>& GetResourceProductivities() const = 0;
    [[nodiscard]] virtual const std::vector<PlayerProfileTransportInfo>& GetTransport() const = 0;
    [[nodiscard]] virtual const std::vector<PlayerProfileCityInfo>& GetCities() const = 0;
};
