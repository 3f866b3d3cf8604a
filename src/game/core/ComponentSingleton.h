#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

/// Base of a component of which there is one: the one in the scene, else one made on first use. It lives until its
/// object is destroyed, normally with the level.
template <class T>
class ComponentSingleton : public Component
{
public:
    static Ref<T> Instance()
    {
        if (!s_Instance)
            s_Instance = Scenes::Find<T>();
        if (!s_Instance)
            s_Instance = SceneObject::Create(ClassNameOf<T>())->template AddComponent<T>();
        return s_Instance;
    }

    [[nodiscard]] static bool IsInstantiated() { return static_cast<bool>(s_Instance); }

private:
    friend T;
    ComponentSingleton() = default;

    static inline Ref<T> s_Instance;
};
