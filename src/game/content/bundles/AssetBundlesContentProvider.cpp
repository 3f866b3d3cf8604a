/*
 * Fills a map from asset path to bundle and answers loads from it. Initialize awaits the required
 * bundles, starts the optional ones as a routine of their own and then enters the required ones,
 * one per frame. A reported error in the required phase leaves the provider uninitialized; one in
 * the optional phase is only logged.
 */
#include "game/content/bundles/AssetBundlesContentProvider.h"

#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"
#include "game/content/AndroidBridges.h"

AssetBundlesContentProvider::AssetBundlesContentProvider(std::unique_ptr<AssetBundlesStorageBase> storage)
    : m_Loader(std::move(storage), this)
{}

Routine AssetBundlesContentProvider::Initialize()
{
    SetInitialized(false);
    Application::SetKeepScreenAwake(true);
    const ProgressReporter progress = [this](const IProgressReport& report) {
        Invoke(IntitializationProgressReporter, report);
    };

    AssetBundlesLoader::Bundles required;
    try
    {
        co_await m_Loader.LoadRequiredBundles(progress, required);
    }
    catch (const IErrorReport& error)
    {
        // None of these bundles has entered the path map yet, so unloading them leaves no entry
        // behind that points to them.
        AssetBundlesLoader::UnloadAllBundles(required);
        Invoke(InitializationErrorReporter, error);
        co_return;
    }

    // The optional bundles load in the background while the required ones enter the path map.
    StartRoutine(LoadOptionalBundles());
    for (int index = 0; const auto& [name, bundle] : required)
    {
        // Counts the bundles already entered: three of them report 0, 1 and 2. The wait that
        // follows gives the screen a frame to show it before the work.
        progress(CachingDynamicAssetsProgress{index++, CountOf(required)});
        co_await NextFrame();
        CacheAssetBundleResources(name, bundle);
    }
    Application::SetKeepScreenAwake(false);
    SetInitialized(true);
}

Routine AssetBundlesContentProvider::LoadOptionalBundles()
{
    AssetBundlesLoader::Bundles optional;
    try
    {
        co_await m_Loader.LoadOptionalBundles(optional);
    }
    catch (const IErrorReport& error)
    {
        // This also empties the map, so after a failure the loop below adds nothing.
        AssetBundlesLoader::UnloadAllBundles(optional);
        Log::Error("Can't cache optional bundles since error happened during loading: {}", error.what());
    }
    for (const auto& [name, bundle] : optional)
        CacheAssetBundleResources(name, bundle);
}

void AssetBundlesContentProvider::CacheAssetBundleResources(const std::string& name, const Ptr<AssetBundle>& bundle)
{
    if (!Text::Contains(name, "ab_dynamic"))
        return;
    for (const std::string& path : bundle->Paths())
        if (const auto [entry, isNew] = m_AssetsPathsDictionary.try_emplace(path, bundle, name); !isNew)
            NativeLogger::LogFormat("Asset with path \"{0}\" was loaded from asset bundle {1}, but the same path has "
                                    "already been used for bundle {2}. It's probably an error",
                                    path, name, entry->second.BundleName);
}

Ptr<Object> AssetBundlesContentProvider::LoadInternal(std::string_view path)
{
    // Only the lookup in the map lowers the case; the built-in resources get the path as the
    // caller wrote it.
    const auto entry = m_AssetsPathsDictionary.find(Text::ToLower(path));
    return entry == m_AssetsPathsDictionary.end() ? Assets::LoadBuiltIn(path)
                                                  : entry->second.Bundle->LoadPath(entry->first);
}
