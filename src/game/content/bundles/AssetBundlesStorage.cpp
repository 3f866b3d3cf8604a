/*
 * Reads bundle meta files through web requests and hands out loaders for the bundles in the
 * package folder. LoadMetaFile does the shared work for the storages: it waits through
 * AwaitBriefly, parses the response and turns a time-out, a request error or a parsing failure
 * into a FileLoadingError. The package storage calls it on a file URL and keeps the parsed metas
 * for later calls.
 */
#include "game/content/bundles/AssetBundlesStorage.h"

#include "base/Event.h"
#include "base/Files.h"
#include "engine/Frame.h"
#include "engine/assets/AssetBundle.h"
#include "engine/platform/WebRequest.h"
#include "game/content/AndroidBridges.h"
#include "game/core/save/JSONStorage.h"
#include "game/core/util/Timing.h"

namespace
{
std::filesystem::path PackageFile(std::string_view fileName)
{
    return Files::Child(Application::Device().packageFolder / AssetBundlesStorageBase::ROOT_ASSET_BUNDLE_NAME,
                        fileName);
}
} // namespace

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its caller awaits it
Routine AwaitBriefly(const WebRequest& request, PercentageProgress progress)
{
    for (Timeout timeout = Timeout::GetDefaultNetworkTimeout(); !request.IsDone() && !timeout.TimedOut();
         timeout.Tick(Time::DeltaTime()))
    {
        Invoke(progress, request.Progress());
        co_await NextFrame();
    }
}

Routine AssetBundlesStorageBase::Initialize(PercentageProgress progress)
{
    // There is nothing to prepare here, so the progress is complete at once.
    progress(1);
    co_return;
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its caller awaits it
Routine AssetBundlesStorageBase::LoadMetaFile(std::string path, PercentageProgress progress, AssetBundleMetas& result)
{
    NativeLogger::LogFormat("Loading meta file at path {0}", path);
    const WebRequest request = WebRequest::Get(path);
    co_await AwaitBriefly(request, Stretch(progress, 0, 0.75f));
    // AwaitBriefly returns the same way in both cases, so the time-out is ruled out before the
    // error and the response are read.
    if (!request.IsDone())
        throw FileLoadingError(Format("Couldn't load meta file at path {0}, request timed out", path));

    // Takes the request's own error or, failing that, the parser's, so that both leave through the
    // same throw below. The result is assigned only after parsing succeeded, so a failure leaves
    // the caller's metas as they were.
    std::string error = request.Error();
    try
    {
        if (error.empty())
            result = ParseMetaFile(request.Response());
    }
    catch (const std::exception& damage)
    {
        error = damage.what();
    }
    if (!error.empty())
        throw FileLoadingError(Format("Couldn't load meta file at path {0}, error: {1}", path, error));
    progress(1);
}

void AssetBundlesStorageBase::SaveMetaFile(const std::filesystem::path& path, const AssetBundleMetas& metas)
{
    NativeLogger::LogFormat("Saving file at path {0} with {1} entries", path.string(), metas.size());
    IOUtils::WriteAllTextViaTmpFile(path, WriteMetaFile(metas));
}

std::unique_ptr<IAsyncAssetBundleLoader> LocalAssetBundlesStorage::GetAssetBundleLoader(const std::string& fileName,
                                                                                        int)
{
    // The version plays no part: the package is addressed by file name alone.
    return std::make_unique<FileAssetBundleLoader>(PackageFile(fileName));
}

// NOLINTNEXTLINE(cppcoreguidelines-avoid-reference-coroutine-parameters): its caller awaits it
Routine LocalAssetBundlesStorage::GetAssetBundlesMetas(PercentageProgress progress, AssetBundleMetas& result)
{
    if (!m_MetasCache)
    {
        co_await LoadMetaFile(WebRequest::FileUrl(PackageFile(META_FILE_NAME)), progress, result);
        // Reached only when loading didn't throw, so after a failure the cache stays empty and the
        // next call tries again.
        m_MetasCache = result;
    }
    result = *m_MetasCache;
}

Ptr<AssetBundle> FileAssetBundleLoader::OpenAssetBundle()
{
    return AssetBundle::Open(Archive::OpenFile(m_File));
}
