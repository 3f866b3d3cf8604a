/*
 * Builds trees of scene objects in two passes, structure first and field values second, so that a
 * field can refer to something that comes later in the tree. For a template, the constructor makes
 * the objects and notes which description belongs to which component, and ReadFields works through
 * those notes. For a copy, CopyStructure makes the twins and records each pair in a CopyMap, which
 * Copy then needs to fill the fields. Place and PlaceScene link a finished copy into the scene and
 * only then switch it on.
 */
#include "engine/scene/TreeBuilder.h"

#include "engine/scene/Layers.h"

namespace
{
template <class T>
void ReadIfGiven(T& field, const Value& value)
{
    // A key left out of the description keeps the value that the field got on construction.
    if (!value.IsNull())
        ReadField(field, value, {});
}

const List& ListOrNone(const Value& value)
{
    static const List none;
    return value.IsNull() ? none : value.AsList();
}
} // namespace

// Build appends to m_Unread, so m_Root must stay declared after it in the class.
TreeBuilder::TreeBuilder(const Value& description, std::string_view path) : m_Path(path), m_Root(Build(description)) {}

Ptr<SceneObject> TreeBuilder::Build(const Value& description)
{
    Ptr<SceneObject> object = new SceneObject({});
    ReadIfGiven(object->m_Name, description["name"]);
    ReadIfGiven(object->m_Active, description["active"]);
    ReadIfGiven(object->m_LocalPosition, description["position"]);
    ReadIfGiven(object->m_LocalRotation, description["rotation"]);
    ReadIfGiven(object->m_LocalScale, description["scale"]);
    if (const std::string* layer = description["layer"].IfText())
        object->m_Layer = Layers::Index(*layer);

    for (const Value& component : ListOrNone(description["components"]))
        AddComponent(*object, component);
    for (const Value& child : ListOrNone(description["children"]))
        Adopt(*object, Build(child));
    return object;
}

void TreeBuilder::AddComponent(SceneObject& object, const Value& description)
{
    try
    {
        // A component with a field of its own called "type" names its class under "class".
        const Value& name = description["class"].IsNull() ? description["type"] : description["class"];
        const auto component = MakeByName(name.AsText()).As<Component>();
        object.Attach(*component);
        // Keeps a bare pointer into the description, which must therefore live until ReadFields
        // has run. Noted last, so a component that failed above is not read.
        m_Unread.emplace_back(component.Get(), &description);
    }
    catch (const std::exception& mistake)
    {
        // A component that throws costs only itself: the object and its other components are still
        // built.
        Log::Error("{}, object {}: {}", m_Path, object.Name(), mistake.what());
    }
}

void TreeBuilder::Adopt(SceneObject& parent, Ptr<SceneObject> child)
{
    child->m_Parent = &parent;
    parent.m_Children.push_back(std::move(child));
}

void TreeBuilder::ReadFields() const
{
    for (const auto& [component, values] : m_Unread)
        ::ReadFields(*component, *values, {m_Path, &component->GetSceneObject()});
}

Ptr<SceneObject> TreeBuilder::CopyStructure(SceneObject& original, CopyMap& copies)
{
    Ptr<SceneObject> copy = new SceneObject(original.m_Name);
    copy->m_Active = original.m_Active;
    copy->m_Layer = original.m_Layer;
    copy->m_LocalPosition = original.m_LocalPosition;
    copy->m_LocalRotation = original.m_LocalRotation;
    copy->m_LocalScale = original.m_LocalScale;
    copies[&original] = copy.Get();

    // Components and children marked m_Dying get no twin and no entry in the map.
    for (const auto& component : original.m_Components)
        if (!component->m_Dying)
        {
            const auto twin = MakeByName(component->ClassName()).As<Component>();
            copy->Attach(*twin);
            copies[component.Get()] = twin.Get();
        }
    for (const auto& child : original.m_Children)
        if (!child->m_Dying)
            Adopt(*copy, CopyStructure(*child, copies));
    return copy;
}

Ptr<SceneObject> TreeBuilder::Copy(SceneObject& original, CopyMap& copies)
{
    Ptr<SceneObject> copy = CopyStructure(original, copies);
    // Inactive objects are included since they got twins too, whose fields would otherwise stay
    // unfilled. at() throws for a component without a twin.
    for (const auto& component : original.GetComponentsInChildren<Component>(Inactive::Include))
        CopyFields(*copies.at(component.Get()), *component, copies);
    return copy;
}

Object* TreeBuilder::Place(SceneObject& original, Ref<SceneObject> parent, const Object& part)
{
    CopyMap copies;
    const Ptr<SceneObject> copy = Copy(original, copies);
    copy->Link(parent.Get());
    copy->RefreshActivity();
    return copies[&part];
}

void TreeBuilder::PlaceScene(SceneObject& scene)
{
    CopyMap copies;
    // The copied root only carries the children: it is emptied here and let go at the end of the
    // statement, while `roots` keeps them alive.
    const auto roots = std::exchange(Copy(scene, copies)->m_Children, {});

    // All of the scene is active and can be found before its first hook runs.
    std::vector<Ref<Component>> components;
    for (const auto& root : roots)
    {
        root->Link(nullptr);
        root->SpreadActivity(components);
    }
    for (const auto& component : components)
        component->Settle();
}

Ptr<SceneObject> ReadTemplate(const Value& description, std::string_view path)
{
    const TreeBuilder builder(description, path);
    builder.ReadFields();
    return builder.Root();
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent)
{
    // Passing the root as its own part makes Place answer the copied root.
    return static_cast<SceneObject*>(TreeBuilder::Place(*original, parent, *original));
}

Ref<Component> detail::InstantiateComponent(const Component& original, Ref<SceneObject> parent)
{
    // Copies the component's object with all below it, not its ancestors, and answers the
    // component's twin.
    return static_cast<Component*>(TreeBuilder::Place(original.GetSceneObject(), parent, original));
}
