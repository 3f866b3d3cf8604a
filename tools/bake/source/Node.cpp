/*
 * Reads YAML into trees of Node that remember the file and line of their parts. ParseYaml first
 * hides every `${...}` from the YAML parser, then Convert builds the nodes recursively and brings
 * the hidden text back in scalars and keys. A scalar with a `$` becomes an Expression to be
 * evaluated later, others become plain values. ToNode builds the same kind of tree from a JSON
 * value.
 */
#include "bake/source/Node.h"

#include <yaml-cpp/yaml.h>

#include <charconv>

namespace
{
// YAML would read the braces, commas and colons of an expression as its own, so expressions pass through it in hex.
constexpr std::string_view kHiddenStart = "$<<";
// Not a hex digit, so the first one after the start ends the hidden part.
constexpr char kHiddenEnd = '>';

std::string HideExpressions(std::string_view text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i)
    {
        // `${a}` becomes `$<<61>`. An expression never crosses the end of a line, so hiding it
        // leaves the line numbers of YAML correct. Without a closing brace the text stays as it
        // is.
        const size_t end = text.substr(i, 2) == "${" ? FindClosingBrace(text, i + 1) : std::string::npos;
        if (end == std::string::npos)
        {
            result += text[i];
            continue;
        }
        result += kHiddenStart;
        for (const char c : text.substr(i + 2, end - i - 2))
            result += fmt::format("{:02x}", static_cast<unsigned char>(c));
        result += kHiddenEnd;
        i = end;
    }
    return result;
}

std::string RevealExpressions(std::string text)
{
    // The step at the end moves past the `$` just restored.
    for (size_t start = 0; (start = text.find(kHiddenStart, start)) != std::string::npos; ++start)
    {
        const size_t end = text.find(kHiddenEnd, start);
        if (end == std::string::npos)
            break;
        std::string expression = "${";
        for (size_t i = start + kHiddenStart.size(); i + 2 <= end; i += 2)
        {
            unsigned char c = '?';
            std::from_chars(&text[i], &text[i + 2], c, 16);
            expression += static_cast<char>(c);
        }
        text.replace(start, end + 1 - start, expression + '}');
    }
    return text;
}

/// Numbers with leading zeros stay text: they are padded ids.
Json PlainScalar(const std::string& text)
{
    if (text == "true" || text == "false")
        return text == "true";
    // Looks past the sign: `007` and `-07` stay text, while `0` and `-0.5` go on to be numbers.
    const size_t digit = text.starts_with('-') ? 1 : 0;
    if (text.find_first_not_of("0123456789.e-") != std::string::npos ||
        (text.size() > digit + 1 && text[digit] == '0' && text[digit + 1] != '.'))
        return text;
    const char* end = text.data() + text.size();
    // Counts only if the whole text is read. `1.5` stops at the dot here and is then read as a
    // real number; `1.2.3` fits neither and stays text.
    if (int64_t whole = 0; !text.empty() && std::from_chars(text.data(), end, whole).ptr == end)
        return whole;
    if (double real = 0; !text.empty() && std::from_chars(text.data(), end, real).ptr == end)
        return real;
    return text;
}

NodePtr Convert(const YAML::Node& yaml, const Location& where)
{
    auto node = std::make_shared<Node>();
    node->where = where;
    // Marks in yaml-cpp count lines from 0.
    const auto placeOf = [&](const YAML::Node& child) { return Location{where.file, child.Mark().line + 1}; };
    if (yaml.IsScalar())
    {
        // The hidden form starts with `$` too, so this works before the text is revealed.
        const bool hasExpression = yaml.Scalar().find('$') != std::string::npos;
        node->kind = hasExpression ? Node::Kind::Expression : Node::Kind::Value;
        // yaml-cpp gives an unquoted scalar the tag `?`, so a quoted '5' stays text. Quotes do not
        // stop a `$`, though.
        if (hasExpression)
            node->value = RevealExpressions(yaml.Scalar());
        else
            node->value = yaml.Tag() == "?" ? PlainScalar(yaml.Scalar()) : Json(yaml.Scalar());
    }
    else if (yaml.IsSequence())
    {
        node->kind = Node::Kind::List;
        for (const YAML::Node& item : yaml)
            node->items.push_back(Convert(item, placeOf(item)));
    }
    else if (yaml.IsMap())
    {
        node->kind = Node::Kind::Map;
        std::unordered_set<std::string> keys;
        for (const auto& entry : yaml)
        {
            const Location place = placeOf(entry.first);
            if (!entry.first.IsScalar())
                throw SourceError(place, "a key must be a text");
            std::string key = RevealExpressions(entry.first.Scalar());
            // yaml-cpp does not refuse a repeated key. This also rules out a second `<<`; several
            // maps are merged by giving it a list.
            if (!keys.insert(key).second)
                throw SourceError(place, fmt::format("the key '{}' is given twice", key));
            node->entries.push_back({std::move(key), Convert(entry.second, place)});
        }
    }
    return node;
}
} // namespace

std::string Location::Text() const
{
    return fmt::format("{}:{}", file ? file->string() : "?", line);
}

SourceError::SourceError(const Location& where, const std::string& reason)
    : std::runtime_error(fmt::format("{}: {}", where.Text(), reason))
{}

// Puts the new step below the message of the cause, so nested steps read from the innermost
// outwards.
SourceError::SourceError(const SourceError& cause, const std::string& step, const Location& where)
    : std::runtime_error(fmt::format("{}\n    {} at {}", cause.what(), step, where.Text()))
{}

NodePtr Node::Find(std::string_view key) const
{
    // Nodes that are not maps have no entries and give null, so callers need not check the kind
    // first.
    const auto entry = std::ranges::find(entries, key, &Entry::key);
    return entry == entries.end() ? nullptr : entry->value;
}

std::vector<NodePtr> ParseYaml(const std::string& text, const Path& file)
{
    const auto name = std::make_shared<const Path>(file);
    try
    {
        std::vector<NodePtr> documents;
        for (const YAML::Node& document : YAML::LoadAll(HideExpressions(text)))
            if (!document.IsNull())
                documents.push_back(Convert(document, {name, document.Mark().line + 1}));
        return documents;
    }
    catch (const YAML::Exception& error)
    {
        throw SourceError({name, error.mark.line + 1}, error.msg);
    }
}

NodePtr ToNode(const Json& value, const Location& where)
{
    auto node = std::make_shared<Node>();
    // All parts get the same place, as a computed value has no lines of its own.
    node->where = where;
    if (value.is_array())
    {
        node->kind = Node::Kind::List;
        for (const Json& item : value)
            node->items.push_back(ToNode(item, where));
    }
    else if (value.is_object())
    {
        node->kind = Node::Kind::Map;
        for (const auto& entry : value.items())
            node->entries.push_back({entry.key(), ToNode(entry.value(), where)});
    }
    else
        node->value = value;
    return node;
}

// `open` must be the index of the opening brace, which raises the depth to 1. In `{a: {b: 1}}` the
// depth runs 1, 2, 1, 0 and the result is 10. Braces in single quotes do not count.
// HideExpressions and Interpolate both rely on this, so they agree on where an expression ends.
size_t FindClosingBrace(std::string_view text, size_t open)
{
    int depth = 0;
    bool quoted = false;
    for (size_t i = open; i < text.size() && text[i] != '\n'; ++i)
    {
        if (text[i] == '\'')
            quoted = !quoted;
        else if (!quoted && text[i] == '{')
            ++depth;
        else if (!quoted && text[i] == '}' && --depth == 0)
            return i;
    }
    return std::string::npos;
}
