/*
 * Binds the show and hide messages to their handlers, and slides a HUD part to its place or sets
 * it there at once.
 */
#include "game/hud/HudRoot.h"

#include "engine/scene/Fields.h"
#include "game/core/TweenerExtentions.h"

REGISTER_CLASS(HudRoot);

void HudRoot::Describe(Fields<HudRoot>& fields)
{
    fields.Message("ShowHud", &HudRoot::ShowHud);
    fields.Message("HideHud", &HudRoot::HideHud);
    fields.Message("ForceShowHud", &HudRoot::ForceShowHud);
    fields.Message("ForceHideHud", &HudRoot::ForceHideHud);
}

void HudRoot::MovePart(SceneObject& part, Vec3 position, bool immediate, float seconds)
{
    // A slide still running would otherwise pull the part away from a position set at once, or
    // compete with the new slide.
    Tweens::Kill(part);
    if (immediate)
        part.SetLocalPosition(position);
    else
        TweenerExtentions::SavedDOLocalMove(part, position, seconds);
}
