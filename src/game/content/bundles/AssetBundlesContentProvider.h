#pragma once

#include "game/content/DynamicContentProvider.h"
#include "game/content/bundles/AssetBundlesLoader.h"

#include <unordered_map>

/// The game's content provider: a path is looked up in the bundles first, then among the built-in resources.
class AssetBundlesContentProvider final : public DynamicContentProvider
{
public:
    explicit AssetBundlesContentProvider(
        std::unique_ptr<AssetBundlesStorageBase> storage = std::make_unique<LocalAssetBundlesStorage>());

    Routine Initialize() override;

    // They hear of the required bundles only: the loading screen may be gone before the optional ones are loaded.
    ProgressReporter IntitializationProgressReporter;
    ErrorReporter InitializationErrorReporter;

private:
    struct AssetBundleAssetData
    {
        Ptr<AssetBundle> Bundle;
        std::string BundleName;
    };

    Ptr<Object> LoadInternal(std::string_view path) override;
    Routine LoadOptionalBundles();
    void CacheAssetBundleResources(const std::string& name, const Ptr<AssetBundle>& bundle);

    AssetBundlesLoader m_Loader;
    /// By content path in lower case.
    std::unordered_map<std::string, AssetBundleAssetData> m_AssetsPathsDictionary;
};
