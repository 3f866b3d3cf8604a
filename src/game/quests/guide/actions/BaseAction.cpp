/*
 * Runs the life of a guide's step: start, timed finish, termination and restart. StartAction()
 * records the event and its context, activates the object and hands over to OnStarted(), which
 * usually starts the timer. A step then ends in one of two ways: the timer raises OnFinished, or
 * the owner calls Terminate(), which takes the marks down. MultiActions passes these calls on to
 * its children and their finish back up.
 */
#include "game/quests/guide/actions/BaseAction.h"

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/MapLook.h"

#include <algorithm>

void BaseAction::StartAction(GlobalEvent event, const Any& context)
{
    m_ActiveEvent = event;
    m_ActiveContext = context;
    m_IsFinished = false;
    SetActive(true);
    OnStarted(event, context);
}

// Raises no OnFinished, yet IsFinished() is true afterwards, just as when the time runs out.
void BaseAction::Terminate()
{
    Deactivate();
    OnTerminated();
}

void BaseAction::Restart()
{
    // A copy, because StartAction() takes the context by reference and assigns it to the very
    // member it would otherwise refer to.
    const Any context = m_ActiveContext;
    Terminate();
    StartAction(m_ActiveEvent, context);
}

void BaseAction::PlaceBelow(const Component& owner, std::size_t index)
{
    SceneObject& object = GetSceneObject();
    object.SetName(Format("{0} - {1}", static_cast<int>(index), object.Name()));
    object.SetParent(owner.GetSceneObject());
}

void BaseAction::StartAutoFinish(float time)
{
    StartRoutine(FinishUnlessTakenUp(time));
}

Routine BaseAction::FinishUnlessTakenUp(float time)
{
    // The player's time counts from when he sees the mark: not while the map's view still glides to it.
    co_await WaitUntil(MapLook::IsViewAtRest);
    co_await Seconds(time);
    // Listeners run while the step is still active and IsFinished() is still false. OnTerminated()
    // is not called from here, so taking the marks down is left to Terminate().
    InvokeOnFinished();
    Deactivate();
}

void BaseAction::OnceSettled(Action step)
{
    After(Seconds(0.3f), [this, step] { After(EndOfFrame(), step); });
}

void BaseAction::FocusOnNearest(const std::vector<Vec3>& places)
{
    const auto camera = MapCameraController::Current();
    if (!camera)
        return;
    const Vec2 here = camera->CameraComponent()->GetSceneObject().Position();
    // Places are narrowed to two dimensions, so height does not count. An empty list yields end(),
    // which the next line turns into the camera's own position.
    const auto nearest = std::ranges::min_element(places, {}, [&](Vec2 place) { return glm::distance(place, here); });
    camera->StartFocusing(nearest == places.end() ? here : Vec2(*nearest));
}

void BaseAction::Deactivate()
{
    SetActive(false);
    m_IsFinished = true;
}

void MultiActions::AddAction(BaseAction& child)
{
    // The size before the child is added serves as its number, so the first child is named "0 -
    // ...".
    child.PlaceBelow(*this, m_actions.size());
    child.OnFinished.Add(this, [this] { InvokeOnFinished(); });
    m_actions.push_back(child);
}

bool MultiActions::CheckEvent(GlobalEvent event, const Any& context) const
{
    return std::ranges::any_of(m_actions, [&](const auto& child) { return child->CheckEvent(event, context); });
}

bool MultiActions::NamesWindow(const Any& window) const
{
    return std::ranges::any_of(m_actions, [&](const auto& child) { return child->NamesWindow(window); });
}

void MultiActions::OnStarted(GlobalEvent event, const Any& context)
{
    // Children that would refuse the event are started too, so a child's OnStarted() cannot rely
    // on its own CheckEvent() having passed.
    for (const auto& child : m_actions)
        child->StartAction(event, context);
    StartAutoFinish();
}

void MultiActions::OnTerminated()
{
    for (const auto& child : m_actions)
        child->Terminate();
}
