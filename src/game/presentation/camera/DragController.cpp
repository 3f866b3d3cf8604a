/*
 * Adds up the drags between a press and its release, then raises a move event for each axis whose
 * total exceeds its threshold.
 */
#include "game/presentation/camera/DragController.h"

#include "base/Maths.h"
#include "engine/scene/Fields.h"

REGISTER_CLASS(DragController);

void DragController::Describe(Fields<DragController>& fields)
{
    fields.Optional("m_HorizontalDelta", &DragController::m_HorizontalDelta);
    fields.Optional("m_VerticalDelta", &DragController::m_VerticalDelta);
    fields.Message("OnPress", &DragController::OnPress);
    fields.Message("OnDrag", &DragController::OnDrag);
}

void DragController::OnPress(bool pressed)
{
    const Vec2 move = std::exchange(m_Move, {});
    if (pressed)
        return;
    if (m_HorizontalDelta > 0 && std::abs(move.x) > m_HorizontalDelta)
        (move.x > 0 ? OnMoveLeft : OnMoveRight)();
    if (m_VerticalDelta > 0 && std::abs(move.y) > m_VerticalDelta)
        (move.y > 0 ? OnMoveDown : OnMoveUp)();
}

void DragController::OnDrag(Vec2 delta)
{
    // A turn on a watched axis restarts both totals: 30 and then -10 leaves -10, not 20, so only
    // the last stretch in one direction counts.
    const bool turnsBack = (m_HorizontalDelta > 0 && Sign(m_Move.x) != Sign(delta.x)) ||
                           (m_VerticalDelta > 0 && Sign(m_Move.y) != Sign(delta.y));
    m_Move = turnsBack ? delta : m_Move + delta;
}
