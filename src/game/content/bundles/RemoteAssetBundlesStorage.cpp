/*
 * Fetches bundles and their metas from a content server, keeps them in the data folder and merges
 * that supply with the package's. Initialize has to run first: it picks the address that remote
 * paths are built from and, in the merged storage, also fills both meta maps. From then on a
 * bundle is looked for by name and version, first in the package, then in the cache folder, and
 * last on the server. Opening a download also writes it to the cache, so a later request for that
 * version can get a file loader.
 */
#include "game/content/bundles/RemoteAssetBundlesStorage.h"

#include "base/Convert.h"
#include "base/Files.h"
#include "base/Json.h"
#include "base/Statics.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WebRequest.h"
#include "engine/scene/Scenes.h"
#include "game/content/AndroidBridges.h"
#include "game/content/GameConfig.h"
#include "game/core/loading/GameUpdateGuard.h"
#include "game/core/loading/Preloader.h"
#include "game/core/save/ServicesContainer.h"

namespace
{
struct CacheState
{
    // Belongs to the process, not to a storage, so a second Initialize in the same run doesn't
    // wipe bundles downloaded since the first.
    bool s_DidCleanCache = false;
};

std::filesystem::path MetaFileCachePath()
{
    return Application::DataFolder() / "Cached_AssetBundlesMeta.abmeta";
}

std::filesystem::path CacheFolder()
{
    return Application::DataFolder() / "bundles";
}

/// Escaped, because the name comes from a server and must not leave the folder.
std::filesystem::path CachedFile(const std::string& fileName, int version)
{
    // Each bundle has a folder of its own with the version as the file name: version 7 of "ui" is
    // bundles/bundle-ui/7. The loader relies on this when it drops the other versions by removing
    // the parent folder. The prefix also keeps a name made of dots from being read as a step to
    // the parent folder.
    return CacheFolder() / ("bundle-" + Text::PercentEncode(fileName)) / std::to_string(version);
}

void CleanCacheAfterUpdate()
{
    const auto guard = GameUpdateGuard::Instance();
    // The flag is exchanged only when the guard reports a first run, because && stops before it
    // otherwise.
    if (!guard)
        Log::Error("GameUpdateChecker instance is null");
    else if (guard->FirstRunAfterUpdateOrInstall() && !std::exchange(Static<CacheState>().s_DidCleanCache, true))
    {
        NativeLogger::Log("Cleaning cache, since it's a first run for this version");
        std::filesystem::remove_all(CacheFolder());
        // The saved metas lie beside the bundles folder, not in it, so removing that folder
        // doesn't take them along.
        ServicesContainer::File().Delete(MetaFileCachePath());
    }
}

/// Downloads a bundle and, once it has proved to open, caches it in the place of its other versions.
class WWWAssetBundleLoader final : public IAsyncAssetBundleLoader
{
public:
    WWWAssetBundleLoader(std::string url, std::filesystem::path cachedFile)
        : m_WWW(WebRequest::Get(std::move(url))), m_CachedFile(std::move(cachedFile))
    {}

    std::string Path() const override { return m_WWW.Url(); }
    bool IsDone() const override { return m_WWW.IsDone(); }
    float Progress() const override { return m_WWW.Progress(); }

    Ptr<AssetBundle> OpenAssetBundle() override
    {
        if (!m_WWW.Error().empty())
            throw std::runtime_error(m_WWW.Error());
        // Opening comes before the cache is touched, so bytes that are refused here with an
        // exception don't replace a good older version.
        auto archive = Archive::OpenBytes(m_WWW.Response());
        Guarded("WWWAssetBundleLoader", [&] {
            // Removes the whole folder of this bundle: saving version 7 also drops version 6. The
            // folder must therefore be created again before the write.
            std::filesystem::remove_all(m_CachedFile.parent_path());
            ServicesContainer::Directory().CreateDirectory(m_CachedFile.parent_path());
            Files::WriteAtomically(m_CachedFile, m_WWW.Response());
        });
        // The bundle comes from the archive in memory and doesn't depend on the file just written.
        return AssetBundle::Open(std::move(archive));
    }

private:
    WebRequest m_WWW;
    std::filesystem::path m_CachedFile;
};

// The result refers into one of the two optionals. LoadAndMergeMetas passes temporaries, so it has
// to copy the result within the same expression, as its assignment does.
const AssetBundleMeta& Newer(const std::string& name, const std::optional<AssetBundleMeta>& local,
                             const std::optional<AssetBundleMeta>& remote)
{
    if (!local && !remote)
        throw NotEnoughMetaInformation();
    // A tie goes to the package: local 3 and remote 3 give local, local 3 and remote 4 give
    // remote. Without a local meta the remote one must exist, since the throw above covers the
    // case of neither.
    const bool takesRemote = !local || (remote && local->Version < remote->Version);
    if (local && remote)
        NativeLogger::LogFormat(
            takesRemote ? "Merging metas: using remote version for bundle {0} (remote version {1} > local version {2})"
                        : "Merging metas: using local version for bundle {0} (remote version {1} <= local version {2})",
            name, remote->Version, local->Version);
    else
        NativeLogger::LogFormat(
            takesRemote ? "Merging metas: using remote version for bundle {0} since local one doesn't exist"
                        : "Merging metas: using local version for bundle {0} since remote one doesn't exist",
            name);
    return takesRemote ? *remote : *local;
}
} // namespace

