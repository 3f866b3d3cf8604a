/*
 * Carries the player's identity and profiles between the device and the server. An upload wraps
 * bytes that the caller has already compressed in Base64; a download goes through UnpackProfile,
 * which reverses both steps and throws unless the text is a JSON object. The unsigned variants
 * keep the answer handling of their base class and change the request's name, parameters and
 * signing.
 */
#include "game/core/commands/ProfileCommands.h"

#include "base/Base64.h"
#include "base/Convert.h"
#include "base/Json.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/JSONStorage.h"
#include "game/core/save/ServicesContainer.h"
#include "game/core/save/StorageController.h"

namespace
{
/// The next start deletes the good profile for this one, so it must at least be a JSON object.
std::string UnpackProfile(const Value& data)
{
    std::string text = DeflateStringCompression::Decompress(Base64::Decode(Convert::ToString(data)));
    if (!Json::Parse(text).IfDictionary())
        throw std::runtime_error("The downloaded profile is not a JSON object");
    return text;
}
} // namespace

void GetUserIdCommand::OnRequestSucceeded(const Dictionary& payload)
{
    m_UserId = GetString(payload, "user_id");
    m_AuthKey = GetString(payload, "auth_key");
}

SaveProfileCommand::SaveProfileCommand(std::string_view compressedProfile, std::string_view compressedMiniProfile,
                                       bool saveDeviceInfoOnly)
    : AcknowledgedCommand(
          "user.save", Status::Integer,
          {{"data", Base64::Encode(compressedProfile)}, {"save_device_info_only", int{saveDeviceInfoOnly}}})
{
    // Away from the main map compressedMiniProfile is ignored and the parameter is absent, not
    // empty.
    if (GameManager::IsOnMainMap())
        m_Parameters["public_profile"] = Base64::Encode(compressedMiniProfile);
}

void SaveProfileCommand::OverrideStateLevelAndExp(int level, int exp)
{
    // The reference edits the parameters in place, so this has to run before the command is sent.
    // With level 12 and exp 0, the level is replaced and the exp stays.
    Dictionary& state = m_Parameters[STATE_INFO_PARAM_KEY].AsDictionary();
    if (level > 0)
        state[STATE_INFO_LEVEL_KEY] = level;
    if (exp > 0)
        state[STATE_INFO_EXP_KEY] = exp;
}

void GetSharedProfileMetaCommand::OnRequestSucceeded(const Dictionary& payload)
{
    RequireSuccess(payload, "Invalid state");
    std::vector<PlayerProfileMetadata> entries;
    for (const Value& element : Required(payload, "meta_list").AsList())
    {
        const Dictionary& entry = element.AsDictionary();
        entries.push_back({Convert::ToString(Required(entry, "user_id")), RequiredInt(entry, "exp"),
                           RequiredInt(entry, "money_game"), RequiredInt(entry, "money_real"),
                           Convert::ToLong(Required(entry, "last_activity"))});
    }
    m_ProfileMetadatas = std::move(entries);
    // Set after the list is stored, so an empty meta_list still counts as an answer while a
    // malformed entry does not.
    m_Answered = true;
}

GetSharedProfileMetaUnsignedCommand::GetSharedProfileMetaUnsignedCommand()
    : GetSharedProfileMetaCommand("user.get_shared_meta_unsigned",
                                  {{"shared_user_id", PlayerProfileManager::SharedUserId()},
                                   {"app_version", GameManager::Instance()->ClientBundleVersion()}},
                                  Signing::Unsigned)
{}

void LoadSharedProfileCommand::OnRequestSucceeded(const Dictionary& payload)
{
    RequireSuccess(payload, "Invlid state");
    m_ProfileJsonString = UnpackProfile(Required(payload, "data"));
}

LoadSharedProfileUnsignedCommand::LoadSharedProfileUnsignedCommand(const std::string& userId)
    : LoadSharedProfileCommand(
          "user.load_shared_unsigned",
          {{"profile_user_id", userId}, {"app_version", GameManager::Instance()->ClientBundleVersion()}},
          Signing::Unsigned)
{}

// The file name is fixed here, not when the answer comes.
RestoreProfileCommand::RestoreProfileCommand()
    : ServerCommand("user.transfer"), m_FileName(StorageController::ProfileReplacementFilename())
{}

void RestoreProfileCommand::OnRequestSucceeded(const Dictionary& payload)
{
    const Value data = payload.Get("data");
    // Without data there is no profile to take over, so the file is untouched and
    // m_ProfileRestored stays false.
    if (data.IsNull())
        return;
    // Unpacking finishes before the write begins, so a profile that fails the check never reaches
    // the file.
    IOUtils::WriteAllTextViaTmpFile(m_FileName, UnpackProfile(data));
    m_ProfileRestored = true;
}
