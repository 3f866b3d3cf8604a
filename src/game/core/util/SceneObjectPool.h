#pragma once

#include "engine/scene/SceneObject.h"

/// A stack of idle copies of a template, which it makes under one container.
class SceneObjectPool
{
public:
    SceneObjectPool() = default;
    /// With automatic activity it switches off what it takes back and switches on what it hands out again.
    SceneObjectPool(std::string resourcePath, Ref<SceneObject> container, bool automaticActivityManagement)
        : TemplatePath(std::move(resourcePath)), Container(container),
          AutomaticActivityManagement(automaticActivityManagement)
    {}
    SceneObjectPool(Ref<SceneObject> original, Ref<SceneObject> container, bool automaticActivityManagement)
        : Template(original), Container(container), AutomaticActivityManagement(automaticActivityManagement)
    {}

    /// An idle copy, else a new one; null without a template.
    Ref<SceneObject> Pop();
    void Push(SceneObject& object);
    Ref<SceneObject> CreateInstance();
    void DeactivatePoolObjects();
    [[nodiscard]] const std::vector<Ref<SceneObject>>& PoolObjects() const { return m_Pool; }

    std::string TemplatePath;
    Ref<SceneObject> Template;
    Ref<SceneObject> Container;
    bool AutomaticActivityManagement = false;

private:
    std::vector<Ref<SceneObject>> m_Pool;
};
