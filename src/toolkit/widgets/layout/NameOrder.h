#pragma once

#include "base/Text.h"
#include "engine/scene/Component.h"

#include <algorithm>

/// Sorts objects, or components by their objects. Names compare as text, so "10" comes before "2", and objects of one
/// name keep their order.
template <class T>
void SortByName(std::vector<Ref<T>>& things)
{
    const auto nameOf = [](const Ref<T>& thing) -> const std::string& {
        if constexpr (std::same_as<T, SceneObject>)
            return thing->Name();
        else
            return thing->GetSceneObject().Name();
    };
    std::ranges::stable_sort(things, [](const auto& a, const auto& b) { return Text::Compare(a, b) < 0; }, nameOf);
}

/// The components on an object and its active descendants, in that order.
template <class T>
[[nodiscard]] std::vector<Ref<T>> ComponentsByName(const SceneObject& root)
{
    std::vector<Ref<T>> components = root.GetComponentsInChildren<T>();
    SortByName(components);
    return components;
}
