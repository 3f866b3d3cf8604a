/*
 * Keeps guide arrows on the interface beside targets that another camera draws. ShowPointer()
 * makes a mark from m_PointerObject and puts it in m_Pointers; from then on AfterLateFrame() has
 * it choose a side again where needed, then projects its tip through Place(), then counts its time
 * down. The three StandBeside methods share one result: a tip in the space of the thing pointed
 * at, with a turn and a scale for the mark. All ways out lead through Remove(), so an entry of
 * m_Pointers has not yet raised either of its ending events.
 */
#include "game/hud/UIHighlightPointer.h"

#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/common/ToolsScene.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/ArrowBesideControl.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/objects/MapShield.h"
#include "toolkit/widgets/CameraViews.h"

REGISTER_CLASS(UIHighlightPointer);

void UIHighlightPointer::Describe(Fields<UIHighlightPointer>& fields)
{
    fields.Required("m_Camera", &UIHighlightPointer::m_Camera);
    fields.Required("m_PointerObject", &UIHighlightPointer::m_PointerObject);
}

void UIHighlightPointer::WhenFirstRun()
{
    if (const auto windows = WindowsManager::Instance())
    {
        windows->OnWindowCreating.Add(this, &UIHighlightPointer::RemoveAllPointers);
        windows->OnLastWindowDestroy.Add(this, &UIHighlightPointer::RemoveAllPointers);
    }
}

// Does not place the mark; the first Place() in AfterLateFrame() does. With an anchor and an
// offset other than 0 no side is chosen here either: that waits for AfterLateFrame() too, which
// gives the caller time to turn the mark first.
auto UIHighlightPointer::ShowPointer(Ref<SceneObject> anchor, Vec3 anchorOffset, Ref<Camera> sourceCamera, Any context,
                                     float lifeTime) -> Ref<Pointer>
{
    const Ptr<Pointer> pointer = Make<Pointer>();
    pointer->m_Context = std::move(context);
    pointer->m_Anchor = anchor;
    pointer->m_AnchorOffset = anchorOffset;
    pointer->m_SourceCamera = sourceCamera;
    pointer->m_LifetimeThreshold = lifeTime;
    pointer->m_PointerTransform = Instantiate(m_PointerObject, GetSceneObject());
    pointer->m_PointerTransform->SetActive(true);
    // At a pin of the map or a town it points from a side of the pin's face where it hides neither the pin nor the
    // names and pins round it, a little smaller than elsewhere. At a control of a window it points from the side
    // where it hides no words of the window, and at a point of a sign from the side where it hides no words at all.
    const Ref<MapShield> pin = anchor && anchorOffset == Vec3(0) ? MapShield::ShownAt(*anchor) : nullptr;
    // The pin is tried first because it also has an anchor and a zero offset, and would otherwise
    // be handled as a control.
    if (pin)
        StandBesideThePin(*pointer, *pin, std::nullopt);
    else if (anchor && anchorOffset == Vec3(0))
        StandBesideTheControl(*pointer, {anchor->Position(), 0});
    m_Pointers.push_back(pointer);
    return pointer;
}

void UIHighlightPointer::AfterLateFrame()
{
    // A copy, because the handlers of a removal show and hide other pointers.
    for (const Ptr<Pointer>& pointer : std::vector(m_Pointers))
    {
        // A handler run by an earlier removal in this loop may have removed this one as well, and
        // its mark has then been destroyed.
        if (!Contains(m_Pointers, pointer))
            continue;
        // Without its camera the target cannot be projected, so the pointer goes as removed, not
        // as timed out.
        if (!pointer->m_SourceCamera)
        {
            Remove(pointer, false);
            continue;
        }
        const bool atRest = MapLook::IsViewAtRest();
        const bool cameToRest = atRest && !std::exchange(pointer->m_ViewWasAtRest, atRest);
        if (pointer->m_Anchor && pointer->m_AnchorOffset != Vec3(0) && !pointer->m_TurnedByCaller &&
            (pointer->m_Anchor->WorldScale().x != pointer->m_SignScale || cameToRest))
            StandBesideTheSign(*pointer);
        // Beside a pin it chooses again once the view has brought the pin to rest elsewhere, where the HUD may lie
        // over the side that it took.
        if (const SceneObject& mark = *pointer->m_PointerTransform;
            pointer->m_AtAPin && pointer->m_TipOn && pointer->m_Watch.ShouldChooseAgain(*pointer->m_TipOn))
            StandBesideThePin(*pointer, *pointer->m_TipOn->GetComponent<MapShield>(), mark.LocalRotation());
        // The present tip, turn and scale go in as the first pose to try, so an arrow that still
        // hides nothing stays on its side.
        if (const SceneObject& mark = *pointer->m_PointerTransform;
            pointer->m_AtAControl && pointer->m_TipOn && mark.LocalRotation() == pointer->m_ChosenTurn &&
            pointer->m_Watch.ShouldChooseAgain(*pointer->m_TipOn))
            StandBesideTheControl(*pointer, {pointer->m_TipOn->WorldTransform().Point(pointer->m_Tip),
                                             mark.LocalRotation(), mark.LocalScale().x});
        // Comes after the choices above, so a new tip is used in the same frame in which it was
        // chosen.
        Place(*pointer);
        // Its time runs once the view has brought it onto the screen.
        if (MapLook::IsViewAtRest())
            pointer->m_LifetimeThreshold -= Time::DeltaTime();
        if (pointer->m_LifetimeThreshold < 0)
            HidePointer(pointer->m_Context);
    }
}

