/*
 * Maps content paths to the files of an archive and turns a file into an object on first request.
 * LoadAsset and LoadPath meet in one lookup; Load then picks a way by extension: tree builder,
 * data asset or registered loader. Each entry has two references: `kept` holds the object for the
 * bundle, while `loaded` lets a later request find it after the bundle has let go. Only file
 * assets can be released one by one.
 */
#include "engine/assets/AssetBundle.h"

#include "base/Json.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "engine/scene/TreeBuilder.h"

namespace
{
std::string_view ExtensionOf(std::string_view name)
{
    // The last dot or slash decides, so a dot in a folder name does not count: "v1.2/icon" has no
    // extension, "v1.2/icon.png" has ".png".
    const std::size_t dot = name.find_last_of("./");
    return dot == std::string_view::npos || name[dot] == '/' ? std::string_view() : name.substr(dot);
}

std::string PathOf(std::string_view fullName)
{
    // Compared before lowering the case, so the folder must be written exactly so. Below it,
    // "Items/Sword.png" becomes "items/sword".
    if (fullName.starts_with(AssetBundle::kContentFolder))
        fullName.remove_prefix(AssetBundle::kContentFolder.size());
    fullName.remove_suffix(ExtensionOf(fullName).size());
    return Text::ToLower(fullName);
}

Value ParseDescription(const std::string& text)
{
    Value description = Json::Parse(text);
    if (!description.IfDictionary())
        throw std::runtime_error("The asset is damaged");
    return description;
}
} // namespace

Ptr<AssetBundle> AssetBundle::Open(std::unique_ptr<Archive> archive)
{
    return detail::OpenBundles().emplace_back(Make<AssetBundle>(std::move(archive)));
}

AssetBundle::AssetBundle(std::unique_ptr<Archive> archive) : m_Archive(std::move(archive))
{
    for (std::size_t index = 0; index < AssetNames().size(); ++index)
        m_Entries.try_emplace(PathOf(AssetNames()[index]), Entry{.index = index});
}

std::vector<std::string> AssetBundle::Paths() const
{
    std::vector<std::string> paths;
    for (const std::string& name : AssetNames())
        paths.push_back(PathOf(name));
    return paths;
}

Ptr<Object> AssetBundle::LoadAsset(std::string_view fullName)
{
    return LoadPath(PathOf(fullName));
}

Ptr<Object> AssetBundle::LoadPath(const std::string& path)
{
    const auto found = m_Entries.find(path);
    if (found == m_Entries.end())
        return nullptr;
    Entry& entry = found->second;
    // Load may set `loaded` before it throws, so a failure clears it, and the next request tries
    // again.
    if (!entry.loaded && !Guarded(path, [&] { Load(entry, path); }))
        entry.loaded = nullptr;
    entry.kept = entry.loaded;
    // The pointer to the entry stays good because an unordered_map does not move its elements when
    // it grows.
    if (entry.isFile && entry.kept)
        m_KeptFiles[entry.kept.Get()] = &entry;
    return entry.kept;
}

void AssetBundle::Load(Entry& entry, const std::string& path)
{
    const std::string_view extension = ExtensionOf(AssetNames()[entry.index]);
    const std::string name = path.substr(path.rfind('/') + 1);
    std::string bytes = m_Archive->Read(entry.index);

    // Templates and tables are entered before their fields are read, so that they may refer to each other.
    if (extension == ".template" || extension == ".scene")
    {
        const Value description = ParseDescription(bytes);
        const TreeBuilder builder(description, path);
        entry.loaded = builder.Root();
        builder.ReadFields();
    }
    else if (extension == ".asset")
    {
        const Value description = ParseDescription(bytes);
        const auto asset = MakeByName(description["type"].AsText()).As<Asset>();
        asset->SetName(name);
        entry.loaded = asset;
        ReadFields(*asset, description, {path});
        asset->WhenLoaded();
    }
    else if (const AssetLoader loader = detail::FindAssetLoader(extension))
    {
        const Ptr<Asset> asset = loader(std::move(bytes));
        asset->SetName(name);
        asset->SetRereader([archive = m_Archive, index = entry.index] { return archive->Read(index); });
        entry.loaded = asset;
        entry.isFile = true;
    }
    else
        throw std::runtime_error(fmt::format("Nothing loads a {} file", extension));
}

void AssetBundle::Release(const Object* asset)
{
    if (!asset)
    {
        // Taken out as a whole, so the map is already empty while assets are let go.
        for (const auto& [kept, entry] : std::exchange(m_KeptFiles, {}))
            entry->kept = nullptr;
        return;
    }
    // Templates and tables are not in this map, so releasing one does nothing.
    if (const auto found = m_KeptFiles.find(asset); found != m_KeptFiles.end())
    {
        Entry& entry = *found->second;
        m_KeptFiles.erase(found);
        entry.kept = nullptr;
    }
}

void AssetBundle::Unload()
{
    // These point into m_Entries, so they go first.
    m_KeptFiles.clear();
    m_Entries.clear();
    // Last, since the list may hold the final reference to this bundle.
    std::erase(detail::OpenBundles(), this);
}
