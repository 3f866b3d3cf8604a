/*
 * Holds the profile as one document in memory and moves it between the managers, the disk and the
 * server. Store only notes a request; LateUpdate turns it into a write once the wait is over and
 * also starts the regular uploads. Restore hands each section its part of the file, and while its
 * flag is set neither a write nor an upload goes out. The remaining methods move whole files, so
 * that a start can fall back on a backup or take up a replacement.
 */
#include "game/core/save/StorageController.h"

#include "base/Json.h"
#include "base/Log.h"
#include "engine/Frame.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "game/common/IStorable.h"
#include "game/core/GameManager.h"
#include "game/core/commands/ProfileCommands.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/core/save/JSONStorage.h"
#include "game/core/save/ServicesContainer.h"
#include "game/social/profiles/LocalPlayerProfile.h"
#include "game/social/profiles/RemotePlayerProfile.h"

namespace
{
constexpr const char* kLocationsKey = "locations";

std::filesystem::path InDataFolder(const char* name)
{
    return Application::DataFolder() / name;
}

// A side document that fails is copied aside and the error ends here, so damaged statistics do not
// stop the profile from loading.
void RestoreSideDocument(IStorable& owner, const std::filesystem::path& file)
{
    const bool read = Guarded(file.filename().string(), [&] {
        const auto document = JSONStorage::Restore(file);
        if (!document)
            throw std::runtime_error(file.filename().string() + " cannot be read");
        RefusedValues refused;
        owner.Restore(*document);
        refused.ThrowIfAny(file.filename().string());
    });
    if (!read)
        IOUtils::KeepUnreadableCopy(file);
}
} // namespace

StorageController::StorageController(int locationItemId)
    : m_LocationItemId(locationItemId), m_ProfileFilename(InDataFolder("gameData.json")),
      m_ProfileBackupFilename(InDataFolder("gameData.json.bak")),
      m_BadProfileFilename(InDataFolder("gameData.json.bad")),
      m_BadBackupFilename(InDataFolder("gameData.json.bak.bad")), m_StatisticsFilename(InDataFolder("statistics.json")),
      m_ReputationEventFilename(InDataFolder("reData.json"))
{}

std::filesystem::path StorageController::ProfileReplacementFilename()
{
    return InDataFolder("restoredGameData.json");
}

// Also lifts the block that a failed Restore leaves behind, and drops the mark that holds uploads,
// since that lies in the cleared document.
void StorageController::Reset()
{
    m_ProfileData.clear();
    m_StorableObjects = ManagerLists::SaveSections();
    m_RestoreInProgressFlag = false;
    m_AllowStoreProfileFlag = m_AllowSendProfileFlag = true;
    m_SendProfileRemainingTime = SEND_PROFILE_TIME_INTERVAL;
    m_PendingStoreFlagTimestamp.reset();
}

void StorageController::Clear()
{
    for (const auto& file : {m_ProfileFilename, m_StatisticsFilename, m_ReputationEventFilename})
        ServicesContainer::File().Delete(file);
    Reset();
}

void StorageController::Store()
{
    // Later requests do not move the time, so a steady stream of them cannot put off the write.
    // With requests at 10 and 14 seconds, the first update after 15 writes the changes of both.
    if (!m_PendingStoreFlagTimestamp)
        m_PendingStoreFlagTimestamp = Time::PreciseGameTime();
}

void StorageController::LateUpdate()
{
    if (m_PendingStoreFlagTimestamp &&
        static_cast<float>(Time::PreciseGameTime() - *m_PendingStoreFlagTimestamp) > PENDING_STORE_TIME_INTERVAL)
    {
        // Cleared before the write, so that a store that throws is not tried again in every frame.
        m_PendingStoreFlagTimestamp.reset();
        StoreImmediate();
    }
    m_SendProfileRemainingTime -= Time::DeltaTime();
    if (m_SendProfileRemainingTime <= 0)
    {
        // Starts again from the full interval without carrying over the overshoot, so one very
        // long frame causes one upload and not several.
        m_SendProfileRemainingTime = SEND_PROFILE_TIME_INTERVAL;
        SendProfileToServer(false);
    }
}

