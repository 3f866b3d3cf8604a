/*
 * Lays an invisible collider over what the tutorial wants tapped and hands hover changes on to
 * that target. Creation fetches the collider; after that each placing turns the target's place on
 * the viewport into interface units, moves the object there and refits the collider round it.
 * Placing must therefore come after creation.
 */
#include "game/tutorial/engine/UITutorialButton.h"

#include "engine/picking/BoxCollider.h"
#include "engine/scene/Fields.h"
#include "game/gui/controls/ScreenSize.h"
#include "game/tutorial/engine/TutorialOverlay.h"

void UITutorialButton::Describe(Fields<UITutorialButton>& fields)
{
    fields.Message("OnHover", &UITutorialButton::OnHover);
}
REGISTER_CLASS(UITutorialButton);

void UITutorialButton::WhenCreated()
{
    UIBaseButton::WhenCreated();
    m_Collider = GetSceneObject().GetOrAddComponent<BoxCollider>();
}

void UITutorialButton::Forget()
{
    TrackingObject = nullptr;
    TrackingCamera = nullptr;
    UserData = {};
}

void UITutorialButton::UpdatePlace()
{
    const Vec2 target = TutorialOverlay::ViewportPosition(TrackingObject, TrackingCamera).value_or(Vec2(0));
    const Vec2 place = TutorialOverlay::InterfacePosition(target);
    GetSceneObject().SetLocalXY(place);
    const float half = Size * ScreenSize::Height();
    Vec2 low = place - half, high = place + half;
    // A control takes the tap all over, as it would without the tutorial, not only round its middle. A backdrop of a
    // window is no such control.
    constexpr float kLargestControl = 0.25f;
    if (const auto box = TutorialOverlay::ViewportRect(TrackingObject, TrackingCamera);
        box && box->width * box->height < kLargestControl)
    {
        // The box can only widen the square, never shrink it. Along x, a place of 100 with a half
        // of 20 gives 80 to 120; a box from 60 to 110 makes it 60 to 120.
        low = glm::min(low, TutorialOverlay::InterfacePosition(box->Min()));
        high = glm::max(high, TutorialOverlay::InterfacePosition(box->Max()));
    }
    // The centre is relative to the object, already moved to the place: for 60 to 120 round 100 it
    // is -10.
    m_Collider->SetCenter({(low + high) / 2.0f - place, 0});
    m_Collider->SetSize({high - low, 0});
}

void UITutorialButton::OnHover(bool isOver)
{
    if (TrackingObject)
        TrackingObject->SendMessage("OnHover", isOver);
}
