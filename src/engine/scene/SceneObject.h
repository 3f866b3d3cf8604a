#pragma once

#include "base/Any.h"
#include "base/Object.h"
#include "base/Statics.h"
#include "base/Vectors.h"

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class Component;

/// Whether a search also enters objects that are switched off.
enum class Inactive
{
    Skip,
    Include
};

/// A node of the scene: a name, a place, components and children. The scene owns it and everyone else holds a Ref.
/// A template is such a tree outside the scene: its components have their fields, but no hook ever runs on them.
class SceneObject final : public Object
{
public:
    /// A new, active object at its parent's origin and on its parent's layer.
    static Ref<SceneObject> Create(std::string name = {}, Ref<SceneObject> parent = nullptr);

    [[nodiscard]] const std::string& Name() const { return m_Name; }
    void SetName(std::string name) { m_Name = std::move(name); }

    /// Its own flag, whatever its parents' are.
    [[nodiscard]] bool IsActive() const { return m_Active; }
    [[nodiscard]] bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
    /// Runs the hooks of the whole subtree at once, in tree order. Switching off ends its routines.
    void SetActive(bool active);

    [[nodiscard]] int Layer() const { return m_Layer; }
    void SetLayer(int layer) { m_Layer = layer; }
    void SetLayerRecursively(int layer);

    /// Takes effect at the end of the frame; until then the object stays in place, but searches pass it over.
    void Destroy();
    void DestroyAfter(float seconds);
    /// Switches every child off at once and destroys it.
    void DestroyChildren();
    [[nodiscard]] bool IsDying() const { return m_Dying; }
    /// The object's root outlives plain scene loads.
    void KeepAcrossScenes();

    // Hierarchy

    [[nodiscard]] Ref<SceneObject> Parent() const { return m_Parent; }
    /// Keeps the place in the world; null makes it a root.
    void SetParent(Ref<SceneObject> parent);
    /// Keeps the local position, rotation and scale instead.
    void SetParentKeepingLocal(Ref<SceneObject> parent);
    /// A copy, safe to walk while the tree changes. Like ChildCount() and Child() it includes the dying.
    [[nodiscard]] std::vector<Ref<SceneObject>> Children() const;
    [[nodiscard]] int ChildCount() const { return static_cast<int>(m_Children.size()); }
    [[nodiscard]] SceneObject& Child(int index) const { return *m_Children.at(static_cast<std::size_t>(index)); }
    void SetSiblingIndex(int index);
    /// A direct child by name, or a deeper one by a path such as "Panel/Title". Finds inactive objects too.
    [[nodiscard]] Ref<SceneObject> FindChild(std::string_view path) const;
    /// The nearest descendant of that name, inactive or not.
    [[nodiscard]] Ref<SceneObject> FindDescendant(std::string_view name) const;
    /// True for the object itself too.
    [[nodiscard]] bool IsChildOf(const SceneObject& ancestor) const;
    /// The names from the root down, for messages.
    [[nodiscard]] std::string Path() const;

    // Place. Rotation is about z, in degrees, anticlockwise. The Vec2 setters leave z as it is.

