/*
 * Gathers documents, tables of texts and the catalogue's additions into JSON files keyed by
 * content path. Values enter through Merge, so several documents may build up one file. Stored
 * objects keep their components as a map, which can still be merged by key; Files turns a copy
 * into the final form, and AddTo writes that to the package.
 */
#include "bake/objects/Data.h"

#include "bake/catalogue/Catalogue.h"
#include "bake/objects/Layout.h"
#include "bake/package/Jobs.h"
#include "bake/package/Package.h"
#include "bake/source/Record.h"

namespace
{
// Lists are joined, maps are merged key by key, and other values must be equal: [1] and [2] give
// [1, 2], while 3 and 4 throw. A new key starts as null and takes the value whole.
void MergeValues(Json& into, const Json& more, const std::string& field, const Location& where)
{
    if (into.is_null())
        into = more;
    else if (into.is_array() && more.is_array())
        into.insert(into.end(), more.begin(), more.end());
    else if (into.is_object() && more.is_object())
        for (const auto& entry : more.items())
            MergeValues(into[entry.key()], entry.value(), entry.key(), where);
    else if (into != more)
        throw SourceError(where,
                          fmt::format("'{}' is {} here, but {} in another document", field, more.dump(), into.dump()));
}
} // namespace

Data::Data(const Sources& sources)
{
    AddDocuments(sources);
    AddTexts(sources);
    // Comes last, so that documents and texts are already in place when the catalogue is added.
    AddCatalogue(sources, *this);
}

void Data::AddDocuments(const Sources& sources)
{
    struct Document
    {
        std::string kind;
        Fragment source;
        double order;
        std::string path;
        Json value;
    };

    std::vector<Document> documents;
    for (const std::string kind : {"template", "scene", "asset"})
        for (const Fragment& source : sources.OfKind(kind))
        {
            const Record record(source);
            // The kind and `order` are taken out because Layout would refuse them as unknown keys.
            documents.push_back({kind, Without(source, {kind, "order"}), record.Get("order", 0.0), record.Text(kind)});
        }
    // Lists are joined in this order. Documents of equal order keep the one they were collected
    // in.
    std::ranges::stable_sort(documents, {}, &Document::order);

    const Layout layout(sources);
    // A job writes to its own document alone; m_Files is filled afterwards, in sorted order.
    Jobs::ForEach(documents.size(), [&](size_t i) {
        Document& document = documents[i];
        document.value = document.kind == "asset" ? Evaluate(document.source)
                                                  : layout.Build(document.source, Path(document.path).filename());
    });
    for (const Document& document : documents)
        Merge((document.kind == "scene" ? "Scenes/" : "") + document.path + "." + document.kind, document.value,
              document.source.Where());
}

void Data::AddTexts(const Sources& sources)
{
    std::map<std::string, std::map<std::string, Fragment>> languages;
    for (const Fragment& document : sources.OfKind("texts"))
    {
        const Record record(document);
        record.Allow({"texts", "language"});
        auto& texts = languages[record.Get<std::string>("language", "en")];
        for (const auto& [key, text] : Entries(record.Source("texts")))
            if (const auto [known, added] = texts.emplace(key, text); !added)
                throw SourceError(text.Where(), fmt::format("the text '{}' is already defined at {}", key,
                                                            known->second.Where().Text()));
    }
    for (const auto& [language, texts] : languages)
    {
        // The keys are known to differ, so the table need not be searched for each.
        Json::object_t table;
        for (const auto& [key, text] : texts)
        {
            const Json value = Evaluate(text);
            // Unquoted text in brackets or braces can read as a list or a map.
            if (value.is_structured())
                throw SourceError(text.Where(), fmt::format("the text '{}' needs quotes", key));
            if (!value.is_null())
                table.emplace_back(key, ToText(value));
        }
        Merge(fmt::format("GameData/Localization/localization_{}.json", language), table, {});
    }
}

void Data::Merge(const std::string& name, const Json& value, const Location& where)
{
    // try_emplace keeps the place of the first document, which Files and AddTo report later.
    MergeValues(m_Files.try_emplace(name, File{{}, where}).first->second.value, value, name, where);
}

std::map<std::string, Json> Data::Files() const
{
    std::map<std::string, Json> files;
    for (const auto& [name, file] : m_Files)
    {
        Json& value = files[name] = file.value;
        // Checked here and not while merging, since any of the merged documents may supply the
        // type.
        if (name.ends_with(".asset") && !value.contains("type"))
            throw SourceError(file.where, "the asset has no 'type'");
        if (name.ends_with(".template") || name.ends_with(".scene"))
            Layout::ListComponents(value);
    }
    return files;
}

void Data::AddTo(Package& package) const
{
    for (const auto& [name, value] : Files())
        package.Add({name, value.dump()}, m_Files.at(name).where);
}
