#pragma once

#include "base/Text.h"

#include <optional>
#include <string>

struct FacebookUserPictureData
{
    std::string Url;
    /// The network's own stand-in for a user without a photo.
    bool IsSilhouette = false;
};

struct FacebookUserPicture
{
    FacebookUserPictureData Data;
};

/// A user of the social network. TODO(social): devices.
struct FacebookUser
{
    /// The id comes from another player, so it must not be able to change the rest of the address.
    [[nodiscard]] static std::string GetPictureUrl(std::string_view facebookUserId)
    {
        return "https://graph.social.invalid/" + Text::PercentEncode(facebookUserId) + "/picture";
    }

    std::string Id;
    std::string Name;
    std::optional<FacebookUserPicture> Picture;
    /// Has the game.
    bool Installed = false;
};
