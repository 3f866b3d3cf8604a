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
    /// False for a column at a side of the screen, which meets no other group across it: it keeps the size that the
    /// rows have in the normal interface, and grows by the whole HUD scale also where the rows cannot.
    bool m_InRow = true;
};
