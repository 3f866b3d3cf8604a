#pragma once

#include "engine/Frame.h"
#include "engine/assets/Asset.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string_view>
#include <vector>

class Archive;
class AssetBundle;

/// Assets by content path, which has no extension and ignores case. A template loads as its root SceneObject.
/// A missing asset is null; a damaged one is null and logged.
namespace Assets
{
/// Adds built-in resources. Later ones lie over earlier ones, which lets a test replace single assets.
void MountBuiltIn(std::unique_ptr<Archive> archive);

[[nodiscard]] Ptr<Object> LoadBuiltIn(std::string_view path);
/// From any open bundle, else from the built-in resources. This is how one asset finds another; the game asks its
/// content provider.
[[nodiscard]] Ptr<Object> Load(std::string_view path);
/// The paths of all built-in resources and open bundles, sorted.
[[nodiscard]] std::vector<std::string> AllPaths();

/// The asset as a T; for a template also a component of its root.
template <class T>
[[nodiscard]] Ptr<T> Cast(const Ptr<Object>& asset)
{
    if (const Ptr<T> direct = asset.template As<T>())
        return direct;
    const Ptr<SceneObject> root = asset.template As<SceneObject>();
    return root ? Ptr<T>(root->template GetComponent<T>()) : nullptr;
}

template <class T>
[[nodiscard]] Ptr<T> Load(std::string_view path)
{
    return Cast<T>(Load(path));
}

/// Frees a picture or sound as soon as nobody holds it; those who do can go on using it.
void Unload(Ref<Object> asset);
/// The same for all pictures and sounds.
void UnloadUnused();
} // namespace Assets

/// Makes an asset from the bytes of a file; throws when they are damaged.
using AssetLoader = Ptr<Asset> (*)(std::string bytes);

namespace detail
{
bool AddAssetLoader(std::string_view extension, AssetLoader loader);
AssetLoader FindAssetLoader(std::string_view extension);
std::vector<Ptr<AssetBundle>>& OpenBundles();
} // namespace detail

/// One line in the asset class's .cpp, as in `REGISTER_ASSET_LOADER(".png", LoadTexture);`.
#define REGISTER_ASSET_LOADER(extension, loader) TARNWICK_AT_STARTUP(detail::AddAssetLoader(extension, loader))
