/*
 * Compares the server's stamp with the stored one and, when they differ, downloads the text file
 * of each language in LocMan::LANGUAGES, swaps the files in and records the new stamp last. Start
 * and resume both enter through Update, which lets one run through at a time, while Download does
 * the work.
 */
#include "game/content/ServerLocalizationUpdater.h"

#include "base/Log.h"
#include "base/Text.h"
#include "engine/platform/Application.h"
#include "engine/platform/WebRequest.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ToolsPlatform.h"
#include "game/content/GameConfig.h"
#include "game/content/LocMan.h"
#include "game/core/save/ServicesContainer.h"

namespace
{
std::filesystem::path DownloadFile(std::string_view suffix)
{
    return Application::DataFolder() / Format("localization_{0}.json.download", suffix);
}

/// Leaves the answer empty when the request fails.
// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its caller awaits it
Routine Fetch(std::string url, std::string& answer)
{
    const WebRequest request = WebRequest::Get(std::move(url));
    co_await WaitUntil([&] { return request.IsDone(); });
    answer = request.Error().empty() ? request.Response() : "";
}
} // namespace

void ServerLocalizationUpdater::WhenCreated()
{
    Guarded(*this, [this] { m_LocalTimestamp = LocMan::DownloadedStamp(); });
}

void ServerLocalizationUpdater::WhenPaused(bool paused)
{
    if (!paused)
        StartRoutine(Update());
}

Routine ServerLocalizationUpdater::Update()
{
    // Tests and sets the flag in one step. A call that returns here leaves it set, as it belongs
    // to the run in progress.
    if (std::exchange(m_DownloadingFlag, true))
        co_return;
    try
    {
        co_await Download();
    }
    catch (const std::exception&)
    {
        // The exception has to end here: if it left the routine, the flag would stay set and no
        // later resume would fetch anything.
        Log::CurrentException(ClassName());
    }
    m_DownloadingFlag = false;
}

Routine ServerLocalizationUpdater::Download()
{
    const std::string server = GameConfig::GetActiveConfig().ServerPath;
    const std::int64_t ux = Tools::GetUnixTimeInSeconds();
    std::string answer;
    co_await Fetch(Format("{0}/version.timestamp?ux={1}", server, ux), answer);
    const auto stamp = Text::ParseLong(answer);
    // Any difference counts, even a lower stamp, so the server can also go back to earlier texts.
    if (!stamp || *stamp == m_LocalTimestamp)
        co_return;

    // Nothing is replaced until every language has arrived.
    IFile& files = ServicesContainer::File();
    for (const auto& [language, suffix] : LocMan::LANGUAGES)
    {
        co_await Fetch(Format("{0}/dat/localization_{1}.json?ux={2}", server, suffix, ux), answer);
        if (answer.empty())
            co_return;
        files.WriteAllText(DownloadFile(suffix), answer);
    }
    for (const auto& [language, suffix] : LocMan::LANGUAGES)
    {
        files.Replace(DownloadFile(suffix), LocMan::DownloadedFile(suffix));
        Tools::SetNoBackupOnCloudFlag(LocMan::DownloadedFile(suffix));
    }
    // Written after the files: if a replacement throws halfway, the old stamp remains and the next
    // run downloads the whole set again.
    files.WriteAllText(LocMan::DownloadedStampFile(), ToText(*stamp));
    Tools::SetNoBackupOnCloudFlag(LocMan::DownloadedStampFile());
    m_LocalTimestamp = *stamp;
}
