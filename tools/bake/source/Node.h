#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using Json = nlohmann::ordered_json;
using Path = std::filesystem::path;

/// A line of a source file.
struct Location
{
    std::shared_ptr<const Path> file;
    int line = 0;

    std::string Text() const;
};

/// A mistake in a source. Its message starts with the file and the line.
class SourceError : public std::runtime_error
{
public:
    SourceError(const Location& where, const std::string& reason);

    /// The same mistake, with one more line on how it was reached.
    SourceError(const SourceError& cause, const std::string& step, const Location& where);
};

struct Node;
using NodePtr = std::shared_ptr<const Node>;

/// A piece of YAML as it was written, before its expressions are evaluated. Immutable and shared.
struct Node
{
    enum class Kind
    {
        Value,
        Expression,
        List,
        Map
    };

    struct Entry
    {
        std::string key;
        NodePtr value;
    };

    Kind kind = Kind::Value;
    Location where;
    Json value; ///< Of a value; for an expression, the text that holds it.
    std::vector<NodePtr> items;
    std::vector<Entry> entries;

    NodePtr Find(std::string_view key) const;
};

/// The documents of a YAML text, without the empty ones.
std::vector<NodePtr> ParseYaml(const std::string& text, const Path& file);

/// A node that stands for a finished value.
NodePtr ToNode(const Json& value, const Location& where);

/// The position of the brace that closes the one at `open`, or npos if the line ends first.
size_t FindClosingBrace(std::string_view text, size_t open);
