/*
 * Resolves names for expressions: a scope looks through its own values, then outward, and ends at
 * the shared constants. Constants are stored unevaluated and computed on the first `Find`, which
 * may recurse through `Evaluate` into other constants. Those with parameters are reached through
 * `Call` and are evaluated anew each time.
 */
#include "bake/source/Scope.h"

#include "bake/source/Expand.h"

#include <regex>

std::optional<Fragment> Fragment::Find(std::string_view key) const
{
    if (NodePtr value = node->Find(key))
        return Fragment{std::move(value), scope};
    return std::nullopt;
}

void Constants::Define(const std::string& key, const Fragment& body)
{
    // For "items(amounts)" `open` is 5: the words after it give the parameter `amounts`, and the
    // first 5 characters give the name `items`. Without a parenthesis `open` is npos, so `substr`
    // keeps the whole key and `parameters` stays unset.
    const size_t open = key.find('(');
    Constant constant{body};
    if (open != std::string::npos)
    {
        static const std::regex kWord(R"(\w+)");
        constant.parameters.emplace(std::sregex_token_iterator(key.begin() + open, key.end(), kWord),
                                    std::sregex_token_iterator());
    }
    const auto [known, added] = m_Constants.emplace(key.substr(0, open), std::move(constant));
    if (!added)
        throw SourceError(body.Where(), fmt::format("the constant '{}' is already defined at {}", known->first,
                                                    known->second.body.Where().Text()));
}

void Constants::EvaluateAll()
{
    for (const auto& [name, constant] : m_Constants)
        Find(name);
}

const Json* Constants::Find(std::string_view name)
{
    const auto found = m_Constants.find(name);
    if (found == m_Constants.end() || found->second.parameters)
        return nullptr;
    Constant& constant = found->second;
    if (!constant.value)
    {
        // The flag is set before the body is evaluated. With `a: $b` and `b: $a`, the lookup of
        // `a` made from `b` finds it set and throws instead of recursing forever.
        if (std::exchange(constant.evaluating, true))
            throw SourceError(constant.body.Where(), fmt::format("the constant '{}' depends on itself", name));
        constant.value = Evaluate(constant.body);
    }
    return &*constant.value;
}

std::optional<Json> Constants::Call(std::string_view name, const std::vector<Json>& arguments,
                                    const Location& where) const
{
    const auto found = m_Constants.find(name);
    if (found == m_Constants.end() || !found->second.parameters)
        return std::nullopt;
    const auto& parameters = *found->second.parameters;
    if (arguments.size() > parameters.size())
        throw SourceError(where, fmt::format("'{}' takes at most {} arguments", name, parameters.size()));
    // The new scope sits on the one where the constant was defined, not the caller's, so the body
    // cannot see the caller's local names.
    auto scope = std::make_shared<Scope>(found->second.body.scope);
    // Parameters without an argument are set to null, which also keeps an outer name of the same
    // spelling from showing through.
    for (size_t i = 0; i < parameters.size(); ++i)
        scope->Set(parameters[i], i < arguments.size() ? arguments[i] : Json());
    try
    {
        return Evaluate({found->second.body.node, scope});
    }
    catch (const SourceError& error)
    {
        throw SourceError(error, fmt::format("in '{}', called", name), where);
    }
}

const Json* Scope::Find(std::string_view name) const
{
    // The innermost scope is searched first, so a local name hides an outer one and a constant.
    for (const Scope* scope = this; scope; scope = scope->m_Outer.get())
        if (const auto found = scope->m_Values.find(name); found != scope->m_Values.end())
            return &found->second;
    return m_Constants.Find(name);
}

ScopePtr With(ScopePtr outer, const Json& names)
{
    auto scope = std::make_shared<Scope>(std::move(outer));
    for (const auto& entry : names.items())
        scope->Set(entry.key(), entry.value());
    return scope;
}
