#pragma once

#include "base/Value.h"

#include <functional>

/// Calls `visit` with every value below the root, containers included.
inline void VisitAll(Value& root, const std::function<void(Value&)>& visit)
{
    const auto enter = [&](Value& child) {
        visit(child);
        VisitAll(child, visit);
    };
    if (List* list = root.IfList())
        std::ranges::for_each(*list, enter);
    else if (Dictionary* record = root.IfDictionary())
        for (auto& [key, child] : *record)
            enter(child);
}
