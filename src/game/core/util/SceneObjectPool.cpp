/*
 * Lends out copies of a template and takes them back. Pop() reuses the copy pushed last and falls
 * back to CreateInstance() when none is idle.
 */
#include "game/core/util/SceneObjectPool.h"

#include "game/content/DynamicContentProvider.h"

Ref<SceneObject> SceneObjectPool::Pop()
{
    // Copies destroyed while idle leave null references behind.
    std::erase(m_Pool, nullptr);
    if (m_Pool.empty())
        return CreateInstance();
    const Ref<SceneObject> object = m_Pool.back();
    m_Pool.pop_back();
    if (AutomaticActivityManagement)
        object->SetActive(true);
    return object;
}

void SceneObjectPool::Push(SceneObject& object)
{
    if (AutomaticActivityManagement)
        object.SetActive(false);
    // Push an object once per Pop(), or two callers will share it.
    m_Pool.emplace_back(object);
}

Ref<SceneObject> SceneObjectPool::CreateInstance()
{
    // The loaded template is kept, so later copies skip the load.
    if (!Template && !TemplatePath.empty())
        Template = DynamicContentProvider::Load<SceneObject>(TemplatePath);
    if (!Template)
        return nullptr;
    const auto object = Instantiate(Template, Container);
    object->SetLocalPosition({});
    object->SetLocalScale(Vec3(1));
    return object;
}

void SceneObjectPool::DeactivatePoolObjects()
{
    for (const auto& object : m_Pool)
        if (object)
            object->SetActive(false);
}
