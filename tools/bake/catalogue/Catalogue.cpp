/*
 * Collects the items of all `items` documents and merges them into two data files. ReadEntries
 * brings rows and list entries to one form and adds shared and counted values; ItemFields then
 * spells out an entry's fields, and File sorts them into lists by the document's kind. Ids must be
 * unique across the documents, because these share one map of known ids.
 */
#include "bake/catalogue/Catalogue.h"

#include "bake/catalogue/ItemFields.h"
#include "bake/objects/Data.h"
#include "bake/source/Record.h"

namespace
{
/// An item as it is written, with short forms.
struct Entry
{
    Json keys;
    Location where;
};

// The first row names the columns: ["id", "text"] followed by [101, "oak"] gives {"id": 101,
// "text": "oak"}. Each later row needs exactly as many cells, and a table without rows gives no
// entries.
std::vector<Entry> ReadRows(const Fragment& table)
{
    const std::vector<Fragment> rows = Items(table);
    std::vector<Entry> entries;
    const Json columns = rows.empty() ? Json() : Evaluate(rows.front());
    for (size_t row = 1; row < rows.size(); ++row)
    {
        const Json cells = Evaluate(rows[row]);
        if (!cells.is_array() || cells.size() != columns.size())
            throw SourceError(rows[row].Where(), fmt::format("the row needs {} cells", columns.size()));
        Entry& entry = entries.emplace_back(Json::object(), rows[row].Where());
        for (size_t column = 0; column < columns.size(); ++column)
            entry.keys[ToText(columns[column])] = cells[column];
    }
    return entries;
}

/// The document's items, each with what the document says of all of them.
std::vector<Entry> ReadEntries(const Record& document)
{
    document.Allow({"items", "rows", "list", "all", "first", "levels", "chain"});
    std::vector<Entry> entries = document.Has("rows") ? ReadRows(document.Source("rows")) : std::vector<Entry>();
    for (const Record& record : document.Records("list"))
        entries.push_back({record.ToJson(), record.Where()});

    const Json shared = document.Get("all", Json::object());
    const bool isChain = document.Get("chain", false);
    // Positions run on from the rows into the list. With "first": 100 the third item gets the id
    // 102, the sort index 13 and, with "levels" or "chain", the level 3. An item with an id of its
    // own still uses up its position.
    int position = 0;
    for (Entry& entry : entries)
    {
        // Whatever the item says itself is there already, and stays.
        for (const auto& field : shared.items())
            entry.keys.emplace(field.key(), Json(field.value()));
        if (document.Has("first"))
            entry.keys.emplace("id", document.Get<int>("first") + position);
        if (!entry.keys["id"].is_number_integer())
            throw SourceError(entry.where, "the item has no id");
        ++position;
        entry.keys.emplace("m_sortIndex", 10 + position);
        entry.keys.emplace("m_itemLevel", isChain || document.Get("levels", false) ? position : 1);
    }
    // A chain of 100, 101 and 102 links 100 to 101 and 101 to 102; the last gets no link here.
    // Later levels without a text take the first one's text, or else its id, so that they share
    // one name.
    for (size_t level = 1; isChain && level < entries.size(); ++level)
    {
        entries[level - 1].keys["m_upgradeItemId"] = entries[level].keys["id"];
        entries[level].keys.emplace("text", entries[0].keys.value("text", entries[0].keys["id"]));
    }
    return entries;
}

// A document without a language counts as English. Of two texts with the same key the first stays,
// since insert doesn't replace.
std::map<std::string, Fragment> EnglishTexts(const Sources& sources)
{
    std::map<std::string, Fragment> texts;
    for (const Fragment& document : sources.OfKind("texts"))
        if (const Record record(document); record.Get<std::string>("language", "en") == "en")
            for (const auto& entry : Entries(record.Source("texts")))
                texts.insert(entry);
    return texts;
}

/// Every class has a list of its own; those of the kinds of quest task stand together in a container of their own.
void File(Json& lists, const std::string& kind, Json item)
{
    // The kind "Oak" goes to m_OakItems, and "OakTask" to m_OakTaskItems inside the task
    // container.
    Json& container = kind.ends_with("Task") ? lists["m_QuestTaskItemContainer"] : lists;
    container[fmt::format("m_{}Items", kind)].push_back(std::move(item));
}
} // namespace

void AddCatalogue(const Sources& sources, Data& data)
{
    if (sources.OfKind("items").empty())
        return;
    const auto texts = EnglishTexts(sources);
    std::map<int, Location> known;
    Json lists = Json::object();
    Json borrowed = Json::array();
    for (const Fragment& source : sources.OfKind("items"))
    {
        const Record document(source);
        for (const Entry& entry : ReadEntries(document))
        {
            const int id = entry.keys["id"];
            if (const auto [earlier, added] = known.emplace(id, entry.where); !added)
                throw SourceError(entry.where,
                                  fmt::format("the id {} is already used at {}", id, earlier->second.Text()));

            ItemFields item(entry.keys, entry.where, *source.scope);
            if (const auto name = texts.find(item.fields["m_itemNameKey"]); name != texts.end())
                item.fields.emplace("m_itemDev2DevKey", Evaluate(name->second));
            if (item.picture != id)
                borrowed.push_back({{"m_SrcItemId", item.picture}, {"m_DstItemId", id}});
            // Empties item.fields, so it has to follow everything that reads them.
            File(lists, document.Text("items"), std::move(item.fields));
        }
    }

    const Location where = sources.OfKind("items").front().Where();
    data.Merge("Prefabs/Data/ItemContainer.template",
               {{"name", "ItemContainer"}, {"components", {{"ItemContainer", lists}}}}, where);
    data.Merge("GameData/Settings/ImageManagerSettings.asset",
               {{"type", "ImageManagerSettings"}, {"m_ImageResolveData", borrowed}}, where);
}