// With m_TipOn the tip is in that object's own space and follows it as it moves or scales.
// Otherwise the offset is added to the anchor's position unscaled: an anchor at (100, 50, 0) with
// an offset of (0, 20, 0) gives (100, 70, 0).
void UIHighlightPointer::Place(const Pointer& pointer) const
{
    const Vec3 point = pointer.m_TipOn
                           ? pointer.m_TipOn->WorldTransform().Point(pointer.m_Tip)
                           : pointer.m_AnchorOffset + (pointer.m_Anchor ? pointer.m_Anchor->Position() : Vec3(0));
    pointer.m_PointerTransform->SetXY(Tools::ConvertFromOneCameraToAnother(*pointer.m_SourceCamera, *m_Camera, point));
}

void UIHighlightPointer::StandBesideTheSign(Pointer& pointer) const
{
    SceneObject& sign = *pointer.m_Anchor;
    // m_SignScale is 0 only until the first choice, so a turn found then is taken as the caller's.
    // On later passes the turn is taken as one set below, and the side may change again.
    pointer.m_TurnedByCaller = pointer.m_SignScale == 0 && pointer.m_PointerTransform->LocalRotation() != 0;
    pointer.m_SignScale = sign.WorldScale().x;
    if (pointer.m_TurnedByCaller)
        return;
    const auto pose = ArrowBesidePoint(sign, sign.Position() + pointer.m_AnchorOffset,
                                       kArrowSize * CameraViews().PixelsPerLocalUnit(*pointer.m_PointerTransform));
    // Without a pose m_TipOn is cleared, which makes Place() fall back to the anchor and its
    // offset, and the mark stands unturned at full size.
    pointer.m_TipOn = pose ? &sign : nullptr;
    pointer.m_Tip = pose ? sign.WorldTransform().InversePoint(pose->tip) : Vec3(0);
    pointer.m_PointerTransform->SetLocalRotation(pose ? pose->turn : 0);
    pointer.m_PointerTransform->SetLocalScale(Vec3(pose ? pose->scale : 1, pose ? pose->scale : 1, 1));
}

// The side is sought for an arrow already reduced by kBesidePinScale, and side.scale multiplies
// that reduction, so both factors belong in the final scale.
void UIHighlightPointer::StandBesideThePin(Pointer& pointer, MapShield& pin, std::optional<float> keepTurn) const
{
    const MapShield::ArrowSide side =
        pin.FreeSideForArrow(kArrowSize.x * kBesidePinScale, kArrowSize.y * kBesidePinScale, keepTurn);
    pointer.m_TipOn = &pin.GetSceneObject();
    pointer.m_Tip = side.tip;
    pointer.m_PointerTransform->SetLocalRotation(side.rotation);
    pointer.m_PointerTransform->SetLocalScale(Vec3(kBesidePinScale * side.scale, kBesidePinScale * side.scale, 1));
    pointer.m_AtAPin = true;
    pointer.m_Watch.Chose(pin.GetSceneObject());
}

void UIHighlightPointer::StandBesideTheControl(Pointer& pointer, ArrowPose first) const
{
    SceneObject& control = *pointer.m_Anchor;
    const auto pose =
        ArrowBesideControl(control, kArrowSize * CameraViews().PixelsPerLocalUnit(*pointer.m_PointerTransform), first);
    // Nothing is changed here: a new pointer stays at the anchor's position and, with m_AtAControl
    // still false, does not try again; one placed earlier keeps its old tip and turn.
    if (!pose)
        return;
    pointer.m_TipOn = &control;
    pointer.m_Tip = control.WorldTransform().InversePoint(pose->tip);
    pointer.m_PointerTransform->SetLocalRotation(pose->turn);
    pointer.m_PointerTransform->SetLocalScale(Vec3(pose->scale, pose->scale, 1));
    pointer.m_AtAControl = true;
    // AfterLateFrame() compares the mark's turn with this one; a difference means that the caller
    // has turned it, and it is then left alone.
    pointer.m_ChosenTurn = pose->turn;
    pointer.m_Watch.Chose(control);
}

// The time left decides which event is raised: a pointer shown for 5 seconds and hidden after 2
// has 3 left and raises OnRemoved, while one with nothing left raises OnTimeEnd.
void UIHighlightPointer::HidePointer(const Any& context)
{
    const auto found = std::ranges::find_if(m_Pointers, [&](const auto& shown) { return shown->m_Context == context; });
    // Remove() takes a reference and erases from m_Pointers, so it gets a copy of the pointer
    // instead of a reference to the element being erased.
    if (found != m_Pointers.end())
        Remove(Ptr<Pointer>(*found), (*found)->m_LifetimeThreshold <= 0);
}

void UIHighlightPointer::HideSelectedPointer(Ref<Pointer> pointer)
{
    if (pointer)
        Remove(pointer.Get(), false);
}

void UIHighlightPointer::RemoveAllPointers()
{
    // Runs over a copy, since each Remove() shortens m_Pointers and its handlers may change it
    // further.
    for (const Ptr<Pointer>& pointer : std::vector(m_Pointers))
        Remove(pointer, false);
}

void UIHighlightPointer::RemoveAllGuide()
{
    // Raised first, while the pointers are still listed.
    OnRemoveAllPointers();
    RemoveAllPointers();
}

void UIHighlightPointer::Remove(const Ptr<Pointer>& pointer, bool timeEnded)
{
    // Erasing before the event makes a second removal do nothing, even one that a handler asks
    // for, so the event cannot be raised twice.
    if (std::erase(m_Pointers, pointer) == 0)
        return;
    Tools::Destroy(pointer->m_PointerTransform);
    (timeEnded ? pointer->OnTimeEnd : pointer->OnRemoved)();
}
