#pragma once

#include "base/Value.h"
#include "game/core/Managers.h"

#include <filesystem>
#include <optional>

/// Keeps the profile: one document with a section per manager, written scrambled with two side documents, and
/// uploaded now and then. The scene root owns one for each start of the level.
class StorageController final : public Object
{
public:
    static constexpr float PENDING_STORE_TIME_INTERVAL = 5;
    static constexpr float SEND_PROFILE_TIME_INTERVAL = 60;
    static constexpr const char* STORAGE_PLAYER_PROFILE_MANAGER_KEY = "PlayerProfileManager";

    explicit StorageController(int locationItemId);

    void Init() { Reset(); }
    void Reset();
    /// Deletes the three documents. The backup, the bad copy and a replacement stay.
    void Clear();

    /// Asks for a store a few seconds after the first such request.
    void Store();
    void StoreImmediate();
    /// Throws when the profile is unreadable or a section fails; nothing is stored or uploaded after that.
    void Restore();
    void LateUpdate();
    /// Uploads the profile as last stored, or the given one.
    void SendProfileToServer(bool ignoreServerTime, const std::string& profileJsonOverride = {});
    /// Forgets the sections of a map other than the main map; the loaded map's are no longer written either, so that
    /// it begins afresh at its next load.
    void ResetLocationData(int locationItemId);

    [[nodiscard]] bool DoesProfileExist() const;
    [[nodiscard]] bool DoesProfileReplacementExist() const;
    void CreateBackup();
    /// Copies the profile aside for a report. The copy of a profile that came from the backup has a name of its own,
    /// so that the first damaged profile is kept beside it.
    void CreateBadProfileCopy(bool fromBackup = false);
    /// Moves a profile that nothing could restore aside as its bad copy, together with a backup of the same bytes, so
    /// that the next start begins afresh. False, with the files as they were, when there is no profile to move.
    [[nodiscard]] bool SetDamagedProfileAside(bool fromBackup);
    void ReplaceProfileWithBackup();
    /// Whether there was one to move into place.
    bool ReplaceProfileWithReplacement();
    /// Where a profile from the server waits for the next start.
    [[nodiscard]] static std::filesystem::path ProfileReplacementFilename();

    /// Off during a tutorial: the side documents are still written, the profile is not.
    [[nodiscard]] bool AllowStoreProfileFlag() const { return m_AllowStoreProfileFlag; }
    void SetAllowStoreProfileFlag(bool allow) { m_AllowStoreProfileFlag = allow; }
    [[nodiscard]] bool AllowSendProfileFlag() const { return m_AllowSendProfileFlag; }
    void SetAllowSendProfileFlag(bool allow) { m_AllowSendProfileFlag = allow; }

    /// A profile begun afresh because the player's own could not be read is not uploaded over the player's copy on
    /// the server until the server has said that it holds none, or the player has chosen the device's profile. The
    /// mark lies in the profile itself, so that it lasts until then and goes when a profile from the server replaces
    /// it.
    void HoldUploads() { m_ProfileData[KEY_UPLOADS_HELD] = true; }
    void ReleaseUploads() { m_ProfileData.Remove(KEY_UPLOADS_HELD); }
    [[nodiscard]] bool UploadsHeld() const { return m_ProfileData.Contains(KEY_UPLOADS_HELD); }

private:
    static constexpr const char* KEY_UPLOADS_HELD = "uploads_held";

    void StoreProfile();
    /// The entry of this map under "locations"; null on the main map, whose sections lie at the top level.
    [[nodiscard]] std::optional<std::string> LocationKey() const;
    Dictionary& Locations();

    int m_LocationItemId;
    /// The loaded map was begun anew: what it holds now is not written back.
    bool m_LocationDataReset = false;
    std::filesystem::path m_ProfileFilename;
    std::filesystem::path m_ProfileBackupFilename;
    std::filesystem::path m_BadProfileFilename;
    std::filesystem::path m_BadBackupFilename;
    std::filesystem::path m_StatisticsFilename;
    std::filesystem::path m_ReputationEventFilename;

    Dictionary m_ProfileData;
    std::vector<StorableObject> m_StorableObjects;
    bool m_AllowStoreProfileFlag = true;
    bool m_AllowSendProfileFlag = true;
    bool m_RestoreInProgressFlag = false;
    /// The game time of the first request that is still unwritten.
    std::optional<double> m_PendingStoreFlagTimestamp;
    float m_SendProfileRemainingTime = SEND_PROFILE_TIME_INTERVAL;
    bool m_ToldUploadsHeld = false;
};
