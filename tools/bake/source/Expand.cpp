/*
 * Carries out the keywords of a source tree (`for`, `let`, `if`, `each` and `<<`) and turns it
 * into plain JSON. A Fragment pairs a node with the scope in which its names are looked up.
 * Evaluate walks lists through Items and maps through Entries, and these call Expand, ApplyLet and
 * Evaluate again for what lies inside. The tree itself is not altered: Without works on a copy,
 * and new names go into new scopes.
 */
#include "bake/source/Expand.h"

namespace
{
/// Lets an expression stand where a list or a map is expected.
Fragment Structure(const Fragment& fragment)
{
    if (fragment.node->kind != Node::Kind::Expression)
        return fragment;
    return {ToNode(Evaluate(fragment), fragment.Where()), fragment.scope};
}

bool IsNull(const Node& node)
{
    return node.kind == Node::Kind::Value && node.value.is_null();
}

// What one variable of a `for` runs through. The text `1..3` is read as an expression and gives
// [1, 2, 3], a map gives key and value pairs, and null gives no rows.
Json ValuesOfVariable(const Fragment& source)
{
    Json values = Evaluate(source);
    if (values.is_string())
        values = EvaluateExpression(ToText(values), *source.scope, source.Where());
    if (values.is_array() || values.is_null())
        return values;
    if (!values.is_object())
        throw SourceError(source.Where(), "'for' needs a list, a map or a range such as 1..5");
    Json pairs = Json::array();
    for (const auto& entry : values.items())
        pairs.push_back({{"key", entry.key()}, {"value", entry.value()}});
    return pairs;
}

/// Every combination of the variables; later ones may use earlier ones.
Json Combinations(const Fragment& variables)
{
    // The single empty row gives the first variable something to extend. With `a: 1..2` and `b:
    // 1..a` the rows become {a:1}, {a:2} and then {a:1,b:1}, {a:2,b:1}, {a:2,b:2}. A variable
    // without values leaves no rows at all.
    Json rows = Json::array({Json::object()});
    for (const auto& [name, source] : variables.node->entries)
    {
        Json longer = Json::array();
        for (Json& row : rows)
            for (const Json& value : ValuesOfVariable({source, With(variables.scope, row)}))
            {
                row[name] = value;
                longer.push_back(row);
            }
        rows = std::move(longer);
    }
    return rows;
}

Json TableRows(const Fragment& table)
{
    // The first list is the header and later lists fill its columns: [name, size] and then [x, 3]
    // give {name: x, size: 3}. Maps are rows already and may stand before the header.
    Json header, rows = Json::array();
    for (const Fragment& line : Items(table))
    {
        Json cells = Evaluate(line);
        if (cells.is_object())
            rows.push_back(std::move(cells));
        else if (!cells.is_array())
            throw SourceError(line.Where(), "a row of a table must be a list or a map");
        else if (header.is_null())
            header = std::move(cells);
        else if (cells.size() > header.size())
            throw SourceError(line.Where(),
                              fmt::format("{} cells in a table of {} columns", cells.size(), header.size()));
        else
        {
            Json& row = rows.emplace_back(Json::object());
            // A short row gives null in its last columns, as indexing a JSON array past its end
            // fills it up with nulls.
            for (size_t i = 0; i < header.size(); ++i)
                row[ToText(header[i])] = cells[i];
        }
    }
    return rows;
}

std::vector<ScopePtr> RowScopes(const Fragment& table)
{
    const Json rows = table.node->kind == Node::Kind::Map ? Combinations(table) : TableRows(table);
    // A name that only some rows give is null in the others.
    Json common = {{"count", rows.size()}};
    for (const Json& row : rows)
        for (const auto& cell : row.items())
            common[cell.key()] = nullptr;
    const ScopePtr outer = With(table.scope, common);

    std::vector<ScopePtr> scopes;
    for (size_t i = 0; i < rows.size(); ++i)
    {
        Json names = {{"index", i},
                      {"previous", i > 0 ? rows[i - 1] : Json()},
                      {"next", i + 1 < rows.size() ? rows[i + 1] : Json()}};
        // Comes last, so that a column called index, previous or next wins over the built-in name.
        names.update(rows[i]);
        scopes.push_back(With(outer, names));
    }
    return scopes;
}

void Append(std::vector<Fragment>& to, const std::vector<Fragment>& more)
{
    to.insert(to.end(), more.begin(), more.end());
}
} // namespace

