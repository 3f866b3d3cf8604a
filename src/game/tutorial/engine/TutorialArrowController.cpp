/*
 * Points arrows at objects of the scene and reuses them. An arrow is in one of two lists: Show
 * moves it to the active one, filled in anew, and Hide returns it through Park to the inactive
 * one. Only active arrows have their places updated.
 */
#include "game/tutorial/engine/TutorialArrowController.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"

void TutorialArrowController::Describe(Fields<TutorialArrowController>& fields)
{
    fields.Required("m_ArrowTemplate", &TutorialArrowController::m_ArrowTemplate);
}
REGISTER_CLASS(TutorialArrowController);

void TutorialArrowController::Show(Ref<SceneObject> trackingTarget, Ref<Camera> trackingCamera)
{
    Show(trackingTarget, trackingCamera, {}, TutorialArrowStyle::Down);
}

void TutorialArrowController::Show(Ref<SceneObject> trackingTarget, Ref<Camera> trackingCamera, Any userdata,
                                   TutorialArrowStyle arrowStyle, Vec2 viewportOffset)
{
    if (arrowStyle == TutorialArrowStyle::None)
        return;
    Ref<UITutorialArrow> arrow;
    // A new arrow is made only when none is parked: after three were shown together and hidden,
    // the next three calls make none.
    if (m_InactiveArrows.empty())
    {
        arrow = Instantiate(m_ArrowTemplate, GetSceneObject());
        arrow->GetSceneObject().SetLocalPosition({0, 0, 0});
        arrow->GetSceneObject().SetLocalScale({1, 1, 1});
    }
    else
    {
        arrow = m_InactiveArrows.back();
        m_InactiveArrows.pop_back();
    }
    arrow->TrackingObject = trackingTarget;
    arrow->TrackingCamera = trackingCamera;
    arrow->Userdata = std::move(userdata);
    arrow->Style = arrowStyle;
    arrow->ViewportOffset = viewportOffset;
    // Placed before it is activated, so that it does not appear where it last stood.
    arrow->UpdatePlace();
    arrow->SetActive(true);
    m_ActiveArrows.push_back(arrow);
}

void TutorialArrowController::Hide()
{
    for (const Ref<UITutorialArrow>& arrow : std::exchange(m_ActiveArrows, {}))
        Park(arrow);
}

void TutorialArrowController::Hide(const Any& userdata)
{
    // Arrows may share user data; each call hides one of them, the earliest shown.
    const auto found =
        std::ranges::find_if(m_ActiveArrows, [&](const auto& arrow) { return arrow->Userdata == userdata; });
    if (found == m_ActiveArrows.end())
        return;
    // Copied out first, since the erase invalidates the iterator.
    const Ref<UITutorialArrow> arrow = *found;
    m_ActiveArrows.erase(found);
    Park(arrow);
}

void TutorialArrowController::Park(const Ref<UITutorialArrow>& arrow)
{
    arrow->Forget();
    arrow->SetActive(false);
    m_InactiveArrows.push_back(arrow);
}

void TutorialArrowController::AfterLateFrame()
{
    for (const Ref<UITutorialArrow>& arrow : m_ActiveArrows)
        arrow->UpdatePlace();
}
