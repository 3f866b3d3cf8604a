#pragma once

namespace detail
{
void OnResetStatics(void (*reset)());
}

/// The one T of the process, made on first use. Everything that outlives a level lives here rather than in a static
/// variable, so that a test can start the game a second time. Main thread only.
template <class T>
T& Static()
{
    static T* instance = nullptr;
    if (!instance) [[unlikely]]
    {
        instance = new T();
        detail::OnResetStatics([] {
            const T* old = instance;
            instance = nullptr;
            delete old;
        });
    }
    return *instance;
}

/// Destroys every Static(), latest first, and frees the objects that they owned.
void ResetStatics();
