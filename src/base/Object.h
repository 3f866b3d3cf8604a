#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>

class Object;

/// Thrown when a null Ptr or Ref is dereferenced.
class NullHandleError : public std::runtime_error
{
public:
    NullHandleError() : std::runtime_error("A null handle was dereferenced") {}
};

namespace detail
{
/// An object's place in the table of live objects. The generation moves on when the object expires, so an id never
/// names a later object that reuses the slot or the address. The default id names nothing.
struct ObjectId
{
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;

    bool operator==(const ObjectId&) const = default;
};

struct ObjectSlot
{
    Object* object;
    std::uint32_t generation;
};

extern ObjectSlot* g_ObjectSlots;

inline bool IsLive(ObjectId id)
{
    return g_ObjectSlots[id.slot].generation == id.generation;
}

[[noreturn]] void ThrowNullHandle();
} // namespace detail

/// Base of whatever has identity. Made by Make<T>() or by the scene, owned through Ptr and observed through Ref.
/// Nothing is freed in the middle of a frame: the last Ptr only queues the object for CollectObjects().
class Object
{
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    /// The name of the most derived class, as in "UIMineWindow".
    [[nodiscard]] const std::string& ClassName() const;
    [[nodiscard]] bool IsExpired() const { return !detail::IsLive(m_Id); }

protected:
    Object();
    virtual ~Object();

    /// From now on every handle to this object reads as null, although owners may still hold its memory.
    void Expire();

private:
    template <class>
    friend class Ptr;
    template <class>
    friend class Ref;
    friend void CollectObjects();

    void Retain() const { ++m_Owners; }
    void Release() const;

    detail::ObjectId m_Id;
    mutable std::int32_t m_Owners = 0;
    mutable bool m_Queued = false;
};

/// Frees every object that has lost its last owner. The frame loop calls it once, at the very end.
void CollectObjects();
[[nodiscard]] std::size_t LiveObjectCount();
[[nodiscard]] const std::string& ClassNameOf(const std::type_info& type);

template <class T>
const std::string& ClassNameOf()
{
    return ClassNameOf(typeid(T));
}

namespace detail
{
/// The Object behind a pointer to a class or to an interface that an Object implements.
template <class T>
Object* ObjectOf(T* pointer)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return const_cast<Object*>(static_cast<const Object*>(pointer));
    else
        return pointer ? const_cast<Object*>(&dynamic_cast<const Object&>(*pointer)) : nullptr;
}

/// Same types convert without being complete, which lets handles of forward-declared classes be copied.
template <class From, class To>
concept Upcast = std::same_as<std::remove_const_t<To>, From> || std::convertible_to<From*, To*>;
} // namespace detail

template <class T>
class Ptr;

/// Observes an object and reads as null once that is gone. Cheap to copy. Dereferencing a null Ref throws.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    template <detail::Upcast<T> U>
    Ref(U* pointer) : m_Pointer(pointer), m_Id(pointer ? detail::ObjectOf(pointer)->m_Id : detail::ObjectId{})
    {}
    Ref(T& object) : Ref(&object) {}
    template <detail::Upcast<T> U>
    Ref(const Ref<U>& other) : m_Pointer(other.Get()), m_Id(other.m_Id)
    {}
    template <detail::Upcast<T> U>
    Ref(const Ptr<U>& owner) : m_Pointer(owner.Get()), m_Id(owner.m_Object ? owner.m_Object->m_Id : detail::ObjectId{})
    {}

    [[nodiscard]] T* Get() const { return detail::IsLive(m_Id) ? m_Pointer : nullptr; }
    [[nodiscard]] Object* GetObject() const { return *this ? detail::g_ObjectSlots[m_Id.slot].object : nullptr; }
    explicit operator bool() const { return detail::IsLive(m_Id); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!*this)
            detail::ThrowNullHandle();
        return m_Pointer;
    }

    /// The target as another class or interface; null when it is none.
    template <class U>
    [[nodiscard]] Ref<U> As() const
    {
        return dynamic_cast<U*>(GetObject());
    }
    template <class U>
    [[nodiscard]] bool Is() const
    {
        return dynamic_cast<const U*>(GetObject()) != nullptr;
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return GetObject() == other.GetObject();
    }
    template <class U>
    bool operator==(const Ptr<U>& other) const
    {
        return GetObject() == other.GetObject();
    }
    template <class U>
    bool operator==(U* other) const
    {
        return GetObject() == detail::ObjectOf(other);
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ref;

    T* m_Pointer = nullptr;
    detail::ObjectId m_Id;
};

/// Shares ownership of an object. Can be made from `this`, also in a constructor. Dereferencing a null Ptr throws.
template <class T>
class Ptr
{
public:
    Ptr() = default;
    Ptr(std::nullptr_t) {}
    template <detail::Upcast<T> U>
    Ptr(U* pointer) : Ptr(pointer, detail::ObjectOf(pointer))
    {}
    Ptr(T& object) : Ptr(&object) {}
    template <detail::Upcast<T> U>
    Ptr(const Ref<U>& other) : Ptr(other.Get(), other.GetObject())
    {}
    template <detail::Upcast<T> U>
    Ptr(const Ptr<U>& other) : Ptr(other.m_Pointer, other.m_Object)
    {}
    Ptr(const Ptr& other) : Ptr(other.m_Pointer, other.m_Object) {}
    Ptr(Ptr&& other) noexcept
        : m_Pointer(std::exchange(other.m_Pointer, nullptr)), m_Object(std::exchange(other.m_Object, nullptr))
    {}
    Ptr& operator=(Ptr other) noexcept
    {
        std::swap(m_Pointer, other.m_Pointer);
        std::swap(m_Object, other.m_Object);
        return *this;
    }
    ~Ptr()
    {
        if (m_Object)
            m_Object->Release();
    }

    [[nodiscard]] T* Get() const { return *this ? m_Pointer : nullptr; }
    [[nodiscard]] Object* GetObject() const { return *this ? m_Object : nullptr; }
    explicit operator bool() const { return m_Object && !m_Object->IsExpired(); }
    T& operator*() const { return *operator->(); }
    T* operator->() const
    {
        if (!*this)
            detail::ThrowNullHandle();
        return m_Pointer;
    }

    /// The target as another class or interface; null when it is none.
    template <class U>
    [[nodiscard]] Ptr<U> As() const
    {
        return dynamic_cast<U*>(GetObject());
    }
    template <class U>
    [[nodiscard]] bool Is() const
    {
        return dynamic_cast<const U*>(GetObject()) != nullptr;
    }

    template <class U>
    bool operator==(const Ptr<U>& other) const
    {
        return GetObject() == other.GetObject();
    }
    template <class U>
    bool operator==(U* other) const
    {
        return GetObject() == detail::ObjectOf(other);
    }
    bool operator==(std::nullptr_t) const { return !*this; }

private:
    template <class>
    friend class Ptr;
    template <class>
    friend class Ref;

    Ptr(T* pointer, Object* object) : m_Pointer(pointer), m_Object(object)
    {
        if (m_Object)
            m_Object->Retain();
    }

    T* m_Pointer = nullptr;
    Object* m_Object = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;
template <class T>
Ref(const Ptr<T>&) -> Ref<T>;
template <class T>
Ptr(T*) -> Ptr<T>;
template <class T>
Ptr(const Ref<T>&) -> Ptr<T>;

template <std::derived_from<Object> T, class... Args>
[[nodiscard]] Ptr<T> Make(Args&&... args)
{
    return new T(std::forward<Args>(args)...);
}
