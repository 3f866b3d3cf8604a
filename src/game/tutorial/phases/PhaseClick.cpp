/*
 * Runs a tutorial step that waits for one tap on one target. The start asks the subclass for
 * target and camera, listens to the catcher's click and lays the overlay; a routine then checks
 * frame by frame that the target still lives and points anew at a replacement. The click goes
 * through ClickAction, whose outcome completes the step, and the end hides the overlay again. The
 * lookups run at the start, after a lost target and at the tap, so they must answer for the
 * present moment each time.
 */
#include "game/tutorial/phases/PhaseClick.h"

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "game/common/IDefaultButtonContainer.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/tutorial/engine/TutorialButtonController.h"
#include "game/tutorial/engine/TutorialFocus.h"
#include "game/tutorial/phases/PhaseTargets.h"

void PhaseClick::OnStarted()
{
    // An early return inside still counts as having run through, so a missing target completes the
    // step in there. The check below covers a start that broke off halfway.
    const bool ranThrough = Guarded(*this, [this] {
        InitAction();
        const Ref<SceneObject> target = PhaseTargets::Live(FindTarget());
        const Ref<Camera> camera = FindCamera();
        const auto gui = GUIManager::Instance();
        if (!target || !camera || !gui->TutorialButton())
        {
            Log::Warning("{0}: nothing to click", ClassName());
            Complete(false);
            return;
        }
        Listen(gui->TutorialButton()->ButtonClicked, [this](const Any&) { OnTutorialButtonClicked(); });
        PointAt(target, camera);
        // Gets the target found above, so the first search happens only once that object has gone.
        Run(KeepPointing(this, target));
        StartAction();
    });
    if (!ranThrough)
        Complete(false);
}

void PhaseClick::PointAt(const Ref<SceneObject>& target, const Ref<Camera>& camera)
{
    const auto gui = GUIManager::Instance();
    gui->GetTutorialFocus()->Show(target, camera, GetFocusSize(), GetFocusViewportOffset());
    gui->TutorialButton()->Hide();
    gui->TutorialButton()->Show(target, camera, GetButtonSize());
    gui->TutorialArrow()->Hide();
    gui->TutorialArrow()->Show(target, camera, {}, GetArrowStyle(), GetArrowViewportOffset());
}

// Static with parameters by value: the coroutine frame holds its own copies across the wait, and
// `target` can be replaced for later frames.
Routine PhaseClick::KeepPointing(Ref<PhaseClick> phase, Ref<SceneObject> target)
{
    while (phase && phase->IsWorking())
    {
        co_await NextFrame();
        // Asked again after the wait, since the step may have ended during the frame. The continue
        // leads back to the loop's condition, which then ends the routine.
        if (!phase || !phase->IsWorking() || PhaseTargets::Live(target))
            continue;
        // A window that builds its cards anew, as the cargo flights do as they come on top again after the question
        // whether to quit, has put the target away with its card: the step points at the new one.
        const bool foundAgain = Guarded(*phase, [&] {
            const Ref<SceneObject> found = PhaseTargets::Live(phase->FindTarget());
            const Ref<Camera> camera = phase->FindCamera();
            // Unlike at the start, finding nothing is no failure here: `target` stays the lost
            // object, so the search is repeated on the next frame until the card is there again.
            if (!found || !camera)
                return;
            target = found;
            phase->PointAt(target, camera);
        });
        if (!foundAgain && phase)
            phase->Complete(false);
    }
}

void PhaseClick::OnTutorialButtonClicked()
{
    // A failed hand-over has completed the step already, and then this does nothing.
    if (Guarded(*this, [this] { ClickAction(); }))
        Complete(true);
    else
        Complete(false);
}

void PhaseClick::ClickAction()
{
    // A message target takes precedence over the tracked object. Both are looked up at the moment
    // of the tap, because the object pointed at may have been replaced since the last frame.
    Ref<SceneObject> target = PhaseTargets::Live(FindMessageTarget());
    if (!target)
        target = PhaseTargets::Live(FindTarget());
    if (!target)
    {
        Log::Warning("{0}: the target has gone", ClassName());
        Complete(false);
        return;
    }
    PhaseTargets::PassClickTo(*target);
}

void PhaseClick::OnCompleted()
{
    // The end also follows a start that failed for want of the catcher, so the controllers are
    // checked before they are hidden.
    Guarded(*this, [this] {
        CompleteAction();
        const auto gui = GUIManager::Instance();
        if (const auto catchers = gui->TutorialButton())
            catchers->Hide();
        if (const auto focus = gui->GetTutorialFocus())
            focus->Hide();
        if (const auto arrows = gui->TutorialArrow())
            arrows->Hide();
    });
}

PhaseClickWindowWidget::PhaseClickWindowWidget(std::string widgetTag, float buttonSize, float focusSize,
                                               TutorialArrowStyle arrowStyle, Vec2 arrowOffset, Vec2 focusOffset)
    : WidgetTag(std::move(widgetTag)), FocusSize(focusSize), ButtonSize(buttonSize), ArrowStyle(arrowStyle),
      ArrowOffset(arrowOffset), FocusOffset(focusOffset)
{}

Ref<SceneObject> PhaseClickWindowWidget::FindTarget()
{
    const auto window = PhaseTargets::ActiveWindow();
    return window ? window->LocateWidget(WidgetTag) : nullptr;
}

Ref<Camera> PhaseClickWindowWidget::FindCamera()
{
    return PhaseTargets::WindowCamera();
}

// An active window that is no IDefaultButtonContainer gives null like no window at all, and the
// step then fails at its start.
Ref<SceneObject> PhaseClickWindowDefaultButton::FindTarget()
{
    const auto window = PhaseTargets::ActiveWindowAs<IDefaultButtonContainer>();
    return window ? PhaseTargets::ObjectOf(window->DefaultButton()) : nullptr;
}

Ref<Camera> PhaseClickWindowDefaultButton::FindCamera()
{
    return PhaseTargets::WindowCamera();
}
