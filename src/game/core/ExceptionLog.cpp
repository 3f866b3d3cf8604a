/*
 * Gathers logged errors into a bounded list, posts them to the server in batches and keeps what is
 * unsent on disk. New entries land in m_Messages; PostEntries moves them to m_ProcessingMessages
 * while a request runs and puts them back if it fails. Tagged entries must first pass a daily
 * limit, whose counts are saved in a file of their own. Both files are read once at creation and
 * written on pause, on quitting and after a successful post.
 */
#include "game/core/ExceptionLog.h"

#include "base/Format.h"
#include "base/Json.h"
#include "base/Maths.h"
#include "base/Statics.h"
#include "base/Text.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Fields.h"
#include "game/content/AndroidBridges.h"
#include "game/content/ClientBundle.h"
#include "game/content/GameConfig.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/core/save/JSONStorage.h"
#include "game/core/save/ServicesContainer.h"

#include <algorithm>

REGISTER_CLASS(ExceptionLog);

namespace
{
constexpr const char* STORAGE_TAG_KEY = "tag";
constexpr const char* STORAGE_SENT_MESSAGES_COUNT_KEY = "sent_msgs_count";
constexpr const char* STORAGE_FIRST_SENT_MESSAGE_DATE_TIME_KEY = "first_sent_msg_dt";
constexpr std::pair<std::string_view, int> TAGS_LIMITS[] = {{"json_err", 2}};

// A tag that is not in the table has no practical limit.
int DailyLimitOf(std::string_view tag)
{
    for (const auto& [limitedTag, limit] : TAGS_LIMITS)
        if (limitedTag == tag)
            return limit;
    return kMaxInt;
}

void WriteList(const char* fileName, const List& list)
{
    IOUtils::WriteAllTextViaTmpFile(Application::DataFolder() / fileName,
                                    std::string(Text::kByteOrderMark) + Json::Write(list));
}

/// Empty when there is no such file. Throws when it holds no list or is too large.
List ReadList(const std::filesystem::path& path)
{
    return ServicesContainer::File().Exists(path) ? Json::Parse(IOUtils::ReadAllText(path)).AsList() : List();
}

/// Reads one of the two files, and keeps a copy of it aside when it cannot be read, since the next save replaces it.
template <class Read>
void ReadFile(const ExceptionLog& log, const char* fileName, Read read)
{
    const std::filesystem::path path = Application::DataFolder() / fileName;
    const bool whole = Guarded(log, [&] {
        // The check follows the read, so values that could be read are already in place when a
        // refused one makes the file count as damaged and a copy is kept.
        RefusedValues refused;
        read(ReadList(path));
        refused.ThrowIfAny(fileName);
    });
    if (!whole)
        IOUtils::KeepUnreadableCopy(path);
}

void Append(List& list, const List& more)
{
    list.insert(list.end(), more.begin(), more.end());
}
} // namespace

std::optional<ExceptionLog::TagData> ExceptionLog::TagData::Restore(const Dictionary& storage)
{
    if (!storage.Contains(STORAGE_TAG_KEY))
        return std::nullopt;
    // A record without a date gets the earliest one, so the next CanSend sees its day as over and
    // starts from zero.
    const auto first = GetLong(storage, STORAGE_FIRST_SENT_MESSAGE_DATE_TIME_KEY, Dates::ToUnixSeconds(Dates::kMin));
    return TagData{GetString(storage, STORAGE_TAG_KEY), GetInt(storage, STORAGE_SENT_MESSAGES_COUNT_KEY),
                   Dates::FromUnixSeconds(first)};
}

Dictionary ExceptionLog::TagData::Store() const
{
    return {{STORAGE_TAG_KEY, Tag},
            {STORAGE_SENT_MESSAGES_COUNT_KEY, SentMessagesCount},
            {STORAGE_FIRST_SENT_MESSAGE_DATE_TIME_KEY, Dates::ToUnixSeconds(FirstSentMessageDateTime)}};
}

// The day runs from the first counted message, not from midnight. For "json_err", with its limit
// of 2, the first two messages pass and a third is refused until a day after the first.
bool ExceptionLog::TagData::CanSend()
{
    if (WallClock::Now() > FirstSentMessageDateTime + std::chrono::days(1))
        Reset();
    return SentMessagesCount < DailyLimitOf(Tag);
}

void ExceptionLog::TagData::MessageSent()
{
    // Only the message that takes the count from 0 to 1 sets the start of the day; later ones
    // leave it alone.
    if (SentMessagesCount++ == 0)
        FirstSentMessageDateTime = WallClock::Now();
}

Ref<ExceptionLog> ExceptionLog::Instance()
{
    return Static<Ref<ExceptionLog>>();
}

