#pragma once

#include "base/Object.h"
#include "engine/scene/SceneObject.h"

#include <concepts>
#include <string>

/// The bridge through which a manager reaches an outside service: a plain object that the holder owns, such as a
/// stub, or a component that takes the Android side's messages on a scene object of its own, under the manager's.
/// Installing another bridge drops the one before, with whatever subscribed to its events.
template <class Interface>
class ServiceBridge
{
public:
    /// `objectName` is where the Android side sends its messages; it is unused for a plain object.
    template <std::derived_from<Interface> Proxy>
    Proxy& Install(SceneObject& owner, std::string_view objectName)
    {
        Drop();
        if constexpr (std::derived_from<Proxy, Component>)
        {
            m_Holder = SceneObject::Create(std::string(objectName), &owner);
            const Ref<Proxy> proxy = m_Holder->AddComponent<Proxy>();
            m_Proxy = proxy.Get();
            return *proxy;
        }
        else
        {
            const Ptr<Proxy> proxy = Make<Proxy>();
            m_Owned = proxy;
            m_Proxy = proxy.Get();
            return *proxy;
        }
    }

    /// Throws when none is installed.
    [[nodiscard]] Interface& operator*() const { return *m_Proxy; }
    [[nodiscard]] Interface* operator->() const { return &*m_Proxy; }
    explicit operator bool() const { return bool(m_Proxy); }

private:
    void Drop()
    {
        if (m_Holder)
            m_Holder->Destroy();
        m_Owned = nullptr;
        m_Proxy = nullptr;
    }

    Ptr<Object> m_Owned;
    Ref<SceneObject> m_Holder;
    Ref<Interface> m_Proxy;
};
