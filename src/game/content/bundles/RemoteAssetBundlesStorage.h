#pragma once

#include "game/content/bundles/AssetBundlesStorage.h"

/// The bundles of the content server, downloaded into a cache in the data folder that holds one version of each.
class RemoteAssetBundlesStorage final : public AssetBundlesStorageBase
{
public:
    /// Asks the game server where the content server is. It never fails: without an answer, the game server serves.
    Routine Initialize(PercentageProgress progress) override;
    bool IsBundleRemote(const std::string& fileName, int version) const override;
    std::unique_ptr<IAsyncAssetBundleLoader> GetAssetBundleLoader(const std::string& fileName, int version) override;
    /// Falls back on the copy of the last good start.
    Routine GetAssetBundlesMetas(PercentageProgress progress, AssetBundleMetas& result) override;
    void OnRequiredBundlesLoaded(const AssetBundleMetas& allBundlesMeta) override;

    [[nodiscard]] std::string GetRemoteFilePath(const std::string& fileName) const;
    [[nodiscard]] static std::string GetPlatformSubfolder() { return "android"; }
    [[nodiscard]] static std::string GetAssetBundleVersionCode();

private:
    void ChooseCdnParameters(const WebRequest& answer);

    std::string m_CdnUrl;
    /// Defeats the caches on the way; a test server gets none.
    std::optional<std::int64_t> m_CdnCacheVersion;
};

/// Takes each bundle from the game's own package unless the content server has a newer version.
class MergedAssetBundlesStorage final : public AssetBundlesStorageBase
{
public:
    Routine Initialize(PercentageProgress progress) override;
    bool IsBundleRemote(const std::string& fileName, int version) const override;
    std::unique_ptr<IAsyncAssetBundleLoader> GetAssetBundleLoader(const std::string& fileName, int version) override;
    Routine GetAssetBundlesMetas(PercentageProgress progress, AssetBundleMetas& result) override;
    void OnRequiredBundlesLoaded(const AssetBundleMetas& allBundlesMeta) override;

private:
    Routine LoadAndMergeMetas(PercentageProgress progress);
    [[nodiscard]] bool PackageHas(const std::string& fileName, int version) const;

    LocalAssetBundlesStorage m_LocalStorage;
    RemoteAssetBundlesStorage m_RemoteStorage;
    AssetBundleMetas m_LocalAssetBundlesMetas;
    AssetBundleMetas m_MergedAssetBundlesMetas;
};