Json Evaluate(const Fragment& fragment)
{
    const Node& node = *fragment.node;
    if (node.kind == Node::Kind::Value)
        return node.value;
    if (node.kind == Node::Kind::Expression)
        return Interpolate(node.value.get_ref<const std::string&>(), *fragment.scope, node.where);
    // Nulls stay in a list, where they hold a place, but drop out of a map. If a key comes twice,
    // as it can with `<<`, the later value wins, though a later null does not remove the earlier
    // one.
    Json result = node.kind == Node::Kind::List ? Json::array() : Json::object();
    if (node.kind == Node::Kind::List)
        for (const Fragment& item : Items(fragment))
            result.push_back(Evaluate(item));
    else
        for (const auto& [key, source] : Entries(fragment))
            if (Json value = Evaluate(source); !value.is_null())
                result[key] = std::move(value);
    return result;
}

Json EvaluateBare(const Fragment& fragment)
{
    Json value = Evaluate(fragment);
    // Numbers, booleans and null are finished. The loop below goes one level deep, so texts in a
    // list inside the list stay texts.
    if (value.is_primitive() && !value.is_string())
        return value;
    // Iterating a text visits the text itself.
    for (Json& part : value)
        if (part.is_string())
            part = EvaluateExpression(ToText(part), *fragment.scope, fragment.Where());
    return value;
}

std::vector<Fragment> Expand(const Fragment& item)
{
    const Node& node = *item.node;
    const NodePtr table = node.Find("for"), condition = node.Find("if"), each = node.Find("each");
    if (!table && !condition && !each && !node.Find("let"))
        return {item};

    const NodePtr body = Without(item, {"for", "let", "if", "each"}).node;
    if (each && !body->entries.empty())
        throw SourceError(node.where, fmt::format("'{}' cannot stand beside 'each'", body->entries[0].key));
    std::vector<Fragment> result;
    for (const ScopePtr& row : table ? RowScopes({table, item.scope}) : std::vector{item.scope})
    {
        // `let` may use the names of the row and `if` may use both, so the order matters. The
        // table was worked out before, in the outer scope, and cannot use names from `let`.
        const ScopePtr scope = ApplyLet({item.node, row});
        if (condition && !IsTrue(Evaluate({condition, scope})))
            continue;
        // A list under `each` is spliced in item by item. Anything else is expanded in turn, so a
        // map with a `for` of its own nests one table in another.
        if (!each)
            result.push_back({body, scope});
        else if (const Fragment content = Structure({each, scope}); content.node->kind == Node::Kind::List)
            Append(result, Items(content));
        else
            Append(result, Expand(content));
    }
    return result;
}

std::vector<Fragment> Items(const Fragment& list)
{
    const Fragment source = Structure(list);
    if (source.node->kind != Node::Kind::List && !IsNull(*source.node))
        throw SourceError(list.Where(), "a list is expected");
    std::vector<Fragment> result;
    for (const NodePtr& item : source.node->items)
        Append(result, Expand({item, source.scope}));
    return result;
}

std::vector<std::pair<std::string, Fragment>> Entries(const Fragment& map)
{
    const Fragment source = Structure(map);
    if (source.node->kind != Node::Kind::Map && !IsNull(*source.node))
        throw SourceError(map.Where(), "a map is expected");
    // Done before the entries are read, so `let` may stand anywhere in the map.
    const ScopePtr scope = ApplyLet(source);
    std::vector<std::pair<std::string, Fragment>> result;
    for (const auto& [key, value] : source.node->entries)
    {
        // Expand takes these keys out of documents and list entries. One found here stands in a
        // map that did not go through it.
        if (key == "for" || key == "if" || key == "each")
            throw SourceError(value->where, fmt::format("'{}' belongs in a document or an entry of a list", key));
        // Merged entries take the place of the `<<`, so in Evaluate a key written after it
        // overrides them and they override a key written before it. Expand lets the merged map
        // carry its own `if`.
        if (key == "<<")
        {
            const Fragment merged{value, scope};
            for (const Fragment& part : value->kind == Node::Kind::List ? Items(merged) : Expand(merged))
                std::ranges::move(Entries(part), std::back_inserter(result));
        }
        else if (key.find('$') != std::string::npos)
            result.emplace_back(ToText(Interpolate(key, *scope, value->where)), Fragment{value, scope});
        else if (key != "let")
            result.emplace_back(key, Fragment{value, scope});
    }
    return result;
}

ScopePtr ApplyLet(const Fragment& map)
{
    const NodePtr names = map.node->Find("let");
    if (!names)
        return map.scope;
    // The values are evaluated in the very scope being filled, so a name may use those before it:
    // `a: 2` and `b: ${a + 1}` give b = 3.
    auto scope = std::make_shared<Scope>(map.scope);
    for (const auto& [name, value] : Entries({names, scope}))
        scope->Set(name, Evaluate(value));
    return scope;
}

Fragment Without(const Fragment& map, std::initializer_list<std::string_view> keys)
{
    // A shallow copy: it has its own list of entries but shares the child nodes.
    auto node = std::make_shared<Node>(*map.node);
    std::erase_if(node->entries, [&](const Node::Entry& entry) { return std::ranges::count(keys, entry.key) > 0; });
    return {node, map.scope};
}
