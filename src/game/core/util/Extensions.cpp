/*
 * Shortens texts, turns colours into hex, and copies and lays out scene objects. The colour
 * overloads for Color go through Truncated() to those for Color32, so both give the same form.
 * Both ArrangeChildren() overloads collect the active children sorted by name and leave the
 * placing to PutInRows(); a single line is just one row that holds them all.
 */
#include "game/core/util/Extensions.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "base/Text.h"
#include "game/content/DynamicContentProvider.h"

namespace
{
Color32 Truncated(const Color& color)
{
    // A channel of 0.5 gives 127.5 and so 127.
    const auto byte = [](float channel) { return Saturate<std::uint8_t>(channel * 255); };
    return {byte(color.r), byte(color.g), byte(color.b)};
}

std::vector<Ref<SceneObject>> ActiveChildrenByName(const SceneObject& parent, bool ascending)
{
    // A dying child is left out so that it takes up no place in the row. Only this list is sorted,
    // not the parent's own order.
    auto children =
        Filtered(parent.Children(), [](const auto& child) { return child->IsActive() && !child->IsDying(); });
    const auto compare = ascending ? Extensions::CompareTransformsByNameAsc : Extensions::CompareTransformsByNameDesc;
    std::ranges::stable_sort(children, [&](const auto& a, const auto& b) { return compare(*a, *b) < 0; });
    return children;
}

void PutInRows(const std::vector<Ref<SceneObject>>& children, int perRow, Vec3 step, Vec3 rowStep, bool centered)
{
    // At least 1, because the division below fails on 0, which a parent without active children
    // passes in.
    perRow = std::max(perRow, 1);
    // Three per row with a step of 10 start at -10 and stand at -10, 0 and 10. A last row that is
    // not full starts at the same edge and is not centred by itself.
    const Vec3 start = centered ? -0.5f * static_cast<float>(perRow - 1) * step : Vec3(0);
    for (int index = 0; const auto& child : children)
    {
        const auto [row, column] = std::div(index++, perRow);
        child->SetLocalPosition(start + static_cast<float>(column) * step + static_cast<float>(row) * rowStep);
    }
}
} // namespace

std::string Extensions::Shorten(std::string_view value, int maxLength)
{
    // The dots count towards the limit: at 8, "Locomotive" becomes "Locom...". An empty text also
    // gives "...", as does a longer one with a limit of 3 or less.
    if (!value.empty() && Text::Length(value) <= maxLength)
        return std::string(value);
    return Text::Left(value, std::max(maxLength - 3, 0)) + "...";
}

std::string Extensions::ToHexString(Color32 color)
{
    return Format("{0:X2}{1:X2}{2:X2}", color.r, color.g, color.b);
}

int Extensions::ToHex(Color32 color)
{
    // Red is the highest byte: 255, 128, 0 gives 0xFF8000.
    return color.r << 16 | color.g << 8 | color.b;
}

std::string Extensions::ToHexString(const Color& color)
{
    return ToHexString(Truncated(color));
}

int Extensions::ToHex(const Color& color)
{
    return ToHex(Truncated(color));
}

int Extensions::CompareTransformsByNameAsc(const SceneObject& a, const SceneObject& b)
{
    return Text::Compare(a.Name(), b.Name());
}

int Extensions::CompareTransformsByNameDesc(const SceneObject& a, const SceneObject& b)
{
    // Swapping the arguments keeps equal names at 0, so the stable sort leaves them in child order
    // in both directions.
    return CompareTransformsByNameAsc(b, a);
}

Ref<SceneObject> Extensions::InstantiateChild(SceneObject& parent, Ref<SceneObject> original)
{
    if (!original)
        return nullptr;
    const auto child = Instantiate(original, parent);
    // The template's local place is set as the world place, so the parent's own position does not
    // shift the copy.
    child->SetPosition(original->LocalPosition());
    child->SetRotation(original->LocalRotation());
    child->SetLocalScale(Vec3(1));
    return child;
}

Ref<SceneObject> Extensions::InstantiateChild(SceneObject& parent, std::string_view templatePath)
{
    return InstantiateChild(parent, DynamicContentProvider::Load<SceneObject>(templatePath));
}

void Extensions::ArrangeChildren(SceneObject& parent, Vec3 elementOffset, bool centerAligned, bool ascSortFlag)
{
    const auto children = ActiveChildrenByName(parent, ascSortFlag);
    PutInRows(children, CountOf(children), elementOffset, {}, centerAligned);
}

void Extensions::ArrangeChildren(SceneObject& parent, int itemsPerRow, Vec3 elementOffset, Vec3 rowOffset,
                                 bool centerAlignedElements)
{
    PutInRows(ActiveChildrenByName(parent, true), itemsPerRow, elementOffset, rowOffset, centerAlignedElements);
}

void Extensions::SetActiveAndUpdateWidgets(SceneObject& object, bool value)
{
    // Panels are rebuilt after every hook of the frame and before it is drawn, so the widgets need no nudge.
    object.SetActive(value);
}
