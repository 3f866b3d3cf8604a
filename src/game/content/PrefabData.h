#pragma once

#include "engine/scene/Component.h"

namespace detail
{
/// Null, and logged, when there is no such template or it lacks the component.
Ref<Component> LoadPrefabData(const std::type_info& type);
} // namespace detail

/// Base of a table of static data: the component T on the template "Prefabs/Data/T", loaded on first use and shared
/// by all maps.
template <class T>
class PrefabData : public Component
{
public:
    /// Null when the template is missing.
    static Ref<T> Instance()
    {
        if (!m_pInternal)
        {
            m_pInternal = static_cast<T*>(detail::LoadPrefabData(typeid(T)).Get());
            if (m_pInternal)
                static_cast<PrefabData&>(*m_pInternal).Init();
        }
        return m_pInternal;
    }

protected:
    /// Once, right after the load.
    virtual void Init() {}

private:
    friend T;
    PrefabData() = default;

    // The template lives as long as the content does, and takes this with it.
    static inline Ref<T> m_pInternal;
};
