#pragma once

#include "game/gui/controls/UIBaseControl.h"

/// Base of a control that shows one object, which it does not own. A subclass subscribes to the object in
/// OnDataChanged() and leaves it in OnDataChanging(). `Handle` is how the object is held: `const T*` for a catalogue
/// item, or a shared pointer for a plain record.
template <class T, class Handle = Ref<T>>
class UIDataWidget : public UIBaseControl
{
public:
    [[nodiscard]] const Handle& Data() const { return m_Data; }
    void SetData(Handle data)
    {
        Initialize();
        if (m_Data == data)
            return;
        OnDataChanging();
        m_Data = std::move(data);
        OnDataChanged();
    }

    /// Runs on creation, or before the first data if that comes earlier.
    void Initialize()
    {
        if (!std::exchange(m_Initialized, true))
            OnInitialize();
    }
    void Deinitialize()
    {
        if (std::exchange(m_Initialized, false))
            OnDeinitialize();
    }

protected:
    void WhenCreated() override { Initialize(); }
    void WhenDestroyed() override
    {
        SetData({});
        Deinitialize();
    }

    virtual void OnInitialize() {}
    virtual void OnDeinitialize() {}
    /// The old object is still bound.
    virtual void OnDataChanging() {}
    virtual void OnDataChanged() {}

private:
    Handle m_Data{};
    bool m_Initialized = false;
};
