/*
 * Chooses the bundles for this device from the storage's metas, opens them one after another and
 * reports progress and statistics. LoadRequiredBundles must run first: it prepares the storage and
 * sets m_Metas and m_IsFirstTime, which LoadOptionalBundles relies on. Select splits a phase into
 * local and remote names, and LoadAssetBundle opens either kind. When a phase throws, the bundles
 * opened so far stay in the caller's map, and the caller has to unload them.
 */
#include "game/content/bundles/AssetBundlesLoader.h"

#include "base/Guid.h"
#include "base/Json.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/assets/AssetBundle.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/WallClock.h"
#include "engine/platform/WebRequest.h"
#include "game/content/AndroidBridges.h"
#include "game/content/ClientBundle.h"
#include "game/content/GameConfig.h"
#include "game/content/device/RunOptions.h"
#include "game/core/save/JSONStorage.h"
#include "game/services/statistics/AppsFlyerStatisticsService.h"
#include "game/services/statistics/StatisticsManager.h"

namespace
{
// Both are 1 once it has happened.
constexpr const char* kHasLoadedKey = "is_loading_for_first_time";
constexpr const char* kHasDownloadedKey = "bundles_download_first_time";
// The id under this key is made once, kept, and sent as "hash" with the download times.
constexpr const char* kUserIdKey = "ab_content_provider/id";

float Megabytes(std::int64_t bytes)
{
    // The conversion comes before the division to keep the fraction: 1572864 bytes give 1.5.
    return static_cast<float>(bytes) / 1024 / 1024;
}

bool FitsDevice(AssetBundleMeta::QualityType quality)
{
    using enum AssetBundleMeta::QualityType;
    return quality == All || (quality == HD && Quality::Current() == Quality::QualityType::HD) ||
           (quality == SD && Quality::Current() == Quality::QualityType::SD);
}

bool RemoteBundlesWillFitIntoStorage(std::int64_t totalDownloadSizeInBytes)
{
    // A download of nothing passes even on a full disk. Otherwise the free space must be larger
    // than the download; an equal amount is refused.
    return totalDownloadSizeInBytes <= 0 || IOUtils::GetFreeDiskSpace() > totalDownloadSizeInBytes;
}

/// Sets the preference to 1 and answers whether it was not yet.
bool IsFirst(const char* key)
{
    // The old value has to be read before it is overwritten. Asking is also recording: a second
    // call with the same key answers false, even after a restart.
    const bool isFirst = Preferences::GetInt(key) == 0;
    Preferences::SetInt(key, 1);
    Preferences::Save();
    return isFirst;
}

void GenerateUserSpecificIdIfRequired()
{
    if (!Preferences::GetString(kUserIdKey).empty())
        return;
    const std::string id = Guid::New();
    NativeLogger::Log("AssetBundlesLoader user specific id: " + id);
    Preferences::SetString(kUserIdKey, id);
    Preferences::Save();
}

const char* ConnectionType()
{
    switch (Application::Reachability())
    {
    case NetworkReachability::ViaLocalAreaNetwork: return "wifi";
    case NetworkReachability::ViaCarrierDataNetwork: return "cellular";
    default: return "other";
    }
}

// Runs on the host while the loader goes on to the next bundle, so it takes the name by value. A
// failure is logged and has no effect on loading.
Routine ReportDownloadTimeForBundle(std::string bundleName, int bundleIndex, std::int64_t ms)
{
    NativeLogger::LogFormat("Reporting download time for bundle {0} (index = {1}): took {2} ms", bundleName,
                            bundleIndex, ms);
    const Dictionary body{{"app_version", ClientBundle::GetVersion()},
                          {"bundle_id", bundleIndex},
                          {"ms", ms},
                          {"hash", Preferences::GetString(kUserIdKey)}};
    const WebRequest request = WebRequest::Post(
        Format("{0}/partner/metric/bundle.php", GameConfig::GetActiveConfig().ServerPath), Json::Write(body));
    co_await AwaitBriefly(request);
    // The wait can end before the request does, so completion is checked before the error is read.
    if (!request.IsDone())
        NativeLogger::Log("Error during reporting bundle download time: request timed out");
    else if (!request.Error().empty())
        NativeLogger::LogFormat("Error during reporting bundle download time: {0}", request.Error());
}
} // namespace

