/*
 * Gathers entries, sorts them into zip archives and rewrites those whose digest changed. Plain
 * files become entries at once, but products wait until Make has turned them into entries that
 * point into cache files, so Make has to run before Write. Write then assigns each entry to an
 * archive, compares digests with the archive comments on disk, and swaps in new archives before it
 * describes them in the meta file. Archives hold pointers to the package's entries and bundles,
 * which must stay in place meanwhile.
 */
#include "bake/package/Package.h"

#include "bake/package/Cache.h"
#include "bake/package/Files.h"
#include "bake/package/Jobs.h"
#include "bake/source/Record.h"

#include <fnmatch.h>
#include <zip.h>

#include <fstream>

namespace
{
constexpr std::string_view kBundlePrefix = "assets/content/dynamic/downloadable/resourcesforassetbundles/";
constexpr const char* kBundleFolder = "AssetBundles";

/// A product in the cache: one line that lists names and sizes, then the files.
std::string Join(const std::vector<PackageFile>& files)
{
    Json index = Json::array();
    std::string bytes;
    for (const PackageFile& file : files)
    {
        // No offset is stored: AddCachedFiles adds up the sizes, so the bytes must follow in the
        // order of the index.
        index.push_back({{"name", file.name}, {"size", file.bytes.size()}});
        bytes += file.bytes;
    }
    // Without an indent, dump() escapes line breaks in names and adds none, so the first one in
    // the file ends the index.
    return index.dump() + '\n' + bytes;
}

std::string Lower(std::string text)
{
    // The parameter is unsigned because std::tolower is undefined for negative values, which bytes
    // of UTF-8 may be as plain char.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

std::string ContentPath(const std::string& name)
{
    // 'ui/icon.png' gives 'ui/icon'; a name without a dot stays whole, as rfind() then gives npos.
    return name.substr(0, name.rfind('.'));
}

/// One zip file of the package. Its comment is the digest of its content, which tells whether it is up to date.
struct Archive
{
    Path path;
    const Package::Bundle* bundle = nullptr;
    std::map<std::string, const Package::Entry*> entries;

    Path Draft() const { return path.string() + ".new"; }

    std::string ContentDigest() const
    {
        // The map is sorted by name, so the order in which entries were added does not change the
        // digest.
        std::string all;
        for (const auto& [name, entry] : entries)
            all += name + entry->digest;
        return Digest(all);
    }

    bool IsUpToDate() const
    {
        // An archive that is absent or unreadable gives null and counts as out of date.
        const std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard);
        return zip && zip_get_archive_comment(zip.get(), nullptr, 0) == ContentDigest();
    }

    void WriteDraft() const
    {
        std::unique_ptr<zip_t, void (*)(zip_t*)> zip(zip_open(Draft().c_str(), ZIP_CREATE | ZIP_TRUNCATE, nullptr),
                                                     zip_discard);
        const auto check = [&](bool succeeded) {
            if (!succeeded)
                throw std::runtime_error(
                    fmt::format("cannot write {}: {}", path.string(), zip ? zip_strerror(zip.get()) : ""));
        };
        check(zip != nullptr);
        for (const auto& [name, entry] : entries)
        {
            // libzip reads the sources in zip_close(), not here, so the entry's bytes and the
            // cached file must last until then. The final 0 leaves the buffer in the entry's
            // ownership.
            zip_source_t* source = entry->cached.empty()
                                       ? zip_source_buffer(zip.get(), entry->bytes.data(), entry->bytes.size(), 0)
                                       : zip_source_file(zip.get(), entry->cached.c_str(), entry->offset, entry->size);
            const zip_int64_t index = source ? zip_file_add(zip.get(), name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
            check(index >= 0);
            // Pictures and sounds are compressed already, and fonts are large enough to slow every bake down.
            const bool isJson = entry->bytes.starts_with('{');
            // An entry from the cache has no bytes in memory, so it is stored uncompressed
            // whatever it holds.
            zip_set_file_compression(zip.get(), index, isJson ? ZIP_CM_DEFLATE : ZIP_CM_STORE, isJson ? 1 : 0);
        }
        const std::string digest = ContentDigest();
        zip_set_archive_comment(zip.get(), digest.data(), digest.size());
        // This does the actual writing. If it fails, the handle is still ours, and zip_discard
        // frees it after the error text is read.
        check(zip_close(zip.get()) == 0);
        static_cast<void>(zip.release()); // NOLINT(bugprone-unused-return-value): zip_close() has freed it
    }

    Json Meta() const
    {
        // Seven hex digits are 28 bits, at most 268435455, so the version fits an int. The size is
        // read from the final path, so the draft must be renamed first. The resources archive has
        // no bundle and must not get here.
        return {{"version", std::stoi(ContentDigest().substr(0, 7), nullptr, 16)},
                {"size", file_size(path)},
                {"quality", bundle->quality},
                {"optional", bundle->optional}};
    }
};

bool Claims(const Package::Bundle& bundle, const std::string& contentPath)
{
    return std::ranges::any_of(bundle.patterns, [&](const std::string& pattern) {
        return fnmatch(pattern.c_str(), contentPath.c_str(), FNM_CASEFOLD) == 0;
    });
}

/// The archives that hold anything.
std::vector<Archive> Distribute(const std::vector<Package::Entry>& entries, const std::vector<Package::Bundle>& bundles,
                                const Path& folder)
{
    // The order decides: an entry goes to the first bundle that claims it. The archive without a
    // bundle comes last and takes anything, so the search below always finds one.
    std::vector<Archive> archives;
    archives.reserve(bundles.size() + 1);
    for (const Package::Bundle& bundle : bundles)
        archives.push_back({folder / kBundleFolder / bundle.name, &bundle});
    archives.push_back({folder / "resources.pak"});

    std::map<std::string, const Package::Entry*> byPath;
    for (const Package::Entry& entry : entries)
    {
        // Neither case nor extension tells two files apart: 'ui/Icon.png' and 'ui/icon.jpg' are a
        // conflict.
        const std::string path = ContentPath(entry.name);
        if (const auto [known, added] = byPath.emplace(Lower(path), &entry); !added)
            throw SourceError(entry.where,
                              fmt::format("'{}' is already made at {}", path, known->second->where.Text()));
        Archive& archive =
            *std::ranges::find_if(archives, [&](const Archive& a) { return !a.bundle || Claims(*a.bundle, path); });
        archive.entries.emplace(std::string(archive.bundle ? kBundlePrefix : "") + Lower(entry.name), &entry);
    }
    // An empty bundle thus drops out of the meta file too, and Write removes its old archive.
    std::erase_if(archives, [](const Archive& archive) { return archive.entries.empty(); });
    return archives;
}
} // namespace

Package::Package(const Sources& sources)
{
    for (const Fragment& document : sources.OfKind("bundle"))
    {
        const Record record(document);
        record.Allow({"bundle", "quality", "optional", "paths"});
        m_Bundles.push_back({record.Text("bundle"), record.Get<std::string>("quality", "all"),
                             record.Get("optional", false), record.Texts("paths")});
    }
    for (const Fragment& document : sources.OfKind("file"))
    {
        const Record record(document);
        record.Allow({"file", "from", "text"});
        if (record.Has("text"))
            Add({record.Text("file") + ".txt", record.Text("text")}, record.Where());
        else
        {
            // The content path comes from the record, but the extension from the file on disk.
            const Path path = sources.Resolve(record.Text("from"), record.Where(), ".");
            Add({record.Text("file") + path.extension().string(), ReadFile(path)}, record.Where());
        }
    }
}

void Package::Add(PackageFile file, const Location& where)
{
    // Braces evaluate from left to right, so the digest is taken before the bytes are moved away.
    m_Entries.push_back({std::move(file.name), Digest(file.bytes), where, std::move(file.bytes)});
}

void Package::Add(Product product)
{
    m_Products.push_back(std::move(product));
}

void Package::Make(const std::function<void()>& prepare)
{
    const auto fetch = [](const Product& product) {
        return Cache::Get(Digest(product.inputs), [&] { return Join(product.make()); });
    };
    // These point into m_Products, so neither `announce` nor `prepare` may add a product.
    std::vector<const Product*> missing;
    for (const Product& product : m_Products)
        if (!Cache::Has(Digest(product.inputs)))
            missing.push_back(&product);
    for (const Product* product : missing)
        if (product->announce)
            product->announce();
    prepare();
    Jobs::ForEach("Making pictures and sounds", missing.size(), [&](size_t i) { fetch(*missing[i]); });
    // By now fetch finds the products in the cache. Going through them in their own order keeps
    // the entries independent of thread timing, and the exchange empties the list, so a second
    // Make does not add them again.
    for (const Product& product : std::exchange(m_Products, {}))
        AddCachedFiles(fetch(product), product.where);
    // The cache grows only when something was made. The loop above has just renewed the files of
    // this bake, so they survive.
    if (!missing.empty())
        Cache::Prune();
}

void Package::AddCachedFiles(const Path& cached, const Location& where)
{
    std::string index;
    std::getline(std::ifstream(cached), index);
    // Skips the line break: after an index of 40 characters the first file starts at 41.
    size_t offset = index.size() + 1;
    for (const Json& file : Json::parse(index))
    {
        // The cache file's name is the digest of the product's inputs, so it serves as the digest
        // of each file in it without reading the bytes.
        m_Entries.push_back({file["name"], cached.filename(), where, {}, cached, offset, file["size"]});
        offset += m_Entries.back().size;
    }
}

void Package::Write(const Path& folder) const
{
    const std::vector<Archive> archives = Distribute(m_Entries, m_Bundles, folder);
    create_directories(folder / kBundleFolder);
    std::vector<const Archive*> changed;
    for (const Archive& archive : archives)
        if (!archive.IsUpToDate())
            changed.push_back(&archive);
    // All drafts are complete before the first rename, so an error here leaves the old archives
    // untouched.
    Jobs::ForEach(changed.size(), [&](size_t i) { changed[i]->WriteDraft(); });

    for (const Archive* archive : changed)
        rename(archive->Draft(), archive->path);
    // Unchanged archives are listed as well, since the meta file is written anew each time.
    Json meta = Json::object();
    for (const Archive& archive : archives)
        if (archive.bundle)
            meta[archive.bundle->name] = archive.Meta();
    const Path metaPath = folder / kBundleFolder / "AssetBundlesMeta.abmeta";
    WriteFile(metaPath, meta.dump(1));
    // Clears out bundles that are no longer made, and drafts left by a bake that failed.
    for (const Path& path : FilesUnder(folder / kBundleFolder))
        if (path != metaPath && !meta.contains(path.filename().string()))
            remove(path);
}
