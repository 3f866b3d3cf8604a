#pragma once

#include "engine/scene/Fields.h"

/// Builds trees of scene objects: a template from its description, and copies of templates and live objects.
class TreeBuilder
{
public:
    /// Makes the objects and components of a template, outside the scene. `path` names it in messages.
    TreeBuilder(const Value& description, std::string_view path);

    [[nodiscard]] const Ptr<SceneObject>& Root() const { return m_Root; }
    /// A step of its own, so that templates that refer to each other can be known before their fields are read.
    void ReadFields() const;

    /// Copies the tree into the scene and answers the copy of `part`, which is one of its objects or components.
    static Object* Place(SceneObject& original, Ref<SceneObject> parent, const Object& part);
    /// Copies the children of a scene's root into the scene as roots.
    static void PlaceScene(SceneObject& scene);

private:
    Ptr<SceneObject> Build(const Value& description);
    void AddComponent(SceneObject& object, const Value& description);
    static Ptr<SceneObject> Copy(SceneObject& original, CopyMap& copies);
    static Ptr<SceneObject> CopyStructure(SceneObject& original, CopyMap& copies);
    static void Adopt(SceneObject& parent, Ptr<SceneObject> child);

    std::string_view m_Path;
    std::vector<std::pair<Component*, const Value*>> m_Unread;
    Ptr<SceneObject> m_Root;
};

/// A template from a description as the baker writes it. Mistakes in it are logged as errors.
[[nodiscard]] Ptr<SceneObject> ReadTemplate(const Value& description, std::string_view path = "template");
