#pragma once

#include "base/Object.h"

#include <memory>
#include <string_view>

class Any;

namespace detail
{
template <class T>
inline constexpr bool kIsHandle = false;
template <class T>
inline constexpr bool kIsHandle<Ref<T>> = true;
template <class T>
inline constexpr bool kIsHandle<Ptr<T>> = true;

/// What an Any holds by value: anything but objects, handles, pointers and views of text.
template <class T>
concept Boxed = !std::same_as<T, Any> && !kIsHandle<T> && !std::is_polymorphic_v<T> && !std::is_pointer_v<T> &&
                !std::is_null_pointer_v<T> && !std::same_as<T, std::string_view> && std::is_move_constructible_v<T>;
} // namespace detail

/// An untyped context: nothing, an Object (which it keeps alive) or a plain value (which its copies share).
/// An object that has been destroyed reads as nothing.
class Any
{
public:
    Any() = default;
    Any(std::nullptr_t) {}
    Any(const char* text) : Any(std::string(text)) {}
    Any(std::string_view text) : Any(std::string(text)) {}
    template <class T>
    Any(const Ref<T>& object) : m_Object(object.GetObject())
    {}
    template <class T>
    Any(const Ptr<T>& object) : m_Object(object.GetObject())
    {}
    template <class T>
        requires std::is_polymorphic_v<T>
    Any(T* object) : m_Object(detail::ObjectOf(object))
    {}
    template <class T>
        requires std::is_polymorphic_v<T>
    Any(T& object) : Any(&object)
    {}
    template <class T>
        requires detail::Boxed<std::decay_t<T>>
    Any(T&& value)
        : m_Value(std::make_shared<std::decay_t<T>>(std::forward<T>(value))), m_Type(&typeid(std::decay_t<T>))
    {}

    [[nodiscard]] bool HasValue() const { return m_Object || m_Value; }
    [[nodiscard]] Object* GetObject() const { return m_Object.Get(); }
    /// The most derived class of the object or the type of the value; `void` for nothing.
    [[nodiscard]] const std::type_info& Type() const
    {
        const Object* object = GetObject();
        return object ? typeid(*object) : *m_Type;
    }

    /// An object as a Ref to this class, base class or interface; a value of exactly this type as a pointer.
    /// Null when the content is something else.
    template <class T>
    [[nodiscard]] auto As() const
    {
        if constexpr (std::is_polymorphic_v<T>)
            return Ref<T>(dynamic_cast<T*>(GetObject()));
        else
            return *m_Type == typeid(T) ? static_cast<T*>(m_Value.get()) : nullptr;
    }
    template <class T>
    [[nodiscard]] bool Is() const
    {
        return static_cast<bool>(As<T>());
    }
    /// Like As(), but throws when the content is something else.
    template <class T>
    [[nodiscard]] T& Get() const
    {
        if (const auto content = As<T>())
            return *content;
        throw std::runtime_error("Expected a " + ClassNameOf<T>() + ", got " + ClassNameOf(Type()));
    }

    /// Identity: the same object, or copies of one Any.
    bool operator==(const Any& other) const { return m_Object == other.m_Object && m_Value == other.m_Value; }

private:
    Ptr<Object> m_Object;
    std::shared_ptr<void> m_Value;
    const std::type_info* m_Type = &typeid(void);
};