    [[nodiscard]] Vec3 LocalPosition() const { return m_LocalPosition; }
    [[nodiscard]] Vec3 LocalScale() const { return m_LocalScale; }
    [[nodiscard]] float LocalRotation() const { return m_LocalRotation; }
    void SetLocalPosition(Vec3 position);
    void SetLocalXY(Vec2 position) { SetLocalPosition({position, m_LocalPosition.z}); }
    void SetLocalX(float x) { SetLocalXY({x, m_LocalPosition.y}); }
    void SetLocalY(float y) { SetLocalXY({m_LocalPosition.x, y}); }
    void SetLocalZ(float z) { SetLocalPosition({m_LocalPosition.x, m_LocalPosition.y, z}); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScaleXY(Vec2 scale) { SetLocalScale({scale, m_LocalScale.z}); }
    void SetLocalRotation(float degrees);

    [[nodiscard]] Vec3 Position() const { return WorldTransform().origin; }
    [[nodiscard]] Vec3 WorldScale() const;
    [[nodiscard]] float Rotation() const;
    void SetPosition(Vec3 position);
    void SetXY(Vec2 position);
    void SetRotation(float degrees);

    [[nodiscard]] Affine LocalTransform() const;
    [[nodiscard]] const Affine& WorldTransform() const
    {
        if (m_WorldIsStale)
            RefreshWorldTransform();
        return m_World;
    }
    /// Into another object's local space. Towards an ancestor it is exact however far from the origin both stand.
    [[nodiscard]] Affine TransformTo(const SceneObject& other) const;
    /// Differs from its last value whenever the world transform may have changed.
    [[nodiscard]] unsigned TransformVersion() const
    {
        (void)WorldTransform();
        return m_TransformVersion;
    }

    // Components. T may be a base class or an interface. A search starts at this object even when it is inactive.

    /// On an active object the component's WhenCreated() and WhenShown() have run by the time this returns.
    template <class T, class... Args>
    Ref<T> AddComponent(Args&&... args)
    {
        const Ptr<T> component = Make<T>(std::forward<Args>(args)...);
        Attach(*component);
        return component;
    }
    template <class T>
    Ref<T> GetOrAddComponent()
    {
        const Ref<T> component = GetComponent<T>();
        return component ? component : AddComponent<T>();
    }
    template <class T>
    [[nodiscard]] Ref<T> GetComponent() const
    {
        return First<T>(Reach::Self);
    }
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetComponents() const
    {
        return All<T>(Reach::Self);
    }
    /// This object first, then its descendants in tree order.
    template <class T>
    [[nodiscard]] Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const
    {
        return First<T>(ReachOf(inactive));
    }
    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const
    {
        return All<T>(ReachOf(inactive));
    }
    /// The same, but without the active descendants that carry a `Boundary`, and all below them.
    template <class T, class Boundary>
    [[nodiscard]] std::vector<Ref<T>> GetComponentsInChildrenUpTo() const
    {
        std::vector<Ref<T>> found;
        SearchUpTo(
            [](Object& component, void* result) {
                if (T* match = Matching<T>(component))
                    static_cast<std::vector<Ref<T>>*>(result)->emplace_back(match);
                return false;
            },
            [](Object& component, void*) { return dynamic_cast<Boundary*>(&component) != nullptr; }, &found);
        return found;
    }
    /// This object first, then its parents.
    template <class T>
    [[nodiscard]] Ref<T> GetComponentInParents() const
    {
        return First<T>(Reach::Parents);
    }

    /// Delivers a message to every component that has declared it, enabled or not, if the object is active in the
    /// hierarchy. What a receiver throws is logged. Returns whether there was a receiver.
    bool SendMessage(std::string_view name, const Any& argument = {});
    /// The same for the whole subtree.
    void BroadcastMessage(std::string_view name, const Any& argument = {});

private:
    friend class Component;
    friend class Stage;
    friend class TreeBuilder;

    enum class Reach
    {
        Self,
        Parents,
        ActiveSubtree,
        Subtree
    };
    /// Answers true to end the search.
    using Visitor = bool (*)(Object& component, void* result);

    explicit SceneObject(std::string name);
    ~SceneObject() override;

    static Reach ReachOf(Inactive inactive)
    {
        return inactive == Inactive::Skip ? Reach::ActiveSubtree : Reach::Subtree;
    }
    bool Search(Reach reach, Visitor visit, void* result) const;
    /// Visits the active subtree in tree order, but passes over each descendant with a component that `isBoundary`.
    void SearchUpTo(Visitor visit, Visitor isBoundary, void* result) const;
    /// Every component is a Component. For another class, what a dynamic cast found is kept for each class of
    /// component: where in such an object the part of class T lies, if anywhere.
    template <class T>
    static T* Matching(Object& component)
    {
        if constexpr (std::is_same_v<T, Component>)
            return static_cast<T*>(&component);
        else
        {
            // NOLINTNEXTLINE(bugprone-casting-through-void): only a cast to void* finds the whole object
            char* whole = reinterpret_cast<char*>(dynamic_cast<void*>(&component));
            auto [entry, isNew] = Static<CastOffsets<T>>().try_emplace(&typeid(component));
            if (isNew)
            {
                T* part = dynamic_cast<T*>(&component);
                entry->second = part ? reinterpret_cast<char*>(part) - whole : kNoPart;
            }
            return entry->second == kNoPart ? nullptr : reinterpret_cast<T*>(whole + entry->second);
        }
    }
    static constexpr std::ptrdiff_t kNoPart = std::numeric_limits<std::ptrdiff_t>::min();
    template <class T>
    struct CastOffsets : std::unordered_map<const std::type_info*, std::ptrdiff_t>
    {};
    template <class T>
    Ref<T> First(Reach reach) const
    {
        T* found = nullptr;
        Search(
            reach,
            [](Object& component, void* result) {
                return (*static_cast<T**>(result) = Matching<T>(component)) != nullptr;
            },
            static_cast<void*>(&found));
        return found;
    }
    template <class T>
    std::vector<Ref<T>> All(Reach reach) const
    {
        std::vector<Ref<T>> found;
        Search(
            reach,
            [](Object& component, void* result) {
                if (T* match = Matching<T>(component))
                    static_cast<std::vector<Ref<T>>*>(result)->emplace_back(match);
                return false;
            },
            &found);
        return found;
    }

    void Attach(Component& component);
    void Link(SceneObject* parent);
    void Unlink();
    [[nodiscard]] std::vector<Ptr<SceneObject>>& Siblings() const;
    void RefreshActivity();
    void SpreadActivity(std::vector<Ref<Component>>& affected);
    void MarkWorldStale();
    void RefreshWorldTransform() const;
    void DestroyNow();
    void ExpireTree();

    std::string m_Name;
    SceneObject* m_Parent = nullptr;
    std::vector<Ptr<SceneObject>> m_Children;
    std::vector<Ptr<Component>> m_Components;
    Vec3 m_LocalPosition{0};
    Vec3 m_LocalScale{1};
    float m_LocalRotation = 0;
    mutable Affine m_World;
    mutable unsigned m_TransformVersion = 0;
    mutable bool m_WorldIsStale = true;
    int m_Layer = 0;
    bool m_Active = true;
    bool m_ActiveInHierarchy = false;
    bool m_IsSceneRoot = false;
    bool m_Dying = false;
    bool m_KeptAcrossScenes = false;
};

/// A copy in the scene of a template or a live object, with its name and local place. Every described field is
/// copied and references within the tree point into the copy. Its hooks have run by the time this returns.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = nullptr);
