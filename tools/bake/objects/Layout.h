#pragma once

#include "bake/source/Sources.h"

/// Turns the object trees of the sources into those that the engine loads: pieces, sizes and rows are resolved.
class Layout
{
public:
    explicit Layout(const Sources& sources);

    /// The engine's form of the tree. Until `ListComponents`, the root's components are a map by class, which merges.
    Json Build(const Fragment& root, const std::string& name) const;

    static void ListComponents(Json& object);

private:
    std::map<std::string, Fragment> m_Pieces;
};
