#pragma once

#include "engine/scene/Component.h"

/// Base of the managers in the scene root's registry. Each is asked in registration order (see game/Managers.cpp).
class BaseManager : public Component
{
public:
    /// Before the map and the profile exist; one manager per frame.
    virtual void Init() {}
    /// After the profile has been restored.
    virtual void OnInstanceStart() {}
    virtual void OnPause(bool paused) {}
};

namespace detail
{
Ref<BaseManager> FindRegisteredManager(const std::type_info& type);
}

/// Gives the manager T its Instance().
template <class T>
class Manager : public BaseManager
{
public:
    /// Null while there is no scene root.
    [[nodiscard]] static Ref<T> Instance()
    {
        // A manager dies with its level, which also empties this.
        static Ref<T> known;
        if (!known)
            known = static_cast<T*>(detail::FindRegisteredManager(typeid(T)).Get());
        return known;
    }

private:
    friend T;
    Manager() = default;
};
