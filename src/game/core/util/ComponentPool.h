#pragma once

#include "engine/scene/Component.h"

/// Idle copies of one template, reused last in, first out. The scene owns the copies.
template <class T>
class ComponentPool : public Object
{
public:
    ComponentPool() = default;
    /// Makes `count` copies ahead. A class that overrides OnPush() passes 0 and calls Init() itself.
    ComponentPool(Ref<T> original, int count) : m_baseObj(original) { Init(count); }

    void Init(int count)
    {
        for (int made = 0; m_baseObj && made < count; ++made)
            Push(Instantiate(m_baseObj));
    }

    void Push(Ref<T> obj)
    {
        if (!obj)
            return;
        m_ObjectPool.push_back(obj);
        obj->GetSceneObject().SetPosition({0, 0, 10});
        OnPush(*obj);
        obj->GetSceneObject().SetActive(false);
    }

    /// An idle copy, else a new one; null without a template.
    Ref<T> Pull()
    {
        std::erase(m_ObjectPool, nullptr); // An idle copy dies with the parent that it was left under.
        Ref<T> obj;
        if (!m_ObjectPool.empty())
        {
            obj = m_ObjectPool.back();
            m_ObjectPool.pop_back();
            obj->GetSceneObject().SetActive(true);
        }
        else if (m_baseObj)
            obj = Instantiate(m_baseObj);
        if (obj)
            OnPull(*obj);
        return obj;
    }

    void Clear()
    {
        for (const Ref<T>& obj : std::exchange(m_ObjectPool, {}))
            if (obj)
                obj->DestroyObject();
    }

protected:
    virtual void OnPush(T& obj) {}
    virtual void OnPull(T& obj) {}

private:
    std::vector<Ref<T>> m_ObjectPool;
    Ref<T> m_baseObj;
};