void StorageController::StoreImmediate()
{
    // During a restore some sections still lack their saved values, and writing them would
    // overwrite good data in the file.
    if (m_RestoreInProgressFlag)
        return;
    Preferences::Save();
    if (m_AllowStoreProfileFlag)
        StoreProfile();
    JSONStorage::Store(m_StatisticsFilename, RecordOf(*ManagerLists::StatisticsDocument()));
    JSONStorage::Store(m_ReputationEventFilename, RecordOf(*ManagerLists::ContestDocument()));
    Preferences::Save();
    // A direct call answers a waiting request too, so LateUpdate does not write the same state
    // again.
    m_PendingStoreFlagTimestamp.reset();
}

void StorageController::StoreProfile()
{
    // Every section is asked first, so that one that throws leaves the document as it was.
    Dictionary shared{{"client_version", GameManager::Instance()->ClientBundleVersion()}};
    Dictionary ofLocation;
    // On the main map there is no location key, so every section goes to the top level. On another
    // map with id 7, a section that is not shared ends up under "locations", "7" and its own key.
    for (const StorableObject& section : m_StorableObjects)
        (section.m_Shared || !LocationKey() ? shared : ofLocation).Append(section.m_Key, RecordOf(*section.m_Object));

    // Merged key by key, so entries that belong to no section, such as the other maps and the
    // upload mark, survive the store.
    for (auto& [key, section] : shared)
        m_ProfileData[key] = std::move(section);
    if (const auto key = LocationKey(); key && !m_LocationDataReset)
        Locations()[*key] = std::move(ofLocation);
    JSONStorage::Store(m_ProfileFilename, m_ProfileData);
}

void StorageController::Restore()
{
    // The flag stays set when anything below throws, so a further call returns without restoring
    // until Reset has cleared it.
    if (std::exchange(m_RestoreInProgressFlag, true))
        return;
    auto document = JSONStorage::Restore(m_ProfileFilename);
    if (!document)
        throw std::runtime_error("The profile cannot be read");
    m_ProfileData = std::move(*document);

    const Dictionary& ofLocation = LocationKey() ? GetData(Locations(), *LocationKey()) : m_ProfileData;
    // A value that a section cannot read would otherwise become its default for good, and the next backup would hold
    // the defaults too.
    RefusedValues refused;
    for (const StorableObject& section : m_StorableObjects)
    {
        section.m_Object->Restore(GetData(section.m_Shared ? m_ProfileData : ofLocation, section.m_Key));
        // Checked after each section, so the error names the one that failed and the later ones
        // are not restored.
        refused.ThrowIfAny("The section " + section.m_Key);
    }

    RestoreSideDocument(*ManagerLists::StatisticsDocument(), m_StatisticsFilename);
    RestoreSideDocument(*ManagerLists::ContestDocument(), m_ReputationEventFilename);
    m_RestoreInProgressFlag = false;
}

std::optional<std::string> StorageController::LocationKey() const
{
    if (m_LocationItemId == LocationIds::kMainMap)
        return std::nullopt;
    return std::to_string(m_LocationItemId);
}

// Puts an empty dictionary in place when the entry is missing or of another kind, so callers can
// write through the result straight into the profile.
Dictionary& StorageController::Locations()
{
    Value& locations = m_ProfileData[kLocationsKey];
    if (!locations.IfDictionary())
        locations = Dictionary();
    return locations.AsDictionary();
}

void StorageController::ResetLocationData(int locationItemId)
{
    // The main map has no entry of its own; its sections lie among the shared ones.
    if (locationItemId == LocationIds::kMainMap)
        return;
    Locations().Remove(std::to_string(locationItemId));
    // The switch to the map stores the profile first, and the loaded map's objects would write their run back.
    if (locationItemId == m_LocationItemId)
        m_LocationDataReset = true;
}