void AssetBundlesLoader::Step(const char* message, const char* statisticsName) const
{
    NativeLogger::Log(message);
    StatisticsManager::Instance()->ReportGameLoadingStep(m_IsFirstTime, statisticsName);
}

AssetBundlesLoader::Wanted AssetBundlesLoader::Select(bool optional) const
{
    Wanted wanted;
    for (const auto& [name, meta] : m_Metas)
    {
        if (!meta || meta->Optional != optional)
            continue;
        // The quality is checked before the storage is asked, so a dropped bundle adds nothing to
        // the download. With an HD bundle of 40 MB and an "all" bundle of 10 MB, both remote, an
        // SD device gets one name and 10 MB.
        if (!FitsDevice(meta->Quality))
            NativeLogger::LogFormat("Dropping bundle {0} as it's quality doesn't match this device", name);
        else if (!m_Storage->IsBundleRemote(name, meta->Version))
            wanted.local.push_back(name);
        else
        {
            wanted.remote.push_back(name);
            wanted.downloadSize += meta->Size;
        }
    }
    return wanted;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its caller awaits it
Routine AssetBundlesLoader::LoadRequiredBundles(ProgressReporter progress, Bundles& loaded)
{
    // Only read here. The key is set at the end of LoadOptionalBundles, so a start that breaks off
    // earlier counts as the first one again next time.
    m_IsFirstTime = Preferences::GetInt(kHasLoadedKey) == 0;
    StatisticsManager::Instance()->ReportGameLoadingStart(m_IsFirstTime);
    NativeLogger::Log("Starting loading asset bundles");
    GenerateUserSpecificIdIfRequired();

    const PercentageProgress listProgress = [progress](float share) {
        progress(ContentListAndMetaLoadingProgress{share});
    };
    Step("Initializing asset bundles storage", "Initializing_asset_bundles_storage");
    co_await m_Storage->Initialize(Stretch(listProgress, 0, 0.33f));
    Step("Loading asset bundles meta", "Loading_asset_bundles_meta");
    co_await m_Storage->GetAssetBundlesMetas(Stretch(listProgress, 0.66f, 0.34f), m_Metas);

    const Wanted wanted = Select(false);
    NativeLogger::LogFormat("{0} bundles are required local, {1} are required remote", wanted.local.size(),
                            wanted.remote.size());
    NativeLogger::LogFormat("{0} mbs of required bundles to download", Megabytes(wanted.downloadSize));
    // Checked before any bundle is opened, so `loaded` has gained nothing when this throws.
    if (!RemoteBundlesWillFitIntoStorage(wanted.downloadSize))
        throw NotEnoughSpaceError(wanted.downloadSize, IOUtils::GetFreeDiskSpace());

    Step("Loading required local bundles", "Loading_required_local_bundles");
    for (int number = 0; const std::string& name : wanted.local)
    {
        progress(LocalAssetBundleLoadingProgress{++number, CountOf(wanted.local)});
        co_await LoadAssetBundle(name, loaded, nullptr);
    }
    Step("Loading remote bundles", "Loading_remote_bundles");
    co_await DownloadRequiredBundles(wanted, progress, loaded);

    // Reached only when every required bundle is open. The storage gets the whole list, including
    // optional bundles and those dropped for their quality.
    m_Storage->OnRequiredBundlesLoaded(m_Metas);
    NativeLogger::Log("Finished loading required asset bundles");
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its caller awaits it
Routine AssetBundlesLoader::DownloadRequiredBundles(Wanted wanted, ProgressReporter progress, Bundles& loaded)
{
    using namespace std::chrono_literals;
    // Asked before the check for an empty list, so a first start with nothing to download uses up
    // the "first" status, and a later download is reported as an update.
    const char* status = IsFirst(kHasDownloadedKey) ? AppsFlyerStatisticsService::AssetBundleDownloadType_First
                                                    : AppsFlyerStatisticsService::AssetBundleDownloadType_Update;
    if (wanted.remote.empty())
        co_return;
    // The statistics take an int. A size of 3221225472 bytes would not fit in 32 bits and is
    // reported as kMaxInt.
    const int size = static_cast<int>(std::min<std::int64_t>(wanted.downloadSize, kMaxInt));
    StatisticsManager::Instance()->ReportAssetBundlesDownloadStart("hidden", size, 0, status, ConnectionType());

    const DateTime phaseStart = WallClock::Now();
    // Download times are reported by position in the whole meta list, not among the downloads, so
    // bundles that were not chosen count too.
    const auto allNames = Mapped(m_Metas, &AssetBundleMetas::Entry::first);
    const float allMegabytes = Megabytes(wanted.downloadSize);
    float doneMegabytes = 0;
    for (const std::string& name : wanted.remote)
    {
        const DateTime start = WallClock::Now();
        const float megabytes = Megabytes(MetaOf(name).Size);
        // The lambda refers to locals of this loop, which is why the load must be awaited here.
        // With bundles of 30 and 10 MB and the second half done, it reports 5 of 10 MB and a total
        // of 35 / 40 = 0.875.
        co_await LoadAssetBundle(name, loaded, [&](float share) {
            progress(RemoteAssetBundleLoadingProgress{IndexOf(wanted.remote, name) + 1, CountOf(wanted.remote),
                                                      megabytes * share, megabytes,
                                                      InverseLerp(0, allMegabytes, doneMegabytes + megabytes * share)});
        });
        // Added only after the load has ended, as the lambda already counts the share of the
        // current bundle.
        doneMegabytes += megabytes;
        m_Host->StartRoutine(
            ReportDownloadTimeForBundle(name, IndexOf(allNames, name), (WallClock::Now() - start) / 1ms));
    }
    const int seconds = static_cast<int>((WallClock::Now() - phaseStart) / 1s);
    // A bundle that fails throws past this point, so a started download without a completion means
    // that the phase broke off.
    StatisticsManager::Instance()->ReportAssetBundlesDownloadCompletion("hidden", size, seconds, status,
                                                                        ConnectionType());
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its caller awaits it
Routine AssetBundlesLoader::LoadOptionalBundles(Bundles& loaded)
{
    Step("Starting loading optional asset bundles", "Loading_optional_asset_bundles");
    const Wanted wanted = Select(true);
    // Only remote bundles count towards the size, but the check precedes the local ones too:
    // without enough space no optional bundle is opened.
    if (!RemoteBundlesWillFitIntoStorage(wanted.downloadSize))
    {
        NativeLogger::LogFormat("There is not enough space to download optional bundles. Required: {0}, available: {1}",
                                wanted.downloadSize, IOUtils::GetFreeDiskSpace());
        throw NotEnoughSpaceError(wanted.downloadSize, IOUtils::GetFreeDiskSpace());
    }

    // A failure here is not caught and ends the phase, unlike that of a remote bundle below.
    for (const std::string& name : wanted.local)
        co_await LoadAssetBundle(name, loaded, nullptr);
    for (const std::string& name : wanted.remote)
    {
        try
        {
            co_await LoadAssetBundle(name, loaded, nullptr);
        }
        catch (const FileLoadingError& error)
        {
            NativeLogger::Log(error.what());
        }
    }
    StatisticsManager::Instance()->ReportGameLoadingFinish(m_IsFirstTime);
    // Called for its effect alone. It is reached even if remote bundles were passed over, so the
    // next start no longer counts as the first.
    IsFirst(kHasLoadedKey);
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its caller awaits it
Routine AssetBundlesLoader::LoadAssetBundle(std::string name, Bundles& loaded, PercentageProgress progress)
{
    // MetaOf needs a name that has a record; Select lets no other through.
    const int version = MetaOf(name).Version;
    NativeLogger::LogFormat("Loading bundle {0}, version is {1}", name, version);
    // Stands in for the path in the error text if the storage fails to give a loader.
    std::string path = name;
    try
    {
        const auto loader = m_Storage->GetAssetBundleLoader(name, version);
        path = loader->Path();
        // Waits at least one frame, even for a loader that is done at once, and reports before
        // testing for the end, so the last progress value gets through too.
        do
        {
            co_await NextFrame();
            Invoke(progress, loader->Progress());
        } while (!loader->IsDone());
        loaded.Append(name, loader->OpenAssetBundle());
    }
    catch (const std::exception& failure)
    {
        // Turns every standard exception, also one from opening the bundle, into the type that the
        // optional phase catches to pass over a download.
        throw FileLoadingError(Format("Error during loading asset bundle at path {0}: {1}", path, failure.what()));
    }
}

void AssetBundlesLoader::UnloadAllBundles(Bundles& bundles)
{
    // The caller's map is emptied before the first unload, so it keeps no pointer to an unloaded
    // bundle, and a second call finds nothing to do.
    for (const auto& [name, bundle] : std::exchange(bundles, {}))
        bundle->Unload();
}
