#pragma once

#include "base/Object.h"
#include "engine/assets/Archive.h"

#include <string_view>
#include <unordered_map>

/// An open archive of assets, each loaded when it is first asked for and then shared. The built-in resources are
/// one too. While a bundle is open, the references in any asset can name its assets.
class AssetBundle final : public Object
{
public:
    /// The folder in which the assets of a downloadable bundle lie.
    static constexpr std::string_view kContentFolder = "assets/content/dynamic/downloadable/resourcesforassetbundles/";

    /// Stays open until Unload().
    static Ptr<AssetBundle> Open(std::unique_ptr<Archive> archive);
    explicit AssetBundle(std::unique_ptr<Archive> archive);

    /// Full names with folder and extension, in the archive's order.
    [[nodiscard]] const std::vector<std::string>& AssetNames() const { return m_Archive->Names(); }
    /// Content paths, as Assets::Load() takes them.
    [[nodiscard]] std::vector<std::string> Paths() const;
    /// By full name. Null when there is no such asset; a damaged one is also logged.
    [[nodiscard]] Ptr<Object> LoadAsset(std::string_view fullName);
    /// By content path in lower case.
    [[nodiscard]] Ptr<Object> LoadPath(const std::string& path);
    [[nodiscard]] bool HasPath(const std::string& path) const { return m_Entries.contains(path); }

    /// Lets go of one file asset, or of all with null. It is freed when nobody else holds it.
    void Release(const Object* asset);
    /// Closes the bundle. Assets that somebody holds stay usable.
    void Unload();

private:
    struct Entry
    {
        std::size_t index = 0;
        Ref<Object> loaded;
        Ptr<Object> kept;
        /// Templates and tables stay loaded, because the game points into them.
        bool isFile = false;
    };

    void Load(Entry& entry, const std::string& path);

    /// Shared with the assets that read their bytes again, which may outlive the bundle.
    std::shared_ptr<const Archive> m_Archive;
    std::unordered_map<std::string, Entry> m_Entries;
    /// The file assets that the bundle holds, so that letting go of one does not search every entry.
    std::unordered_map<const Object*, Entry*> m_KeptFiles;
};
