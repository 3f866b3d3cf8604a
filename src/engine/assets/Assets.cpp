/*
 * Finds assets by path across all mounted archives. Open bundles are searched before the built-in
 * resources, and among these the latest mounted comes first. Loaders register by extension at
 * startup and are looked up by the bundles, which also enter and remove themselves in the list
 * given out by OpenBundles.
 */
#include "engine/assets/Assets.h"

#include "base/Statics.h"
#include "base/Text.h"
#include "engine/assets/AssetBundle.h"

#include <map>
#include <set>

namespace
{
struct Library
{
    /// Topmost first.
    std::vector<Ptr<AssetBundle>> builtIn;
    std::vector<Ptr<AssetBundle>> bundles;

    [[nodiscard]] std::vector<Ptr<AssetBundle>> All() const
    {
        // A copy, so that bundles can be opened or closed while a caller walks it.
        auto all = bundles;
        all.insert(all.end(), builtIn.begin(), builtIn.end());
        return all;
    }
};

std::map<std::string_view, AssetLoader>& Loaders()
{
    // The keys are views, so an extension's text must live as long as the program, as a literal
    // does.
    static std::map<std::string_view, AssetLoader> loaders;
    return loaders;
}

Ptr<Object> LoadFromFirst(const std::vector<Ptr<AssetBundle>>& bundles, std::string_view path)
{
    const std::string key = Text::ToLower(path);
    // The first bundle that has the path decides. If its asset is damaged the result is null, and
    // no later bundle is tried.
    for (const auto& bundle : bundles)
        if (bundle->HasPath(key))
            return bundle->LoadPath(key);
    return nullptr;
}

Ptr<Asset> LoadText(std::string bytes)
{
    return Make<TextAsset>(std::move(bytes));
}
} // namespace

REGISTER_ASSET_LOADER(".txt", LoadText);
REGISTER_ASSET_LOADER(".json", LoadText);

void Assets::MountBuiltIn(std::unique_ptr<Archive> archive)
{
    auto& builtIn = Static<Library>().builtIn;
    // Made directly, because AssetBundle::Open would list it among the open bundles.
    builtIn.insert(builtIn.begin(), Make<AssetBundle>(std::move(archive)));
}

Ptr<Object> Assets::LoadBuiltIn(std::string_view path)
{
    return LoadFromFirst(Static<Library>().builtIn, path);
}

Ptr<Object> Assets::Load(std::string_view path)
{
    return LoadFromFirst(Static<Library>().All(), path);
}

std::vector<std::string> Assets::AllPaths()
{
    // The set sorts the paths and drops those that several bundles share.
    std::set<std::string> paths;
    for (const auto& bundle : Static<Library>().All())
        for (std::string& path : bundle->Paths())
            paths.insert(std::move(path));
    return {paths.begin(), paths.end()};
}

void Assets::Unload(Ref<Object> asset)
{
    // Null must stop here, as Release takes it to mean every file asset.
    if (asset)
        for (const auto& bundle : Static<Library>().All())
            bundle->Release(asset.Get());
}

void Assets::UnloadUnused()
{
    for (const auto& bundle : Static<Library>().All())
        bundle->Release(nullptr);
}

bool detail::AddAssetLoader(std::string_view extension, AssetLoader loader)
{
    // The first loader for an extension stays; a second one is ignored and gives false.
    return Loaders().emplace(extension, loader).second;
}

AssetLoader detail::FindAssetLoader(std::string_view extension)
{
    const auto found = Loaders().find(extension);
    return found == Loaders().end() ? nullptr : found->second;
}

std::vector<Ptr<AssetBundle>>& detail::OpenBundles()
{
    return Static<Library>().bundles;
}
