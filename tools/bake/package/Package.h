#pragma once

#include "bake/source/Sources.h"

#include <functional>

/// A file of the package. Its name is the content path and the extension that picks the engine's loader.
struct PackageFile
{
    std::string name;
    std::string bytes;
};

/// Files that take time to make, and are therefore cached.
struct Product
{
    /// Everything that the files depend on, their names and the code that makes them (see CodeDigests.h) included.
    std::string inputs;
    Location where;

    /// Called on any thread, and only if the cache lacks the files.
    std::function<std::vector<PackageFile>()> make;

    /// Called before any product is made, on the main thread, if this one will be. Optional.
    std::function<void()> announce;
};

/// Collects what the game will load, and writes it as the built-in resources and the bundles.
class Package
{
public:
    explicit Package(const Sources& sources);

    void Add(PackageFile file, const Location& where);
    void Add(Product product);

    /// Makes the products that the cache lacks; `prepare` runs after they have announced themselves.
    void Make(const std::function<void()>& prepare);

    /// Replaces the archives whose content changed. If anything fails, the folder keeps its old package.
    void Write(const Path& folder) const;

    /// Where the bytes of a file are: in memory, or in a part of a cached file.
    struct Entry
    {
        std::string name;
        std::string digest;
        Location where;
        std::string bytes;
        Path cached;
        size_t offset = 0;
        size_t size = 0;
    };

    struct Bundle
    {
        std::string name;
        std::string quality;
        bool optional = false;
        std::vector<std::string> patterns;
    };

private:
    void AddCachedFiles(const Path& cached, const Location& where);

    std::vector<Bundle> m_Bundles;
    std::vector<Product> m_Products;
    std::vector<Entry> m_Entries;
};
