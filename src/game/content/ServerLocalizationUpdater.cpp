#include "game/content/ServerLocalizationUpdater.h"

#include "base/Text.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WebRequest.h"
#include "game/content/GameConfig.h"
#include "game/content/LocMan.h"
#include "game/core/save/ServicesContainer.h"

namespace
{
std::filesystem::path DownloadFile(std::string_view suffix)
{
    return LocMan::DownloadedFile(suffix) += ".download";
}

/// Leaves the answer empty when the request fails.
Routine Fetch(std::string url, std::string& answer)
{
    const WebRequest request = WebRequest::Get(std::move(url));
    co_await WaitUntil([&] { return request.IsDone(); });
    answer = request.Error().empty() ? request.Response() : "";
}

Routine Download(std::string server)
{
    const std::int64_t now = WallClock::UnixSeconds();
    std::string answer;
    co_await Fetch(Format("{0}/version.timestamp?ux={1}", server, now), answer);
    const auto stamp = Text::ParseLong(answer);
    if (!stamp || *stamp == LocMan::DownloadedStamp())
        co_return;

    // Nothing is replaced until every language has arrived.
    IFile& files = ServicesContainer::File();
    for (const auto& [language, suffix] : LocMan::LANGUAGES)
    {
        co_await Fetch(Format("{0}/dat/localization_{1}.json?ux={2}", server, suffix, now), answer);
        if (answer.empty())
            co_return;
        files.WriteAllText(DownloadFile(suffix), answer);
    }
    for (const auto& [language, suffix] : LocMan::LANGUAGES)
        files.Replace(DownloadFile(suffix), LocMan::DownloadedFile(suffix));
    files.WriteAllText(LocMan::DownloadedStampFile(), ToText(*stamp));
}
} // namespace

void ServerLocalizationUpdater::WhenPaused(bool paused)
{
    if (!paused)
        Update();
}

void ServerLocalizationUpdater::Update()
{
    if (!m_Download)
        m_Download = StartRoutine(Download(GameConfig::GetActiveConfig().ServerPath));
}
