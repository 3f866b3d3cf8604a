#pragma once

#include "base/Any.h"
#include "base/Enum.h"
#include "base/Log.h"
#include "base/Value.h"
#include "base/Vectors.h"
#include "engine/Frame.h"
#include "engine/scene/Component.h"

#include <bit>
#include <optional>
#include <unordered_map>

// A class describes its fields and messages once:
//
//     void Lamp::Describe(Fields<Lamp>& fields)
//     {
//         fields.Required("m_Bulb", &Lamp::m_Bulb);
//         fields.Optional("m_Seconds", &Lamp::m_Seconds);
//         fields.Message("OnClick", &Lamp::Toggle);
//     }
//     REGISTER_CLASS(Lamp);
//
// That table loads it from a template or data asset, copies it and delivers messages by name. Every Object with a
// table registers, abstract bases too; the tables of its bases then apply by themselves. A plain struct needs only
// Describe(). A field may be a number, bool, text, enumeration, vector, Rect, Color or Value; a Ref (an object or
// component of the same tree by name, or "@" and the path of a template); a Ptr (an asset by path, or a record given
// in place, of the class that its "type" names); a described struct; a std::vector or std::optional of any of these;
// or a type with its own `void ReadField(T&, const Value&, const FieldSource&)`.

/// Where the values being read come from.
struct FieldSource
{
    /// The asset, for messages.
    std::string_view path;
    /// The object from which references are sought; null in a data asset.
    SceneObject* anchor = nullptr;
};

/// From the objects and components of an original to those of its copy.
using CopyMap = std::unordered_map<const Object*, Object*>;

/// A class's fields and messages with their types erased. Fields<T> fills it.
class FieldTable
{
public:
    /// Logs a mistake in the values as an error and goes on with the next field.
    void Read(void* record, const Value& values, const FieldSource& source) const;
    void Remap(void* record, const CopyMap& copies) const;

    struct Codec
    {
        const std::type_info& type;
        void (*read)(void* field, const Value& value, const FieldSource& source);
        void (*copy)(void* field, const void* original);
        void (*remap)(void* field, const CopyMap& copies);
    };

    struct Field
    {
        std::string_view name;
        std::ptrdiff_t offset;
        const Codec* codec;
        bool isRequired;
    };

    struct Receiver
    {
        std::string_view name;
        /// Null when the method takes no argument.
        bool (*accepts)(const Any& argument);
        std::function<void(void* record, const Any& argument)> call;
        std::ptrdiff_t offset = 0;
    };

    /// Takes over the entries of a base class that lies `offset` bytes into the record.
    void Merge(const FieldTable& base, std::ptrdiff_t offset);
    [[nodiscard]] const std::vector<Field>& AllFields() const { return m_Fields; }
    [[nodiscard]] const std::vector<Receiver>& AllReceivers() const { return m_Receivers; }

protected:
    std::vector<Field> m_Fields;
    std::vector<Receiver> m_Receivers;
};

template <class T>
concept Described = requires(Fields<T>& fields) { T::Describe(fields); };

template <Described T>
const FieldTable& TableOf();

void ReadField(bool& field, const Value& value, const FieldSource& source);
void ReadField(float& field, const Value& value, const FieldSource& source);
void ReadField(double& field, const Value& value, const FieldSource& source);
void ReadField(std::string& field, const Value& value, const FieldSource& source);
void ReadField(Value& field, const Value& value, const FieldSource& source);
void ReadField(Vec2& field, const Value& value, const FieldSource& source);
void ReadField(Vec3& field, const Value& value, const FieldSource& source);
void ReadField(Vec4& field, const Value& value, const FieldSource& source);
void ReadField(Rect& field, const Value& value, const FieldSource& source);
void ReadField(Color& field, const Value& value, const FieldSource& source);
void ReadField(Color32& field, const Value& value, const FieldSource& source);

namespace detail
{
using Matcher = bool (*)(const Object& candidate);

template <class T>
bool IsA(const Object& candidate)
{
    return dynamic_cast<const T*>(&candidate) != nullptr;
}

[[noreturn]] void ThrowBadValue(const std::type_info& type, const Value& value);
Object* ResolveReference(const Value& value, const FieldSource& source, const std::type_info& type, Matcher matches);
Ptr<Object> ResolveOwned(const Value& value, const FieldSource& source, const std::type_info& type, Matcher matches);
} // namespace detail

