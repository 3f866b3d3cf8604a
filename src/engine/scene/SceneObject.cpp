/*
 * Keeps the tree of scene objects, with their activity and their transforms. An object is listed
 * either by its parent or among the stage's roots, and Link() and Unlink() keep that list, the
 * parent and the root flag in step. A change of activity is first spread over the subtree and then
 * settled in the components. Setters and linking mark world transforms stale, and they are
 * computed anew from the parent's. Destroy() marks an object as dying, which searches from above
 * then pass over, and leaves the rest to the stage.
 */
#include "engine/scene/SceneObject.h"

#include "base/Statics.h"
#include "engine/Frame.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Stage.h"

#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace
{
/// Counts down whether or not its object is active, so it cannot be a routine.
struct DelayedDestruction
{
    Ref<SceneObject> object;
    double due;
};

void DestroyDue()
{
    // An entry stays until its object is gone, by whatever cause. Calling Destroy() again on a
    // dying object does nothing.
    std::erase_if(Static<std::vector<DelayedDestruction>>(), [](const DelayedDestruction& delayed) {
        if (delayed.object && delayed.due <= Time::PreciseGameTime())
            delayed.object->Destroy();
        return !delayed.object;
    });
}

Vec3 Divide(Vec3 scale, Vec3 by)
{
    // Where the divisor is 0 the scale is kept, instead of becoming infinite or NaN: (2, 3, 1) by
    // (2, 0, 1) gives (1, 3, 1).
    return glm::mix(scale / by, scale, glm::equal(by, Vec3(0)));
}
} // namespace

REGISTER_FRAME_STEP(FramePhase::Services, DestroyDue);

SceneObject::SceneObject(std::string name) : m_Name(std::move(name)) {}

SceneObject::~SceneObject()
{
    // A template that is let go was never destroyed, and someone may still own a piece of it.
    ExpireTree();
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent)
{
    const Ptr<SceneObject> object = new SceneObject(std::move(name));
    // The layer is inherited only at creation; a later change of parent leaves it alone.
    object->m_Layer = parent ? parent->m_Layer : 0;
    object->Link(parent.Get());
    object->RefreshActivity();
    return object;
}

void SceneObject::SetActive(bool active)
{
    if (std::exchange(m_Active, active) != active)
        RefreshActivity();
}

void SceneObject::RefreshActivity()
{
    // Flags first and hooks after, so that every hook sees the whole subtree in its new state.
    std::vector<Ref<Component>> affected;
    SpreadActivity(affected);
    // A hook may expire a component further on in the list, whose Ref then reads as null.
    for (const auto& component : affected)
        if (component)
            component->Settle();
}

void SceneObject::SpreadActivity(std::vector<Ref<Component>>& affected)
{
    // An object without a parent is active only as a root of the stage, so templates and unlinked
    // objects count as inactive.
    const bool active = m_Active && (m_Parent ? m_Parent->m_ActiveInHierarchy : m_IsSceneRoot);
    // The children depend on this flag alone, so if it has not changed, nothing below has to
    // change either.
    if (std::exchange(m_ActiveInHierarchy, active) == active)
        return;
    for (const auto& component : m_Components)
    {
        // Routines stop while the flags are being spread, before the first hook runs.
        if (!active)
            component->StopAllRoutines();
        affected.emplace_back(component);
    }
    for (const auto& child : m_Children)
        child->SpreadActivity(affected);
}

void SceneObject::SetLayerRecursively(int layer)
{
    m_Layer = layer;
    for (const auto& child : m_Children)
        child->SetLayerRecursively(layer);
}

void SceneObject::Destroy()
{
    // The exchange lets only the first call through, so an object is doomed once.
    if (!std::exchange(m_Dying, true))
        Static<Stage>().Doom(*this);
}

void SceneObject::DestroyAfter(float seconds)
{
    Static<std::vector<DelayedDestruction>>().push_back({this, Time::PreciseGameTime() + static_cast<double>(seconds)});
}

void SceneObject::DestroyChildren()
{
    // Children() returns a copy, because hooks run by SetActive() may change the list during the
    // loop.
    for (const auto& child : Children())
    {
        child->SetActive(false);
        child->Destroy();
    }
}

void SceneObject::KeepAcrossScenes()
{
    // Only the root carries the mark, so keeping any part keeps the whole tree.
    if (m_Parent)
        m_Parent->KeepAcrossScenes();
    else
        m_KeptAcrossScenes = true;
}

