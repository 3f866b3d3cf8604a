#pragma once

#include "engine/scene/Component.h"

/// Spreads its object's children over depth, so that the lower on the screen cover the higher.
class UILayerSplitter final : public Component
{
public:
    static void Describe(Fields<UILayerSplitter>& fields);

    /// Late in this frame.
    void SplitChildren() { m_PendingSplitFlag = true; }
    void SplitChildrenImmediate();

    float LayerThickness = 1;

private:
    void EachLateFrame() override;

    bool m_PendingSplitFlag = false;
};