template <std::integral T>
void ReadField(T& field, const Value& value, const FieldSource&)
{
    if (!value.IfInteger() || static_cast<std::int64_t>(static_cast<T>(*value.IfInteger())) != *value.IfInteger())
        detail::ThrowBadValue(typeid(T), value);
    field = static_cast<T>(*value.IfInteger());
}

template <class E>
    requires std::is_enum_v<E>
void ReadField(E& field, const Value& value, const FieldSource&)
{
    const std::optional<E> parsed = value.IfText() ? ParseEnum<E>(*value.IfText()) : static_cast<E>(value.AsInteger());
    if (!parsed)
        detail::ThrowBadValue(typeid(E), value);
    field = *parsed;
}

template <class T>
void ReadField(Ref<T>& field, const Value& value, const FieldSource& source)
{
    field = dynamic_cast<T*>(detail::ResolveReference(value, source, typeid(T), detail::IsA<T>));
}

template <class T>
void ReadField(Ptr<T>& field, const Value& value, const FieldSource& source)
{
    field = detail::ResolveOwned(value, source, typeid(T), detail::IsA<T>).template As<T>();
}

template <Described T>
void ReadField(T& field, const Value& value, const FieldSource& source)
{
    TableOf<T>().Read(&field, value, source);
}

template <class T>
void ReadField(std::optional<T>& field, const Value& value, const FieldSource& source);

template <class T>
void ReadField(std::vector<T>& field, const Value& value, const FieldSource& source)
{
    field.clear();
    for (const Value& element : value.AsList())
    {
        T read{};
        ReadField(read, element, source);
        field.push_back(std::move(read));
    }
}

template <class T>
void ReadField(std::optional<T>& field, const Value& value, const FieldSource& source)
{
    field.reset();
    if (!value.IsNull())
        ReadField(field.emplace(), value, source);
}

namespace detail
{
template <class T, template <class...> class Template>
inline constexpr bool kIsInstanceOf = false;
template <template <class...> class Template, class... Args>
inline constexpr bool kIsInstanceOf<Template<Args...>, Template> = true;

template <class T>
void RemapField(T& field, const CopyMap& copies)
{
    if constexpr (kIsInstanceOf<T, Ref>)
    {
        if (const auto copy = copies.find(field.GetObject()); copy != copies.end())
            field = dynamic_cast<decltype(field.Get())>(copy->second);
    }
    else if constexpr (Described<T>)
        TableOf<T>().Remap(&field, copies);
    else if constexpr (kIsInstanceOf<T, std::optional>)
    {
        if (field)
            RemapField(*field, copies);
    }
    else if constexpr (kIsInstanceOf<T, std::vector> && !std::same_as<T, std::vector<bool>>)
    {
        for (auto& element : field)
            RemapField(element, copies);
    }
}

template <class T>
inline constexpr FieldTable::Codec kCodec{
    typeid(T),
    [](void* field, const Value& value, const FieldSource& source) {
        ReadField(*static_cast<T*>(field), value, source);
    },
    [](void* field, const void* original) { *static_cast<T*>(field) = *static_cast<const T*>(original); },
    [](void* field, const CopyMap& copies) { RemapField(*static_cast<T*>(field), copies); }};

/// How a message's argument reaches a parameter: an Any as it is, a handle by a checked cast, a value by its type.
template <class Parameter>
struct MessageArgument
{
    static bool Accepts(const Any& argument)
    {
        if constexpr (std::same_as<Parameter, Any>)
            return true;
        else if constexpr (kIsHandle<Parameter>)
            return argument.Is<std::remove_pointer_t<decltype(Parameter().Get())>>();
        else
            return argument.Is<Parameter>();
    }

