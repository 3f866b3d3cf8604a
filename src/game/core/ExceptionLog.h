#pragma once

#include "base/Dates.h"
#include "base/Value.h"
#include "engine/scene/Component.h"

struct LogEntry;

/// Collects the errors that the game logs, keeps them in a file and posts them to the server now and then. It stands
/// in the first scene and outlives every level.
class ExceptionLog final : public Component
{
public:
    /// Entries that wait or are being posted.
    static constexpr std::size_t ERRORS_LIMIT = 256;
    static constexpr float SEND_INTERVAL = 10;
    static constexpr const char* LOG_FILENAME = "errors.log";
    static constexpr const char* TAGS_FILENAME = "erorrs_tags.json";

    /// Limits how many entries of one tag are kept in a day.
    struct TagData
    {
        [[nodiscard]] static std::optional<TagData> Restore(const Dictionary& storage);
        [[nodiscard]] Dictionary Store() const;

        /// Starts a new day when the last one is over.
        [[nodiscard]] bool CanSend();
        void MessageSent();
        void Reset() { *this = {Tag}; }

        std::string Tag;
        int SentMessagesCount = 0;
        DateTime FirstSentMessageDateTime = Dates::kMin;
    };

    [[nodiscard]] static Ref<ExceptionLog> Instance();

    void Log(const std::string& message, const std::string& stackTrace, const std::string& tag);
    void SaveToFile() const;
    void LoadFromFile();

private:
    void WhenCreated() override;
    void WhenPaused(bool paused) override;
    void WhenQuitting() override { SaveToFile(); }

    void ApplicationLogCallback(const LogEntry& entry);
    [[nodiscard]] bool CountAgainstLimit(const std::string& tag);
    Routine PostEntries();

    List m_Messages;
    List m_ProcessingMessages;
    std::vector<TagData> m_TagsData;
    std::string m_ServerPath;
    std::string m_BuildConfigName;
    std::string m_ClientBundleVersion;
};
