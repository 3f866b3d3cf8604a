#pragma once

#include "base/Enum.h"
#include "engine/scene/Component.h"

/// Small helpers for texts, colours and the children of a scene object. The readers of JSON are in base/Convert.h.
namespace Extensions
{
[[nodiscard]] inline bool IsZero(const auto& vector)
{
    return vector == std::decay_t<decltype(vector)>(0);
}

/// Ends a text that is longer than `maxLength` in "...".
[[nodiscard]] std::string Shorten(std::string_view value, int maxLength);
/// "FF8000", without the alpha.
[[nodiscard]] std::string ToHexString(Color32 color);
[[nodiscard]] int ToHex(Color32 color);
// These two truncate each channel.
[[nodiscard]] std::string ToHexString(const Color& color);
[[nodiscard]] int ToHex(const Color& color);

/// Negative, zero or positive.
[[nodiscard]] int CompareTransformsByNameAsc(const SceneObject& a, const SceneObject& b);
[[nodiscard]] int CompareTransformsByNameDesc(const SceneObject& a, const SceneObject& b);

/// A copy under `parent` at scale 1 that keeps the template's place in the world. Null without a template.
Ref<SceneObject> InstantiateChild(SceneObject& parent, Ref<SceneObject> original);
Ref<SceneObject> InstantiateChild(SceneObject& parent, std::string_view templatePath);

/// Puts the active children in a line, by name.
void ArrangeChildren(SceneObject& parent, Vec3 elementOffset, bool centerAligned, bool ascSortFlag = true);
/// Puts the active children in rows, by name.
void ArrangeChildren(SceneObject& parent, int itemsPerRow, Vec3 elementOffset, Vec3 rowOffset,
                     bool centerAlignedElements);
/// When it switches the object on, its widgets show their present state in this very frame.
void SetActiveAndUpdateWidgets(SceneObject& object, bool value);
} // namespace Extensions

namespace EnumerationExtension
{
[[nodiscard]] std::string GetStringValue(auto value)
{
    return std::string(EnumName(value));
}
} // namespace EnumerationExtension
