#pragma once

#include "engine/scene/Component.h"

/// Keeps a group of the HUD at its share of the screen's width and gives it the device's HUD scale, or less where the
/// groups of its row would meet. Unlike UIAnchor it leaves y alone, so the group slides away with its parent.
class HudAnchor final : public Component
{
public:
    static void Describe(Fields<HudAnchor>& fields);

    /// From the parent's origin, in widths of the screen.
    float relativeOffset = 0;

private:
    void WhenCreated() override { Place(); }
    void EachFrame() override { Place(); }
    void Place();

    /// What the whole row needs at scale 1.
    float m_RowWidth = 1;
};