    static Parameter From(const Any& argument)
    {
        if constexpr (std::same_as<Parameter, Any>)
            return argument;
        else if constexpr (kIsHandle<Parameter>)
            return argument.As<std::remove_pointer_t<decltype(Parameter().Get())>>();
        else
            return argument.HasValue() ? argument.Get<Parameter>() : Parameter{};
    }
};
} // namespace detail

/// What T::Describe() fills. Names must be string literals.
template <class T>
class Fields : public FieldTable
{
public:
    /// A field that every template or record must give.
    template <class V, class Owner>
    void Required(std::string_view name, V Owner::* member)
    {
        Add<V>(name, member, true);
    }
    template <class V, class Owner>
    void Optional(std::string_view name, V Owner::* member)
    {
        Add<V>(name, member, false);
    }

    template <class Result, class Owner>
    void Message(std::string_view name, Result (Owner::*method)())
    {
        m_Receivers.push_back(
            {name, nullptr, [method](void* record, const Any&) { (void)(static_cast<T*>(record)->*method)(); }});
    }
    /// One name may have several methods; the argument's type chooses. With no argument sent, a method that takes
    /// none is preferred, else the parameter gets its default value.
    template <class Result, class Owner, class Parameter>
    void Message(std::string_view name, Result (Owner::*method)(Parameter))
    {
        using Argument = detail::MessageArgument<std::decay_t<Parameter>>;
        m_Receivers.push_back({name, Argument::Accepts, [method](void* record, const Any& argument) {
                                   (void)(static_cast<T*>(record)->*method)(Argument::From(argument));
                               }});
    }

    /// For a plain struct only: adds the fields of its first base.
    template <class Base>
    void Inherit()
    {
        static_assert(std::derived_from<T, Base> && !std::is_polymorphic_v<T>);
        Merge(TableOf<Base>(), 0);
    }

private:
    template <class V>
    void Add(std::string_view name, V T::* member, bool isRequired)
    {
        // A pointer to a data member is that member's offset. Keeping just that spares a template per field.
        m_Fields.push_back({name, std::bit_cast<std::ptrdiff_t>(member), &detail::kCodec<V>, isRequired});
    }
};

template <Described T>
const FieldTable& TableOf()
{
    static const Fields<T> table = [] {
        Fields<T> fields;
        T::Describe(fields);
        return fields;
    }();
    return table;
}

/// A class known by name at run time.
struct ClassInfo
{
    const std::type_info* type;
    /// Null for an abstract class or one without a default constructor.
    Object* (*create)();
    void* (*cast)(Object& object);
    /// Null for a class that adds nothing to the tables of its bases.
    const FieldTable& (*table)();
};

namespace detail
{
bool AddClass(const ClassInfo& info);

template <class T>
ClassInfo InfoOf()
{
    ClassInfo info{&typeid(T), nullptr, [](Object& object) -> void* { return dynamic_cast<T*>(&object); }, nullptr};
    if constexpr (requires { new T(); })
        info.create = []() -> Object* { return new T(); };
    if constexpr (Described<T>)
        info.table = TableOf<T>;
    return info;
}
} // namespace detail

#define REGISTER_CLASS(T) TARNWICK_AT_STARTUP(detail::AddClass(detail::InfoOf<T>()))

/// Null when no class of that name is registered.
[[nodiscard]] const ClassInfo* FindClass(std::string_view name);
/// A new object of a registered class; throws when there is none or it cannot be made.
[[nodiscard]] Ptr<Object> MakeByName(std::string_view className);

/// Sets the fields of a registered object, those of its bases included. The member "type" is passed over.
void ReadFields(Object& object, const Value& values, const FieldSource& source = {});
/// Copies the described fields between two objects of one class and points references at their copies.
void CopyFields(Object& copy, Object& original, const CopyMap& copies);
/// Calls the method that the object has declared for the message. Returns whether it has one.
bool DeliverMessage(Object& receiver, std::string_view name, const Any& argument);

namespace detail
{
void* FindField(Object& object, std::string_view name, const std::type_info& type);
}

/// A described field by name, for animation and tests; null when there is none of that name and type.
template <class V>
[[nodiscard]] V* FindField(Object& object, std::string_view name)
{
    return static_cast<V*>(detail::FindField(object, name, typeid(V)));
}
