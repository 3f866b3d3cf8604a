#pragma once

#include "engine/scene/Component.h"

class UIWidget;

/// Scales its object, a background, to fit round another widget: when it first runs, and when it is told to.
class UIResizer final : public Component
{
public:
    static void Describe(Fields<UIResizer>& fields);

    void UpdateSize();

private:
    void WhenFirstRun() override { UpdateSize(); }

    Ref<UIWidget> m_contentSource;
    bool m_resizeWidth = false;
    bool m_resizeHeight = false;
    /// On each side.
    Vec2 m_borderSize{0, 0};
    Vec2 m_minSize{0, 0};
};
