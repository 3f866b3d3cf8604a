#pragma once

#include "bake/source/Expression.h"

/// The finished value of a fragment: expressions evaluated, tables expanded, null entries left out.
Json Evaluate(const Fragment& fragment);

/// Like `Evaluate`, but texts (alone or in a list) count as bare expressions: `at: [w / 2, 0]`.
Json EvaluateBare(const Fragment& fragment);

/// What a list entry or document stands for once its `for`, `let`, `if` and `each` are carried out.
std::vector<Fragment> Expand(const Fragment& item);

/// The expanded entries of a list. Null counts as an empty list.
std::vector<Fragment> Items(const Fragment& list);

/// The entries of a map in order, with their keys interpolated and `let` and `<<` carried out.
std::vector<std::pair<std::string, Fragment>> Entries(const Fragment& map);

/// The fragment's scope with the names of its `let`.
ScopePtr ApplyLet(const Fragment& map);

/// The same map without some keys.
Fragment Without(const Fragment& map, std::initializer_list<std::string_view> keys);