Routine RemoteAssetBundlesStorage::Initialize(PercentageProgress progress)
{
    NativeLogger::Log("Requesting CDN params from game server");
    const WebRequest request =
        WebRequest::Get(Format("{0}/partner/cdn/index.php", GameConfig::GetActiveConfig().ServerPath));
    co_await AwaitBriefly(request, Stretch(progress, 0, 0.75f));
    // Runs after a time-out too, because an address has to be chosen in any case before the
    // routine ends.
    ChooseCdnParameters(request);
    progress(0.9f);
    // Cleaning happens before the metas are asked for, so metas saved before an update can't serve
    // as the fallback after it.
    Guarded("RemoteAssetBundlesStorage", CleanCacheAfterUpdate);
    progress(1);
}

void RemoteAssetBundlesStorage::ChooseCdnParameters(const WebRequest& answer)
{
    const GameConfig config = GameConfig::GetActiveConfig();
    const Value parameters = Json::Parse(answer.Response());
    const std::string* url = parameters["url"].IfText();
    const auto version = Text::ParseLong(Convert::ToString(parameters["version"]));
    // Both parts are needed: a url without a version that reads as a whole number doesn't count as
    // an answer.
    const bool isAnswered = url && version;
    if (!answer.IsDone())
        NativeLogger::Log("CDN params request timed out");
    else if (!answer.Error().empty())
        NativeLogger::LogFormat("CDN params request failed, error: {0}", answer.Error());
    else if (!isAnswered)
        NativeLogger::LogFormat("CDN params answer parsing failed, answer: {0}, error: {1}", answer.Response(),
                                "no url or version");

    // Sets the address and the cache version together, so that a version never stays behind from
    // another choice.
    const auto choose = [&](const char* message, const std::string& cdnUrl, std::optional<std::int64_t> cacheVersion) {
        m_CdnUrl = cdnUrl;
        m_CdnCacheVersion = cacheVersion;
        NativeLogger::LogFormat(message, cdnUrl, cacheVersion ? ToText(*cacheVersion) : "");
    };
    // A configured test server wins even over a good answer. The last resort uses the current Unix
    // seconds as its version, so starts at different seconds ask for different URLs.
    if (!config.testFTPServer.empty())
        choose("Using test CDN server: {0}?{1}", config.testFTPServer, std::nullopt);
    else if (isAnswered)
        choose("Using remote CDN params: {0}?{1}", *url, version);
    else
        choose("Falling back to local CDN params: {0}?{1}", config.ServerPath, WallClock::UnixSeconds());
}

// Needs the address chosen by Initialize. For address A, bundle version 300001, file "ui" and
// cache version 5 the result is A/ostrel/android/300001/ui?5; without a cache version the question
// mark is left out too.
std::string RemoteAssetBundlesStorage::GetRemoteFilePath(const std::string& fileName) const
{
    std::string url = Format("{0}/ostrel/{1}/{2}/{3}", m_CdnUrl, GetPlatformSubfolder(), GetAssetBundleVersionCode(),
                             Text::PercentEncode(fileName));
    if (m_CdnCacheVersion)
        url += "?" + ToText(*m_CdnCacheVersion);
    Log::Info("ASSET BUNDLE URL: " + url);
    return url;
}

std::string RemoteAssetBundlesStorage::GetAssetBundleVersionCode()
{
    const auto preloader = Scenes::Find<Preloader>();
    // Blanks are removed at the ends and inside, because the text becomes a folder in the URL: "
    // 300 002 " turns into "300002". Without a preloader or a version, the fixed code below is
    // used.
    if (preloader && !preloader->BundlesVersion().empty())
        return Text::Replace(Text::Trim(preloader->BundlesVersion()), " ", "");
    Log::Info("Exception reading asset bundle version");
    return "300001";
}

bool RemoteAssetBundlesStorage::IsBundleRemote(const std::string& fileName, int version) const
{
    // Only the exact version counts: with version 6 in the cache, version 7 is still remote.
    return !ServicesContainer::File().Exists(CachedFile(fileName, version));
}

