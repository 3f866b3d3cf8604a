#pragma once

#include "game/content/bundles/AssetBundlesStorage.h"

class Component;

/// Brings the bundles that fit this device from a storage into memory: first those that the game needs, and then,
/// while it starts, the optional ones. The content provider owns it and runs its two routines in turn.
class AssetBundlesLoader
{
public:
    /// By file name, in the order of loading.
    using Bundles = OrderedMap<std::string, Ptr<AssetBundle>>;

    /// Reports of download times run on `host`.
    AssetBundlesLoader(std::unique_ptr<AssetBundlesStorageBase> storage, Ref<Component> host)
        : m_Storage(std::move(storage)), m_Host(host)
    {}

    /// Throws an IErrorReport; what it had loaded by then is in `loaded`.
    Routine LoadRequiredBundles(ProgressReporter progress, Bundles& loaded);
    /// The same, except that a bundle which cannot be downloaded is passed over.
    Routine LoadOptionalBundles(Bundles& loaded);

    static void UnloadAllBundles(Bundles& bundles);

private:
    /// The bundles of one phase.
    struct Wanted
    {
        std::vector<std::string> local;
        std::vector<std::string> remote;
        std::int64_t downloadSize = 0;
    };

    [[nodiscard]] Wanted Select(bool optional) const;
    [[nodiscard]] const AssetBundleMeta& MetaOf(const std::string& name) const { return m_Metas.Find(name)->value(); }
    void Step(const char* message, const char* statisticsName) const;
    Routine DownloadRequiredBundles(Wanted wanted, ProgressReporter progress, Bundles& loaded);
    Routine LoadAssetBundle(std::string name, Bundles& loaded, PercentageProgress progress);

    std::unique_ptr<AssetBundlesStorageBase> m_Storage;
    Ref<Component> m_Host;
    AssetBundleMetas m_Metas;
    bool m_IsFirstTime = false;
};
