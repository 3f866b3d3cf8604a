/*
 * Gives children a depth by their place on the screen, at once or, however often it was asked in
 * between, once late in the frame.
 */
#include "game/gui/windows/UILayerSplitter.h"

#include "engine/scene/Fields.h"

#include <algorithm>

namespace
{
/// A screen's height weighs ten times its width.
float SortKey(const Ref<SceneObject>& child)
{
    const Vec3 position = child->LocalPosition();
    // Key 0 to 10 from height, 0 to 1 from width: (-1024, 0) gives 5 and (1024, -100) about 5.35,
    // so the left one lies in front though it stands higher.
    return 10 * (position.y + 768) / 1536 + (position.x + 1024) / 2048;
}
} // namespace

void UILayerSplitter::Describe(Fields<UILayerSplitter>& fields)
{
    fields.Optional("LayerThickness", &UILayerSplitter::LayerThickness);
}
REGISTER_CLASS(UILayerSplitter);

void UILayerSplitter::EachLateFrame()
{
    if (std::exchange(m_PendingSplitFlag, false))
        SplitChildrenImmediate();
}

void UILayerSplitter::SplitChildrenImmediate()
{
    std::vector<Ref<SceneObject>> children = GetSceneObject().Children();
    // Stable, so children with equal keys keep their order.
    std::ranges::stable_sort(children, {}, SortKey);
    for (float place = 0; const Ref<SceneObject>& child : children)
        child->SetLocalZ(LayerThickness * place++);
}
