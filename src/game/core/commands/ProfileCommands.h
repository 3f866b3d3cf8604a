#pragma once

#include "game/common/ServerRecords.h"
#include "game/core/commands/ServerCommand.h"

// Profiles travel as their plain JSON text, in gzip, in Base64.

/// Asks for a new identity. The only signed command that goes out without one.
class GetUserIdCommand : public ServerCommand
{
public:
    GetUserIdCommand() : ServerCommand("user.get_id") {}

    /// Each is empty when the answer lacks it.
    [[nodiscard]] const std::string& UserId() const { return m_UserId; }
    [[nodiscard]] const std::string& AuthKey() const { return m_AuthKey; }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    std::string m_UserId;
    std::string m_AuthKey;
};

/// Uploads the profile and, from the main map, the public profile.
class SaveProfileCommand final : public AcknowledgedCommand
{
public:
    SaveProfileCommand(std::string_view compressedProfile, std::string_view compressedMiniProfile,
                       bool saveDeviceInfoOnly);

    /// For a profile other than the running game's. A value of 0 or less changes nothing.
    void OverrideStateLevelAndExp(int level, int exp);
    [[nodiscard]] bool ProfileSaved() const { return IsAcknowledged(); }
};

/// Tells the server that this device is in sync.
class SyncProfileCommand final : public AcknowledgedCommand
{
public:
    SyncProfileCommand() : AcknowledgedCommand("user.save_sync_ts", Status::Converted) {}

    [[nodiscard]] bool Succeded() const { return IsAcknowledged(); }
};

/// Asks which profiles the player's other devices have saved.
class GetSharedProfileMetaCommand : public ServerCommand
{
public:
    GetSharedProfileMetaCommand() : ServerCommand("user.get_shared_meta") {}

    [[nodiscard]] const std::vector<PlayerProfileMetadata>& ProfileMetadatas() const { return m_ProfileMetadatas; }
    /// Whether the server gave a whole answer, so that no entries mean that it holds no such profile.
    [[nodiscard]] bool Answered() const { return m_Answered; }

protected:
    using ServerCommand::ServerCommand;

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    std::vector<PlayerProfileMetadata> m_ProfileMetadatas;
    bool m_Answered = false;
};

/// The same for a device that has no identity yet.
class GetSharedProfileMetaUnsignedCommand final : public GetSharedProfileMetaCommand
{
public:
    GetSharedProfileMetaUnsignedCommand();
};

/// Downloads the profile that another device has saved.
class LoadSharedProfileCommand : public ServerCommand
{
public:
    explicit LoadSharedProfileCommand(const std::string& userId)
        : ServerCommand("user.load_shared", {{"profile_user_id", userId}})
    {}

    /// A JSON object, or empty.
    [[nodiscard]] const std::string& ProfileJsonString() const { return m_ProfileJsonString; }

protected:
    using ServerCommand::ServerCommand;

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    std::string m_ProfileJsonString;
};

/// The same for a device that has no identity yet.
class LoadSharedProfileUnsignedCommand final : public LoadSharedProfileCommand
{
public:
    explicit LoadSharedProfileUnsignedCommand(const std::string& userId);
};

/// Fetches the profile that the server orders this device to take over, and writes it as the replacement.
class RestoreProfileCommand final : public ServerCommand
{
public:
    RestoreProfileCommand();

    [[nodiscard]] bool ProfileRestored() const { return m_ProfileRestored; }

private:
    void OnRequestSucceeded(const Dictionary& payload) override;

    std::string m_FileName;
    bool m_ProfileRestored = false;
};