void StorageController::SendProfileToServer(bool ignoreServerTime, const std::string& profileJsonOverride)
{
    // An empty override stands for the stored profile, so there must be one. A given override goes
    // out even when nothing has been stored yet.
    if (!m_AllowSendProfileFlag || m_RestoreInProgressFlag || (profileJsonOverride.empty() && m_ProfileData.empty()))
        return;
    // Only the stored profile is held back; an override passes. The warning is given once per
    // controller, although the timer comes back here every minute.
    if (profileJsonOverride.empty() && UploadsHeld())
    {
        if (!std::exchange(m_ToldUploadsHeld, true))
            Log::Warning("The profile, begun afresh after damage, is not uploaded until the server has said that it "
                         "holds none of this player");
        return;
    }
    const std::string profile = profileJsonOverride.empty() ? Json::Write(m_ProfileData) : profileJsonOverride;
    // A public profile that cannot be made leaves the upload without one rather than stopping it.
    std::string publicProfile;
    Guarded(*this,
            [&] { publicProfile = Make<RemotePlayerProfile>(*Make<LocalPlayerProfile>())->GetCompressedProfile(); });
    const auto command =
        Make<SaveProfileCommand>(DeflateStringCompression::Compress(profile), publicProfile, !m_AllowStoreProfileFlag);
    // The level and experience must come from the given profile, not from the running game. The
    // saved level is one lower than the one the command takes, so a saved 4 is passed as 5. If
    // they cannot be read, the command is still sent.
    if (!profileJsonOverride.empty())
        Guarded(*this, [&] {
            const Value player = Json::Parse(profile)[STORAGE_PLAYER_PROFILE_MANAGER_KEY]["player_data"];
            command->OverrideStateLevelAndExp(Convert::ToInt(player["player_level"].AsInteger()) + 1,
                                              Convert::ToInt(player["expirience"].AsInteger()));
        });
    command->IgnoreServerTime = ignoreServerTime;
    ServerCommandTransport::Instance()->EnqueueCommand(command);
}

bool StorageController::DoesProfileExist() const
{
    return ServicesContainer::File().Exists(m_ProfileFilename);
}

bool StorageController::DoesProfileReplacementExist() const
{
    return ServicesContainer::File().Exists(ProfileReplacementFilename());
}

// Without a profile the earlier backup stays as it is.
void StorageController::CreateBackup()
{
    if (DoesProfileExist())
        ServicesContainer::File().Copy(m_ProfileFilename, m_ProfileBackupFilename, true);
}

void StorageController::CreateBadProfileCopy(bool fromBackup)
{
    Guarded(*this, [&] {
        ServicesContainer::File().Copy(m_ProfileFilename, fromBackup ? m_BadBackupFilename : m_BadProfileFilename,
                                       true);
    });
}

bool StorageController::SetDamagedProfileAside(bool fromBackup)
{
    IFile& files = ServicesContainer::File();
    if (!DoesProfileExist())
        return false;
    return Guarded(*this, [&] {
        const std::filesystem::path& kept = fromBackup ? m_BadBackupFilename : m_BadProfileFilename;
        // The profile is moved first, so the comparison below reads the kept copy. Sizes are
        // compared before contents to avoid reading two files that must differ.
        files.Replace(m_ProfileFilename, kept);
        // A backup that failed in its turn is no backup; one with other bytes has not been tried and stays.
        if (fromBackup && files.Exists(m_ProfileBackupFilename) &&
            files.Size(m_ProfileBackupFilename) == files.Size(kept) &&
            files.ReadAllBytes(m_ProfileBackupFilename) == files.ReadAllBytes(kept))
            files.Delete(m_ProfileBackupFilename);
    });
}

// Copies rather than moves, so the backup is still there if the restored profile fails as well.
// Without a backup the profile is deleted, and DoesProfileExist is false afterwards.
void StorageController::ReplaceProfileWithBackup()
{
    IFile& files = ServicesContainer::File();
    if (files.Exists(m_ProfileBackupFilename))
        files.Copy(m_ProfileBackupFilename, m_ProfileFilename, true);
    else
        files.Delete(m_ProfileFilename);
}

bool StorageController::ReplaceProfileWithReplacement()
{
    if (!DoesProfileReplacementExist())
        return false;
    // The move uses up the replacement, so it is applied only once.
    ServicesContainer::File().Replace(ProfileReplacementFilename(), m_ProfileFilename);
    return true;
}
