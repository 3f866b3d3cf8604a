#pragma once

#include "bake/source/Node.h"

#include <map>
#include <optional>

class Scope;
using ScopePtr = std::shared_ptr<const Scope>;

/// A node together with the names that its expressions see.
struct Fragment
{
    NodePtr node;
    ScopePtr scope;

    const Location& Where() const { return node->where; }

    /// The value of a key of this map, if it has one.
    std::optional<Fragment> Find(std::string_view key) const;
};

/// The names that every source sees. Each is evaluated when first asked for, so they may be defined in any order;
/// after `EvaluateAll` nothing changes any more and any thread may read them.
class Constants
{
public:
    /// The key is a name, or a name with arguments: "items(amounts)".
    void Define(const std::string& key, const Fragment& body);
    void EvaluateAll();

    const Json* Find(std::string_view name);
    std::optional<Json> Call(std::string_view name, const std::vector<Json>& arguments, const Location& where) const;

private:
    struct Constant
    {
        Fragment body;
        std::optional<std::vector<std::string>> parameters;
        std::optional<Json> value;
        bool evaluating = false;
    };

    std::map<std::string, Constant, std::less<>> m_Constants;
};

/// Names and their values, in front of those of an outer scope and finally the constants.
class Scope
{
public:
    explicit Scope(Constants& constants) : m_Constants(constants) {}
    explicit Scope(ScopePtr outer) : m_Constants(outer->m_Constants), m_Outer(std::move(outer)) {}

    void Set(const std::string& name, Json value) { m_Values[name] = std::move(value); }
    const Json* Find(std::string_view name) const;
    Constants& GetConstants() const { return m_Constants; }

private:
    Constants& m_Constants;
    ScopePtr m_Outer;
    std::map<std::string, Json, std::less<>> m_Values;
};

/// A scope with the entries of a map in front of `outer`.
ScopePtr With(ScopePtr outer, const Json& names);
