#include "game/tutorial/engine/UITutorialArrow.h"

#include "engine/scene/Fields.h"
#include "game/tutorial/engine/TutorialOverlay.h"

REGISTER_CLASS(UITutorialArrow);

void UITutorialArrow::Forget()
{
    TrackingObject = nullptr;
    TrackingCamera = nullptr;
    Userdata = {};
}

void UITutorialArrow::UpdatePlace()
{
    const std::optional<Vec2> target = TutorialOverlay::ViewportPosition(TrackingObject, TrackingCamera);
    Vec2 place = target.value_or(Vec2(0)) + ViewportOffset;
    float turn = 0;
    switch (Style)
    {
    case TutorialArrowStyle::Right:
        place.x -= DISTANCE;
        turn = 90;
        break;
    case TutorialArrowStyle::Left:
        place.x += DISTANCE;
        turn = -90;
        break;
    case TutorialArrowStyle::Up:
        place.y -= DISTANCE;
        turn = 180;
        break;
    default: place.y += DISTANCE; break;
    }
    GetSceneObject().SetLocalXY(TutorialOverlay::InterfacePosition(place));
    GetSceneObject().SetLocalRotation(turn);
}