void SceneObject::DestroyNow()
{
    // Unlinked first, so that neither parent nor stage lists the object when it expires.
    Unlink();
    ExpireTree();
}

void SceneObject::ExpireTree()
{
    for (const auto& component : m_Components)
        if (component)
            component->Expire();
    for (const auto& child : m_Children)
        if (child)
            child->ExpireTree();
    Expire();
}

void SceneObject::SetParent(Ref<SceneObject> parent)
{
    if (parent == m_Parent)
        return;
    // The world values are read before any local one changes, since each setter would alter them.
    // An object at 90 degrees that moves under a parent at 30 gets a local rotation of 60.
    const Vec3 position = Position();
    const Vec3 scale = WorldScale();
    const float rotation = Rotation();
    SetLocalPosition(parent ? parent->WorldTransform().InversePoint(position) : position);
    SetLocalScale(parent ? Divide(scale, parent->WorldScale()) : scale);
    SetLocalRotation(parent ? rotation - parent->Rotation() : rotation);
    SetParentKeepingLocal(parent);
}

void SceneObject::SetParentKeepingLocal(Ref<SceneObject> parent)
{
    if (parent == m_Parent)
        return;
    // IsChildOf() is also true for the object itself, so both it and its descendants are refused.
    // A cycle would make Path() and the other walks up the parents endless.
    if (parent && parent->IsChildOf(*this))
        throw std::logic_error(Path() + " cannot become a child of itself");
    Unlink();
    Link(parent.Get());
    RefreshActivity();
    // Inactive components are told too, but not those that have yet to be created.
    for (const auto& component : GetComponentsInChildren<Component>(Inactive::Include))
        if (component->m_Created)
            Guarded(*component, [&] { component->WhenReparented(); });
}

std::vector<Ptr<SceneObject>>& SceneObject::Siblings() const
{
    // The list depends on m_Parent, so Link() must set the parent before adding the object, and
    // Unlink() must erase it before clearing the parent.
    return m_Parent ? m_Parent->m_Children : Static<Stage>().Roots();
}

void SceneObject::Link(SceneObject* parent)
{
    m_Parent = parent;
    m_IsSceneRoot = !parent;
    Siblings().emplace_back(this);
    MarkWorldStale();
}

void SceneObject::Unlink()
{
    std::erase(Siblings(), this);
    m_Parent = nullptr;
    m_IsSceneRoot = false;
}

std::vector<Ref<SceneObject>> SceneObject::Children() const
{
    return {m_Children.begin(), m_Children.end()};
}

void SceneObject::SetSiblingIndex(int index)
{
    auto& siblings = Siblings();
    std::erase(siblings, this);
    // The index counts without the object itself: moving A to 1 in A, B, C gives B, A, C. Values
    // out of range go to the nearest end.
    siblings.emplace(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())), this);
}

Ref<SceneObject> SceneObject::FindChild(std::string_view path) const
{
    const std::size_t slash = path.find('/');
    for (const auto& child : m_Children)
        if (!child->m_Dying && child->m_Name == path.substr(0, slash))
            return slash == std::string_view::npos ? Ref(child) : child->FindChild(path.substr(slash + 1));
    return nullptr;
}

