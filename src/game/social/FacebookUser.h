#pragma once

#include "game/social/JsonRecords.h"

#include <optional>
#include <string>
#include <vector>

// A user of the social network as its answers give him. Records of the network are plain data, filled once by their
// parser (JsonRecords.h) and changed by nobody afterwards.

struct FacebookUserPictureData
{
    static constexpr std::string_view kRecordName = "FacebookUserPictureData";
    static void Describe(JsonFields<FacebookUserPictureData>& fields);

    std::string Url;
    /// The network's own stand-in for a user without a photo.
    bool IsSilhouette = false;
};

struct FacebookUserPicture
{
    static constexpr std::string_view kRecordName = "FacebookUserPicture";
    static void Describe(JsonFields<FacebookUserPicture>& fields);

    FacebookUserPictureData Data;
};

struct FacebookUserDevice
{
    static constexpr std::string_view kRecordName = "FacebookUserDevice";
    static void Describe(JsonFields<FacebookUserDevice>& fields);

    /// The device's system, such as "iOS".
    std::string Os;
};

struct FacebookUser
{
    static constexpr std::string_view kRecordName = "FacebookUser";
    static void Describe(JsonFields<FacebookUser>& fields);

    /// The network's public picture of a user, which the game server serves; no address without a server. The id
    /// comes from another player, so it is one segment of the path whatever it holds; "." and ".." give no address.
    [[nodiscard]] static std::string GetPictureUrl(std::string_view facebookUserId);

    /// By name, in the order of names; any user comes after none.
    [[nodiscard]] int CompareTo(const FacebookUser* other) const;

    std::string Id;
    std::string Name;
    std::optional<FacebookUserPicture> Picture;
    std::vector<FacebookUserDevice> Devices;
    /// Has the game.
    bool Installed = false;
};

using FacebookUserPictureDataParser = JsonRecordParser<FacebookUserPictureData>;
using FacebookUserPictureParser = JsonRecordParser<FacebookUserPicture>;
using FacebookUserDeviceParser = JsonRecordParser<FacebookUserDevice>;
using FacebookUserParser = JsonRecordParser<FacebookUser>;
