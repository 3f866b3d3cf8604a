/*
 * Turns a folder of YAML into expanded documents grouped by kind. All files are parsed first and
 * then walked three times: for plain constants, for constants made by tables, and for the
 * documents themselves. `SourceFile::ForEach` does each walk, carrying the scope that `let`
 * documents build up, and hands its results to `DefineConstants` or `Add`. The constants must all
 * be evaluated before the third walk.
 */
#include "bake/source/Sources.h"

#include "bake/package/Files.h"
#include "bake/package/Jobs.h"
#include "bake/source/Expand.h"

namespace
{
// The order decides the kind of a document that has several of these keys: `Add` takes the first
// match, so one with both `asset` and `texts` is filed under `asset`.
constexpr const char* kKinds[] = {"piece", "template", "scene",    "asset", "pictures", "sound", "map",
                                  "city",  "eachMap",  "eachCity", "file",  "bundle",   "texts", "items"};

std::vector<std::pair<Path, std::string>> ReadYamlFiles(const Path& folder)
{
    std::vector<std::pair<Path, std::string>> files;
    for (const Path& path : FilesUnder(folder))
        if (path.extension() == ".yaml")
            files.emplace_back(path, ReadFile(path));
    return files;
}

// Looks at nodes before expansion, so constants that a table will produce must be sought inside
// its `each`, which may itself be a list of documents.
bool HoldsConstants(const Node& node)
{
    const NodePtr each = node.Find("each");
    return node.Find("constants") || (each && HoldsConstants(*each)) ||
           std::ranges::any_of(node.items, [](const NodePtr& item) { return HoldsConstants(*item); });
}

bool IsOnlyLet(const Node& node)
{
    return node.entries.size() == 1 && node.Find("let");
}

/// The documents of one file. The names of a `let` document are evaluated only when a later document is asked for,
/// since they may use constants.
class SourceFile
{
public:
    SourceFile() = default;
    SourceFile(std::vector<NodePtr> documents, ScopePtr root) : m_Documents(std::move(documents)), m_Root(root) {}

    // Each call starts again from the root scope, so a walk does not depend on the ones before it.
    // A `let` reaches the wanted documents after it in the same file, not those before it.
    void ForEach(const std::function<bool(const Node&)>& wanted,
                 const std::function<void(const Fragment&)>& visit) const
    {
        ScopePtr scope = m_Root;
        std::vector<NodePtr> lets;
        for (const NodePtr& document : m_Documents)
        {
            if (IsOnlyLet(*document))
                lets.push_back(document);
            else if (wanted(*document))
            {
                // The exchange empties the queue, so a `let` is applied once per walk. Each is
                // evaluated in the scope left by the previous one and can use its names.
                for (const NodePtr& let : std::exchange(lets, {}))
                    scope = ApplyLet({let, scope});
                // The `let` of a piece waits for the piece's parameters.
                const bool isPiece = document->Find("piece") && !document->Find("for");
                for (const Fragment& expanded :
                     isPiece ? std::vector{Fragment{document, scope}} : Expand({document, scope}))
                    visit(expanded);
            }
        }
    }

private:
    std::vector<NodePtr> m_Documents;
    ScopePtr m_Root;
};
} // namespace

Sources::Sources(const Path& folder) : Sources(folder, ReadYamlFiles(folder)) {}

Sources::Sources(const Path& folder, const std::vector<std::pair<Path, std::string>>& texts) : m_Folder(folder)
{
    // Creates an empty list for each kind, since `OfKind` uses `at`, which throws for a key that
    // is not there.
    for (const char* kind : kKinds)
        m_Documents[kind];
    // This scope refers to `m_Constants` and the fragments' scopes lead back to it, so fragments
    // must not be evaluated after this object is gone.
    const auto root = std::make_shared<const Scope>(m_Constants);
    std::vector<SourceFile> files(texts.size());
    // Each job fills its own slot, so the files keep the order of `texts` whichever job ends
    // first.
    Jobs::ForEach(texts.size(), [&](size_t i) { files[i] = {ParseYaml(texts[i].second, texts[i].first), root}; });

    // Constants that are written out come first, so that the tables that make more of them can use them.
    for (const bool fromTables : {false, true})
        for (const SourceFile& file : files)
            file.ForEach(
                [&](const Node& node) { return HoldsConstants(node) && (node.entries.size() > 1) == fromTables; },
                [&](const Fragment& document) { DefineConstants(document); });
    m_Constants.EvaluateAll();
    for (const SourceFile& file : files)
        file.ForEach([](const Node&) { return true; }, [&](const Fragment& document) { Add(document); });
}

void Sources::DefineConstants(const Fragment& document)
{
    if (const auto constants = document.Find("constants"))
        for (const auto& [key, body] : Entries(*constants))
            m_Constants.Define(key, body);
}

void Sources::Add(const Fragment& document)
{
    // The constants were defined in the earlier walks. A document that holds nothing else is
    // dropped; otherwise the rest is filed without them.
    if (document.node->Find("constants") && document.node->entries.size() == 1)
        return;
    const auto kind =
        std::ranges::find_if(kKinds, [&](const char* key) { return document.node->Find(key) != nullptr; });
    if (kind == std::end(kKinds))
        throw SourceError(document.Where(),
                          fmt::format("a document needs one of the keys constants, {}", fmt::join(kKinds, ", ")));
    m_Documents[*kind].push_back(Without(document, {"constants"}));
}

Path Sources::Resolve(const std::string& name, const Location& namedAt, const Path& subfolder) const
{
    // The folder of the naming source comes first, so a file beside it hides one of the same name
    // in the subfolder.
    for (const Path& folder : {namedAt.file->parent_path(), m_Folder / subfolder})
        if (is_regular_file(folder / name))
            return (folder / name).lexically_normal();
    throw SourceError(namedAt, fmt::format("there is no file '{}'", name));
}

std::vector<Path> FilesUnder(const Path& folder)
{
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    // Directory iteration has no specified order; sorting makes the order of documents repeatable.
    std::ranges::sort(files);
    return files;
}