Ref<SceneObject> SceneObject::FindDescendant(std::string_view name) const
{
    // The search goes level by level, so the match nearest to this object wins. The object itself
    // is not compared, and dying children are skipped with all below them.
    std::vector<const SceneObject*> queue{this};
    for (std::size_t next = 0; next < queue.size(); ++next)
        for (const auto& child : queue[next]->m_Children)
        {
            if (child->m_Dying)
                continue;
            if (child->m_Name == name)
                return child;
            queue.push_back(child.Get());
        }
    return nullptr;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const
{
    return this == &ancestor || (m_Parent && m_Parent->IsChildOf(ancestor));
}

std::string SceneObject::Path() const
{
    return m_Parent ? m_Parent->Path() + "/" + m_Name : m_Name;
}

void SceneObject::SetLocalPosition(Vec3 position)
{
    if (std::exchange(m_LocalPosition, position) != position)
        MarkWorldStale();
}

void SceneObject::SetLocalScale(Vec3 scale)
{
    if (std::exchange(m_LocalScale, scale) != scale)
        MarkWorldStale();
}

void SceneObject::SetLocalRotation(float degrees)
{
    if (std::exchange(m_LocalRotation, degrees) != degrees)
        MarkWorldStale();
}

Vec3 SceneObject::WorldScale() const
{
    return m_Parent ? m_Parent->WorldScale() * m_LocalScale : m_LocalScale;
}

float SceneObject::Rotation() const
{
    // The sum is not wrapped: 300 under 90 gives 390.
    return m_Parent ? m_Parent->Rotation() + m_LocalRotation : m_LocalRotation;
}

void SceneObject::SetPosition(Vec3 position)
{
    SetLocalPosition(m_Parent ? m_Parent->WorldTransform().InversePoint(position) : position);
}

void SceneObject::SetXY(Vec2 position)
{
    SetLocalXY(m_Parent ? Vec2(m_Parent->WorldTransform().InversePoint({position, 0})) : position);
}

void SceneObject::SetRotation(float degrees)
{
    SetLocalRotation(m_Parent ? degrees - m_Parent->Rotation() : degrees);
}

Affine SceneObject::LocalTransform() const
{
    const float angle = glm::radians(m_LocalRotation);
    const Vec2 right = angle == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    // The second axis is the first turned by 90 degrees. A rotation of 90 with a scale of (2, 3)
    // gives the axes (0, 2) and (-3, 0).
    return {right * m_LocalScale.x, Vec2(-right.y, right.x) * m_LocalScale.y, m_LocalScale.z, m_LocalPosition};
}

Affine SceneObject::TransformTo(const SceneObject& other) const
{
    if (this == &other)
        return {};
    // If the other object is an ancestor, the climb ends there and no inverse is needed. Otherwise
    // it reaches the root, whose local transform is its world transform.
    if (m_Parent)
        return m_Parent->TransformTo(other) * LocalTransform();
    const Affine& target = other.WorldTransform();
    // The inverse is put together from what the target's inverse makes of the unit vectors and the
    // origin.
    const Affine inverse{target.InverseVector({1, 0, 0}), target.InverseVector({0, 1, 0}),
                         target.InverseVector({0, 0, 1}).z, target.InversePoint({})};
    return inverse * LocalTransform();
}

void SceneObject::MarkWorldStale()
{
    // The descendants of a stale object are stale already.
    if (!std::exchange(m_WorldIsStale, true))
        for (const auto& child : m_Children)
            child->MarkWorldStale();
}

void SceneObject::RefreshWorldTransform() const
{
    // The parent's transform is brought up to date first, so a fresh object never has a stale
    // ancestor. MarkWorldStale() relies on that when it stops early.
    m_World = m_Parent ? m_Parent->WorldTransform() * LocalTransform() : LocalTransform();
    m_WorldIsStale = false;
    ++m_TransformVersion;
}

void SceneObject::Attach(Component& component)
{
    // The component must know its object before Settle() runs.
    component.m_SceneObject = this;
    m_Components.emplace_back(component);
    component.Settle();
}

bool SceneObject::Search(Reach reach, Visitor visit, void* result) const
{
    // The search ends at the first component for which the visitor returns true. The activity of
    // the starting object is not tested; inactive children are entered only for Reach::Subtree.
    for (const auto& component : m_Components)
        if (!component->m_Dying && visit(*component, result))
            return true;
    if (reach == Reach::Self)
        return false;
    if (reach == Reach::Parents)
        return m_Parent && m_Parent->Search(reach, visit, result);
    return std::ranges::any_of(m_Children, [&](const Ptr<SceneObject>& child) {
        return !child->m_Dying && (child->m_Active || reach == Reach::Subtree) && child->Search(reach, visit, result);
    });
}

void SceneObject::SearchUpTo(Visitor visit, Visitor isBoundary, void* result) const
{
    for (const auto& component : m_Components)
        if (!component->m_Dying)
            visit(*component, result);
    // A child that carries a living boundary component is left out with its whole subtree. The
    // starting object is not tested for one.
    for (const auto& child : m_Children)
        if (!child->m_Dying && child->m_Active && std::ranges::none_of(child->m_Components, [&](const auto& component) {
                return !component->m_Dying && isBoundary(*component, nullptr);
            }))
            child->SearchUpTo(visit, isBoundary, result);
}

bool SceneObject::SendMessage(std::string_view name, const Any& argument)
{
    bool received = false;
    if (m_ActiveInHierarchy)
        for (const auto& component : GetComponents<Component>())
            received |= DeliverMessage(*component, name, argument);
    return received;
}

void SceneObject::BroadcastMessage(std::string_view name, const Any& argument)
{
    if (m_ActiveInHierarchy)
        for (const auto& component : GetComponentsInChildren<Component>())
            DeliverMessage(*component, name, argument);
}
