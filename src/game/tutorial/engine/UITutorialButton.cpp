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
    GetSceneObject().SetLocalXY(TutorialOverlay::InterfacePosition(target));
    const float side = 2 * Size * ScreenSize::Height();
    m_Collider->SetSize({side, side, 0});
}

void UITutorialButton::OnHover(bool isOver)
{
    if (TrackingObject)
        TrackingObject->SendMessage("OnHover", isOver);
}