void ExceptionLog::WhenCreated()
{
    // The first instance is kept across scenes, so another one created when the first scene loads
    // again removes itself before it subscribes to the log or starts a second posting routine.
    if (Instance())
        return DestroyComponent();
    Static<Ref<ExceptionLog>>() = this;
    GetSceneObject().KeepAcrossScenes();

    const GameConfig config = GameConfig::GetActiveConfig();
    // These values go into entries and into the post address, so they are set before the log
    // callback and the routine can use them.
    m_ServerPath = config.ServerPath;
    m_BuildConfigName = config.ConfigName;
    m_ClientBundleVersion = ClientBundle::GetVersion();
    Log::Written().Add(this, &ExceptionLog::ApplicationLogCallback);
    LoadFromFile();
    // Without a server nothing is posted, and the entries are only kept in the file.
    if (!m_ServerPath.empty())
        StartRoutine(PostEntries());
}

void ExceptionLog::WhenPaused(bool paused)
{
    if (paused)
        SaveToFile();
}

void ExceptionLog::ApplicationLogCallback(const LogEntry& entry)
{
    // Logged errors carry no tag, so only the total limit applies to them.
    if (entry.type == LogType::Error || entry.type == LogType::Exception)
        Log(entry.message, entry.stack, "");
}

void ExceptionLog::Log(const std::string& message, const std::string& stackTrace, const std::string& tag)
{
    if (Application::Device().debugBuild)
        NativeLogger::Log(message + ", " + stackTrace);
    // Entries being posted count too, since a failed post returns them to the waiting list: with
    // 200 waiting and 56 being posted, the next one is dropped.
    if ((!tag.empty() && !CountAgainstLimit(tag)) || m_Messages.size() + m_ProcessingMessages.size() >= ERRORS_LIMIT)
        return;
    m_Messages.emplace_back(Dictionary{{"time", std::to_string(WallClock::UnixSeconds())},
                                       {"msg", message},
                                       {"stack", stackTrace},
                                       {"build", m_BuildConfigName},
                                       {"version", m_ClientBundleVersion},
                                       {"tag", tag}});
}

bool ExceptionLog::CountAgainstLimit(const std::string& tag)
{
    const auto found = std::ranges::find(m_TagsData, tag, &TagData::Tag);
    // The first use of a tag adds a fresh record with a count of zero.
    TagData& data = found != m_TagsData.end() ? *found : m_TagsData.emplace_back(TagData{tag});
    if (!data.CanSend())
        return false;
    data.MessageSent();
    return true;
}

Routine ExceptionLog::PostEntries()
{
    while (true)
    {
        co_await Seconds(SEND_INTERVAL);
        // Asked anew each round, because the player may not have an id yet; until then the entries
        // simply wait.
        const std::string userId = PlayerProfileManager::UserId();
        if (m_Messages.empty() || userId.empty())
            continue;

        // Errors logged during the request go into the emptied m_Messages, so they are neither
        // part of this post nor lost with it.
        m_ProcessingMessages = std::exchange(m_Messages, {});
        const WebRequest request =
            WebRequest::Post(Format("{0}/feedback.php?user_id={1}", m_ServerPath, Text::PercentEncode(userId)),
                             Json::Write(m_ProcessingMessages));
        while (!request.IsDone())
            co_await NextFrame();

        // Emptied before the save, so that posted entries leave the file. After a failure they go
        // back behind the newer ones and are sent with the next batch.
        const List posted = std::exchange(m_ProcessingMessages, {});
        if (request.Error().empty())
            SaveToFile();
        else
            Append(m_Messages, posted);
    }
}

void ExceptionLog::SaveToFile() const
{
    // Entries being posted are saved as well, so that quitting in the middle of a request does not
    // lose them.
    List entries = m_Messages;
    Append(entries, m_ProcessingMessages);
    List tags;
    std::ranges::transform(m_TagsData, std::back_inserter(tags), &TagData::Store);
    Guarded(*this, [&] {
        WriteList(LOG_FILENAME, entries);
        WriteList(TAGS_FILENAME, tags);
    });
}

void ExceptionLog::LoadFromFile()
{
    m_Messages.clear();
    m_TagsData.clear();
    // Each file stands alone: damaged counts of the tags are no reason to lose the errors that wait.
    ReadFile(*this, LOG_FILENAME, [this](List entries) { m_Messages = std::move(entries); });
    ReadFile(*this, TAGS_FILENAME, [this](const List& records) {
        // Filled aside and moved in at the end, so an exception halfway leaves the counts empty,
        // not half read. Records that are no dictionary or have no tag are skipped.
        std::vector<TagData> tags;
        for (const Value& record : records)
            if (const auto tag = record.IfDictionary() ? TagData::Restore(record.AsDictionary()) : std::nullopt)
                tags.push_back(*tag);
        m_TagsData = std::move(tags);
    });
}
