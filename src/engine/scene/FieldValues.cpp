// How the values of a template or data asset become the values of fields.

#include "base/Json.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Fields.h"

#include <charconv>
#include <ranges>

namespace
{
/// Fills the leading components that the list gives; at least `needed` of them.
template <class T>
void ReadFloats(T& field, const Value& value, std::size_t needed, std::initializer_list<float*> parts)
{
    // The length is checked before anything is written, so a list that is too short or too long
    // leaves the field as it was.
    const List* list = value.IfList();
    if (!list || list->size() < needed || list->size() > parts.size())
        detail::ThrowBadValue(typeid(field), value);
    for (std::size_t index = 0; index < list->size(); ++index)
        *parts.begin()[index] = static_cast<float>((*list)[index].AsNumber());
}

// Takes "#RRGGBB" or "#RRGGBBAA"; six digits mean an opaque colour. "#FF8000" is parsed as
// 0xFF8000 and shifted to 0xFF8000FF, which gives the bytes 255, 128, 0 and 255.
Color ParseHexColor(const Value& value)
{
    const std::string& text = value.AsText();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // The length is tested first, so text[0] is never read from an empty text. The parser must
    // stop exactly at the end, which refuses a text such as "#12G456".
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#' || std::from_chars(&text[1], end, bits, 16).ptr != end)
        detail::ThrowBadValue(typeid(Color), value);
    if (text.size() == 7)
        bits = bits << 8 | 0xFF;
    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    return Color::FromBytes(byte(24), byte(16), byte(8), byte(0));
}

/// The nearest object of that name: below `start`, else below or among its parents.
Ref<SceneObject> FindOutwards(Ref<SceneObject> start, std::string_view name)
{
    // Each round searches the whole subtree of the scope before the scope's own name is compared,
    // so a descendant wins over an ancestor of the same name.
    for (Ref<SceneObject> scope = start; scope; scope = scope->Parent())
    {
        if (const auto found = scope->FindDescendant(name))
            return found;
        if (scope->Name() == name)
            return scope;
    }
    return nullptr;
}

// Only a name in first place is sought outwards; later ones are sought below the object found so
// far, at any depth. "Door/Handle" finds the nearest Door and then a Handle under it, while
// "../Handle" looks only below the parent.
Ref<SceneObject> FollowPath(Ref<SceneObject> object, std::string_view path)
{
    bool isFirst = true;
    for (const auto part : std::views::split(path, '/'))
    {
        const std::string_view name(part.begin(), part.end());
        // Once a part is not found, the object stays null through the remaining parts, and
        // Matching() reports the whole path.
        if (object && name == "..")
            object = object->Parent();
        else if (object && name != ".")
            object = isFirst ? FindOutwards(object, name) : object->FindDescendant(name);
        isFirst = false;
    }
    return object;
}

/// The object itself or, for a scene object, its first component that matches.
Object& Matching(Object* found, std::string_view name, const std::type_info& type, detail::Matcher matches)
{
    if (!found)
        throw std::runtime_error(fmt::format("\"{}\" was not found", name));
    // The object itself is tried before its components, so one name can serve a reference to the
    // object or to a component on it.
    if (matches(*found))
        return *found;
    if (const auto* object = dynamic_cast<const SceneObject*>(found))
        for (const auto& component : object->GetComponents<Component>())
            if (matches(*component))
                return *component;
    throw std::runtime_error(fmt::format("\"{}\" is no {}", name, ClassNameOf(type)));
}

// Null and the empty text both clear a reference or an owned object instead of being looked up.
bool NamesNothing(const Value& value)
{
    return value.IsNull() || (value.IfText() && value.IfText()->empty());
}
} // namespace

void detail::ThrowBadValue(const std::type_info& type, const Value& value)
{
    // FieldTable::Read() catches this and logs it with the name of the field, so the message needs
    // only the value and the type.
    throw std::runtime_error(fmt::format("{} is no {}", Json::Write(value), ClassNameOf(type)));
}

Object* detail::ResolveReference(const Value& value, const FieldSource& source, const std::type_info& type,
                                 Matcher matches)
{
    if (NamesNothing(value))
        return nullptr;
    const std::string& name = value.AsText();
    if (name.starts_with('@'))
        return ResolveOwned(value, source, type, matches).Get();
    // In a data asset the anchor is null, so every plain name ends as "not found" there; only "@"
    // paths can be resolved.
    return &Matching(FollowPath(source.anchor, name).Get(), name, type, matches);
}

Ptr<Object> detail::ResolveOwned(const Value& value, const FieldSource& source, const std::type_info& type,
                                 Matcher matches)
{
    if (NamesNothing(value))
        return nullptr;
    if (const std::string* text = value.IfText())
    {
        // For an owned field the "@" is optional: "@lamps/red" and "lamps/red" load the same
        // asset.
        const std::string_view path = std::string_view(*text).substr(text->starts_with('@') ? 1 : 0);
        return Matching(Assets::Load(path).Get(), path, type, matches);
    }

    // A field of the record may itself be called "type"; it names the class only when there is such a class.
    const std::string* named = value["type"].IfText();
    // Without a known class name the declared type of the field is made, which throws if that type
    // is abstract.
    const std::string& className = named && FindClass(*named) ? *named : ClassNameOf(type);
    const Ptr<Object> record = MakeByName(className);
    // The source is passed on, so references inside the record are sought from the same anchor.
    // Bad members are logged there and do not stop the record from being returned.
    ReadFields(*record, value, source);
    // "type" may name a registered class that does not fit the field; that is found out here and
    // throws.
    return Matching(record.Get(), className, type, matches);
}

void ReadField(bool& field, const Value& value, const FieldSource&)
{
    field = value.AsBool();
}

void ReadField(float& field, const Value& value, const FieldSource&)
{
    field = static_cast<float>(value.AsNumber());
}

void ReadField(double& field, const Value& value, const FieldSource&)
{
    field = value.AsNumber();
}

void ReadField(std::string& field, const Value& value, const FieldSource&)
{
    // A number is accepted as text in its JSON form, so 12 becomes "12".
    field = value.IsNumber() ? Json::Write(value) : value.AsText();
}

void ReadField(Value& field, const Value& value, const FieldSource&)
{
    field = value;
}

void ReadField(Vec2& field, const Value& value, const FieldSource&)
{
    ReadFloats(field, value, 2, {&field.x, &field.y});
}

void ReadField(Vec3& field, const Value& value, const FieldSource&)
{
    // The third component may be left out: [1, 2] sets x and y, and z keeps its value.
    ReadFloats(field, value, 2, {&field.x, &field.y, &field.z});
}

void ReadField(Vec4& field, const Value& value, const FieldSource&)
{
    ReadFloats(field, value, 4, {&field.x, &field.y, &field.z, &field.w});
}

void ReadField(Rect& field, const Value& value, const FieldSource&)
{
    // There are four parts and all are needed, so the list must have exactly four numbers.
    ReadFloats(field, value, 4, {&field.x, &field.y, &field.width, &field.height});
}

void ReadField(Color& field, const Value& value, const FieldSource&)
{
    // A list of three numbers keeps the alpha that the field already had, whereas a text of six
    // digits sets it to opaque.
    if (value.IfText())
        field = ParseHexColor(value);
    else
        ReadFloats(field, value, 3, {&field.r, &field.g, &field.b, &field.a});
}

void ReadField(Color32& field, const Value& value, const FieldSource& source)
{
    // Reading through a Color allows both notations. An alpha missing from a list comes from the
    // new Color, not from the old field.
    Color color;
    ReadField(color, value, source);
    field = color;
}
