#pragma once

#include "base/Vectors.h"
#include "engine/scene/Component.h"

/// Keeps a group of the HUD at its share of the screen's width and gives it the device's HUD scale, or less where the
/// groups of its row would meet. With the bigger interface on a screen too narrow for a row to grow in one line, the
/// row stands in two: its groups grow as the columns do, and those that would meet step aside by their shift. Unlike
/// UIAnchor it leaves y alone but for that shift, so the group slides away with its parent.
class HudAnchor final : public Component
{
public:
    static void Describe(Fields<HudAnchor>& fields);

    /// From the parent's origin, in widths of the screen.
    float relativeOffset = 0;

    /// How far the group stands raised over the open settings drawer now, in its parent's units.
    [[nodiscard]] float Raised() const { return m_Lifted * GetSceneObject().LocalScale().y; }

private:
    void WhenCreated() override;
    void EachFrame() override { Place(); }
    void Place();
    [[nodiscard]] static bool IsDrawerOpen();

    /// What the whole row needs at scale 1.
    float m_RowWidth = 1;
    /// False for a column at a side of the screen, which meets no other group across it: it keeps the size that the
    /// rows have in the normal interface, and grows by the whole HUD scale also where the rows cannot.
    bool m_InRow = true;
    /// Where the group goes while the rows stand in two lines, in its own units: to the second line, or along the
    /// first into the room that another group left; a column moves clear of the second line.
    Vec2 m_WrapShift{0, 0};
    /// Of the size that the rows then have, for a group that must fit between others in its line.
    float m_WrapScale = 1;
    /// For a group whose origin stands at the screen's right edge, between the columns at the sides: while the rows
    /// stand in two lines it shrinks as much as it must for its left end to keep this far, in a column's units, from
    /// the screen's left edge, where the column at the left reaches, though never below the size it has without the
    /// bigger interface; 0 for a group that keeps its size.
    float m_WrapClearOfLeft = 0;
    /// Its left end, and the corner that stays where it stood as it shrinks, in its own units.
    float m_WrapLeftEnd = 0;
    Vec2 m_WrapCorner{0, 0};
    /// For a group whose words are set at the game's smallest size: it grows no smaller than this, about that corner,
    /// also where its row shrinks for a narrow screen; 0 for a group that shrinks with its row.
    float m_LeastScale = 0;
    /// How far, in its own units, the group rises while the rows stand in two lines and the settings drawer is open
    /// under it.
    float m_DrawerLift = 0;
    /// Of that lift, as it eases in and out.
    float m_Lifted = 0;
    /// Whether it rises, or has risen, over the open drawer.
    bool m_Lifting = false;
    bool m_Placed = false;
    float m_StartY = 0;
};
