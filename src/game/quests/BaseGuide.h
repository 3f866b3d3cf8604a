#pragma once

#include "engine/scene/Component.h"

/// Shows the guide's pointer over its object for a while. TODO(guide)
class BaseGuide final : public Component
{
public:
    static void Describe(Fields<BaseGuide>& fields);
    /// Shows the guide on a view's object and answers it; null when that has none.
    static Ref<BaseGuide> ShowOn(const Component& view, float time);

    void ShowGuide(float time = 5) {}
    void HideGuide() {}

private:
    /// Null for its own object.
    Ref<SceneObject> m_GuidePosition;
};
