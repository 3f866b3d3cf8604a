#include "game/hud/UIHighlightPointer.h"

#include "base/Ranges.h"
#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/common/ToolsScene.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/objects/MapShield.h"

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
    // names and pins round it, a little smaller than elsewhere.
    pointer->m_Pin = anchor && anchorOffset == Vec3(0) ? MapShield::ShownAt(*anchor) : nullptr;
    if (pointer->m_Pin)
    {
        // Its length, its bob included, and its half width, in the pin's units, which are about the pointer's.
        constexpr float kBesidePinScale = 0.7f, kLength = (150 + 44) * kBesidePinScale,
                        kHalfWidth = 64 * kBesidePinScale;
        const MapShield::ArrowSide side = pointer->m_Pin->FreeSideForArrow(kLength, kHalfWidth);
        pointer->m_PinTip = side.tip;
        pointer->m_PointerTransform->SetLocalRotation(side.rotation);
        pointer->m_PointerTransform->SetLocalScale(Vec3(kBesidePinScale, kBesidePinScale, 1));
    }
    m_Pointers.push_back(pointer);
    return pointer;
}

void UIHighlightPointer::AfterLateFrame()
{
    // A copy, because the handlers of a removal show and hide other pointers.
    for (const Ptr<Pointer>& pointer : std::vector(m_Pointers))
    {
        if (!Contains(m_Pointers, pointer))
            continue;
        if (!pointer->m_SourceCamera)
        {
            Remove(pointer, false);
            continue;
        }
        Place(*pointer);
        // Its time runs once the view has brought it onto the screen.
        if (MapLook::IsViewAtRest())
            pointer->m_LifetimeThreshold -= Time::DeltaTime();
        if (pointer->m_LifetimeThreshold < 0)
            HidePointer(pointer->m_Context);
    }
}

void UIHighlightPointer::Place(const Pointer& pointer) const
{
    const Vec3 point = pointer.m_Pin
                           ? pointer.m_Pin->GetSceneObject().WorldTransform().Point(pointer.m_PinTip)
                           : pointer.m_AnchorOffset + (pointer.m_Anchor ? pointer.m_Anchor->Position() : Vec3(0));
    pointer.m_PointerTransform->SetXY(Tools::ConvertFromOneCameraToAnother(*pointer.m_SourceCamera, *m_Camera, point));
}

void UIHighlightPointer::HidePointer(const Any& context)
{
    const auto found = std::ranges::find_if(m_Pointers, [&](const auto& shown) { return shown->m_Context == context; });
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
    for (const Ptr<Pointer>& pointer : std::vector(m_Pointers))
        Remove(pointer, false);
}

void UIHighlightPointer::RemoveAllGuide()
{
    OnRemoveAllPointers();
    RemoveAllPointers();
}

void UIHighlightPointer::Remove(const Ptr<Pointer>& pointer, bool timeEnded)
{
    if (std::erase(m_Pointers, pointer) == 0)
        return;
    Tools::Destroy(pointer->m_PointerTransform);
    (timeEnded ? pointer->OnTimeEnd : pointer->OnRemoved)();
}
