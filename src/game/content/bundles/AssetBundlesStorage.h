#pragma once

#include "engine/scene/Routine.h"
#include "game/content/bundles/AssetBundleMeta.h"
#include "game/core/loading/ContentReports.h"

#include <filesystem>
#include <memory>

class AssetBundle;
class WebRequest;

/// One bundle on its way into memory.
class IAsyncAssetBundleLoader
{
public:
    virtual ~IAsyncAssetBundleLoader() = default;

    [[nodiscard]] virtual std::string Path() const = 0;
    [[nodiscard]] virtual bool IsDone() const = 0;
    [[nodiscard]] virtual float Progress() const = 0;
    /// Once it is done. Throws what went wrong.
    [[nodiscard]] virtual Ptr<AssetBundle> OpenAssetBundle() = 0;
};

/// Knows where bundles and their meta file lie. Its routines throw an IErrorReport when they fail.
class AssetBundlesStorageBase
{
public:
    static constexpr const char* ROOT_ASSET_BUNDLE_NAME = "AssetBundles";
    static constexpr const char* META_FILE_NAME = "AssetBundlesMeta.abmeta";

    virtual ~AssetBundlesStorageBase() = default;

    virtual Routine Initialize(PercentageProgress progress);
    /// Whether it has to be fetched from the content server.
    [[nodiscard]] virtual bool IsBundleRemote(const std::string& fileName, int version) const = 0;
    [[nodiscard]] virtual std::unique_ptr<IAsyncAssetBundleLoader> GetAssetBundleLoader(const std::string& fileName,
                                                                                        int version) = 0;
    virtual Routine GetAssetBundlesMetas(PercentageProgress progress, AssetBundleMetas& result) = 0;
    virtual void OnRequiredBundlesLoaded(const AssetBundleMetas& allBundlesMeta) {}

protected:
    static Routine LoadMetaFile(std::string path, PercentageProgress progress, AssetBundleMetas& result);
    static void SaveMetaFile(const std::filesystem::path& path, const AssetBundleMetas& metas);
};

/// The bundles that ship with the game.
class LocalAssetBundlesStorage final : public AssetBundlesStorageBase
{
public:
    bool IsBundleRemote(const std::string&, int) const override { return false; }
    std::unique_ptr<IAsyncAssetBundleLoader> GetAssetBundleLoader(const std::string& fileName, int version) override;
    Routine GetAssetBundlesMetas(PercentageProgress progress, AssetBundleMetas& result) override;

private:
    std::optional<AssetBundleMetas> m_MetasCache;
};

/// A bundle in a file.
class FileAssetBundleLoader final : public IAsyncAssetBundleLoader
{
public:
    explicit FileAssetBundleLoader(std::filesystem::path file) : m_File(std::move(file)) {}

    std::string Path() const override { return m_File.string(); }
    bool IsDone() const override { return true; }
    float Progress() const override { return 1; }
    Ptr<AssetBundle> OpenAssetBundle() override;

private:
    std::filesystem::path m_File;
};

/// Waits until the request is done or the network time-out has run out; ask the request which.
Routine AwaitBriefly(const WebRequest& request, PercentageProgress progress = nullptr);