std::unique_ptr<IAsyncAssetBundleLoader> RemoteAssetBundlesStorage::GetAssetBundleLoader(const std::string& fileName,
                                                                                         int version)
{
    // The cache is checked again at this point, so a bundle that was stored since an earlier check
    // is opened from its file.
    if (!IsBundleRemote(fileName, version))
        return std::make_unique<FileAssetBundleLoader>(CachedFile(fileName, version));
    return std::make_unique<WWWAssetBundleLoader>(GetRemoteFilePath(fileName), CachedFile(fileName, version));
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its caller awaits it
Routine RemoteAssetBundlesStorage::GetAssetBundlesMetas(PercentageProgress progress, AssetBundleMetas& result)
{
    try
    {
        co_await LoadMetaFile(GetRemoteFilePath(META_FILE_NAME), Stretch(progress, 0, 0.75f), result);
        progress(1);
        // A coroutine can't await inside a catch handler, so the fallback stands after the try
        // block and success has to leave here.
        co_return;
    }
    catch (const FileLoadingError&)
    {
        Log::Error("Failed to load from ftp");
    }
    // A failure of this second attempt isn't caught and reaches the caller as a FileLoadingError.
    co_await LoadMetaFile(WebRequest::FileUrl(MetaFileCachePath()), Stretch(progress, 0.75f, 0.2f), result);
    progress(1);
}

void RemoteAssetBundlesStorage::OnRequiredBundlesLoaded(const AssetBundleMetas& allBundlesMeta)
{
    // The copy is written here and not right after the download, so metas whose required bundles
    // never loaded don't replace the previous copy.
    Guarded("RemoteAssetBundlesStorage", [&] { SaveMetaFile(MetaFileCachePath(), allBundlesMeta); });
}

Routine MergedAssetBundlesStorage::Initialize(PercentageProgress progress)
{
    co_await m_LocalStorage.Initialize(Stretch(progress, 0, 0.33f));
    // Must be finished before the metas are loaded, since their URL is built from the address it
    // chooses.
    co_await m_RemoteStorage.Initialize(Stretch(progress, 0.33f, 0.33f));
    co_await LoadAndMergeMetas(Stretch(progress, 0.66f, 0.34f));
}

Routine MergedAssetBundlesStorage::LoadAndMergeMetas(PercentageProgress progress)
{
    AssetBundleMetas remote;
    // The package's metas are kept in a member because PackageHas compares against them later; the
    // remote ones are needed only for the merge. If either load throws, the merged map stays
    // untouched.
    co_await m_LocalStorage.GetAssetBundlesMetas(Stretch(progress, 0.25f, 0.25f), m_LocalAssetBundlesMetas);
    co_await m_RemoteStorage.GetAssetBundlesMetas(Stretch(progress, 0.5f, 0.25f), remote);
    for (const auto& [name, local] : m_LocalAssetBundlesMetas)
        m_MergedAssetBundlesMetas[name] = Newer(name, local, remote.Get(name));
    progress(1);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its caller awaits it
Routine MergedAssetBundlesStorage::GetAssetBundlesMetas(PercentageProgress, AssetBundleMetas& result)
{
    // Makes no request: it hands out what Initialize merged, which is an empty map before that.
    result = m_MergedAssetBundlesMetas;
    co_return;
}

bool MergedAssetBundlesStorage::PackageHas(const std::string& fileName, int version) const
{
    const auto meta = m_LocalAssetBundlesMetas.Get(fileName);
    // Versions must be equal. If the package has 3 and the merge chose 4, this is false and the
    // bundle comes from the remote storage.
    return meta && meta->Version == version;
}

bool MergedAssetBundlesStorage::IsBundleRemote(const std::string& fileName, int version) const
{
    // The cheap tests come first, so the file system is asked only about bundles the package can't
    // supply. The root bundle never counts as remote, whatever its version.
    return fileName != ROOT_ASSET_BUNDLE_NAME && !PackageHas(fileName, version) &&
           m_RemoteStorage.IsBundleRemote(fileName, version);
}

std::unique_ptr<IAsyncAssetBundleLoader> MergedAssetBundlesStorage::GetAssetBundleLoader(const std::string& fileName,
                                                                                         int version)
{
    if (PackageHas(fileName, version))
        return m_LocalStorage.GetAssetBundleLoader(fileName, version);
    return m_RemoteStorage.GetAssetBundleLoader(fileName, version);
}

void MergedAssetBundlesStorage::OnRequiredBundlesLoaded(const AssetBundleMetas& allBundlesMeta)
{
    m_LocalStorage.OnRequiredBundlesLoaded(allBundlesMeta);
    m_RemoteStorage.OnRequiredBundlesLoaded(allBundlesMeta);
}
