/*
 * Keeps documents on disk as scrambled JSON and replaces a file only after its new text has been
 * written in full. Store() serialises, scrambles and hands the text to WriteAllTextViaTmpFile();
 * Restore() reads through the size check and lets Parse() work out which form the text has. The
 * set of files whose last write failed is shared by all writes, so that a lasting fault is told to
 * the player once and not at each save.
 */
#include "game/core/save/JSONStorage.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Log.h"
#include "base/Statics.h"
#include "base/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/Java.h"
#include "game/content/LocMan.h"
#include "game/core/save/ServicesContainer.h"
#include "game/gui/messages/MessageManager.h"
#include "game/gui/messages/PushMessage.h"

#include <cstdlib>
#include <set>
#include <system_error>

namespace
{
constexpr const char* kDefaultKey = "5d0c7e41b9a2f6380e17c4d9ab65f2037c8e1a94d2b05f6e38a7c1490bd6e2f5";

// Works on UTF-16 units rather than bytes, so the result is still text that converts back to
// UTF-8. The letter A (0x41) under a key byte 0x6B becomes 0x2A, and the same step turns 0x2A back
// into 0x41. The key must not be empty, since the index is taken modulo its length.
std::string Pass(std::string_view data, std::string_view key)
{
    std::u16string units = Text::ToUtf16(data);
    // Seven bits of each key byte keep a surrogate a surrogate of its kind, whatever the setting holds.
    for (std::size_t index = 0; index < units.size(); ++index)
        units[index] ^= static_cast<char16_t>(key[index % key.size()] & 0x7F);
    return Text::FromUtf16(units);
}

/// The files whose last write failed. The player hears of it when the first of them fails.
using FailingFiles = std::set<std::filesystem::path>;

void TellThatStoringFails(const std::filesystem::path& filePath, const std::exception& failure)
{
    // A second file that fails meanwhile joins the set silently. The player is told again only
    // after successful writes have emptied it.
    FailingFiles& failing = Static<FailingFiles>();
    const bool alreadyTold = !failing.empty();
    failing.insert(filePath);
    if (alreadyTold)
        return;
    // The code's message is the bare reason, without the context that what() often puts before it.
    const auto* systemFailure = dynamic_cast<const std::system_error*>(&failure);
    const std::string reason = systemFailure ? systemFailure->code().message() : failure.what();
    if (const Ref<MessageManager> messages = MessageManager::Instance())
        messages->EnqueueMessage(PushMessage::Error(LocMan::GetStrFormat("storing_failed", reason)));
}

std::optional<Dictionary> ParseDocument(std::string_view json)
{
    Value parsed = Json::Parse(json);
    // Only an object at the top level counts as a document; a list or a number gives nothing.
    if (!parsed.IfDictionary())
        return std::nullopt;
    return std::move(parsed.AsDictionary());
}
} // namespace

std::string JSONStorage::CRYPT_KEY()
{
    const char* setting = std::getenv("TARNWICK_CRYPT_KEY");
    // A setting that is present but blank counts as absent, because Pass() needs at least one key
    // character.
    return setting && *setting ? setting : kDefaultKey;
}

void JSONStorage::Store(const std::filesystem::path& filename, const Dictionary& data)
{
    IOUtils::WriteAllTextViaTmpFile(filename, XorCrypt::Encrypt(Json::Write(data), CRYPT_KEY()));
}

std::optional<Dictionary> JSONStorage::Restore(const std::filesystem::path& filename)
{
    IFile& files = ServicesContainer::File();
    // The empty dictionary lets a caller tell a first start from a damaged file.
    return files.Exists(filename) ? Parse(IOUtils::ReadAllText(filename)) : Dictionary();
}

std::optional<Dictionary> JSONStorage::Parse(std::string_view text)
{
    // Plain JSON is tried first, so text written without Encrypt() loads too. Only if that gives
    // no document is the text unscrambled and parsed again.
    auto plain = ParseDocument(text);
    return plain ? std::move(plain) : ParseDocument(XorCrypt::Decrypt(text, CRYPT_KEY()));
}

std::string XorCrypt::Encrypt(std::string_view data, std::string_view key)
{
    return Pass(data, key);
}

std::string XorCrypt::Decrypt(std::string_view data, std::string_view key)
{
    return Pass(data, key);
}

void IOUtils::WriteAllTextViaTmpFile(const std::filesystem::path& filePath, std::string_view text)
{
    // For profile.json this is profile_tmp.json in the same folder, which keeps both names on one
    // file system, as a rename needs.
    auto temporary = filePath;
    temporary.replace_filename(filePath.stem().string() + "_tmp" + filePath.extension().string());
    IFile& files = ServicesContainer::File();
    try
    {
        // The order matters: if this write throws, the replacement is never reached and the old
        // file is untouched.
        files.WriteAllText(temporary, text);
        files.Replace(temporary, filePath);
    }
    catch (const std::exception& failure)
    {
        Log::Error("Error during saving file at path {0} (data string length: {1}, free disk space: {2}): {3}",
                   filePath.string(), Text::Length(text), GetFreeDiskSpace(), failure.what());
        // Half a temporary file on a full disk only takes the room that the next try needs.
        Guarded("WriteAllTextViaTmpFile", [&] { files.Delete(temporary); });
        TellThatStoringFails(filePath, failure);
        // Rethrows the original exception, so a system_error reaches the caller with its code.
        throw;
    }
    Static<FailingFiles>().erase(filePath);
}

std::string IOUtils::ReadAllText(const std::filesystem::path& filePath)
{
    IFile& files = ServicesContainer::File();
    // The size is checked before reading, so an oversized file is refused without being loaded.
    // Exactly 16,777,216 bytes still pass.
    if (const std::uintmax_t size = files.Size(filePath); size > MAX_FILE_SIZE)
        throw std::runtime_error(Format("{0} holds {1} bytes, more than the {2} that the game reads",
                                        filePath.filename().string(), size, MAX_FILE_SIZE));
    return files.ReadAllText(filePath);
}

void IOUtils::KeepUnreadableCopy(const std::filesystem::path& filePath)
{
    // For profile.json the copy is profile.json.bad. A failure to copy costs only the report and
    // does not stop the caller.
    Guarded("KeepUnreadableCopy", [&] {
        IFile& files = ServicesContainer::File();
        if (files.Exists(filePath))
            files.Copy(filePath, std::filesystem::path(filePath) += ".bad", true);
    });
}

std::int64_t IOUtils::GetFreeDiskSpace()
{
    // Stays 0 if the Java call fails, so the error line that prints it is written all the same.
    std::int64_t bytes = 0;
    Guarded("GetFreeDiskSpace", [&] {
        bytes = JavaObject::Class(Java::kTools)
                    .CallStatic<std::int64_t>("GetFreeSizeByPath", Application::DataFolder().string());
    });
    return bytes;
}
