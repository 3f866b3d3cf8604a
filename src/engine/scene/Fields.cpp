/*
 * Registers classes by name and uses their field tables to make, fill and copy objects and to
 * deliver messages to them. AddClass() fills the registry at startup. When an object of some type
 * is first used, WholeTableOf() merges the tables of all registered classes it can be cast to and
 * keeps the result, so a class registered later would be missing from it. Reading, copying,
 * messages and FindField() all walk this merged table and add an entry's offset to the object's
 * address.
 */
#include "engine/scene/Fields.h"

#include <algorithm>
#include <map>
#include <typeindex>
#include <unordered_map>

namespace
{
// Read() does not report these two members as unknown; a described field of the same name is still
// read as a field.
constexpr std::string_view kTypeKey = "type";
constexpr std::string_view kClassKey = "class";

// A static inside a function exists as soon as the first registration asks for it, whatever the
// order of startup. Entries of a std::map stay in place, so ClassesByName() can point at them.
std::map<std::string, ClassInfo, std::less<>>& Classes()
{
    static std::map<std::string, ClassInfo, std::less<>> classes;
    return classes;
}

// Being transparent, it lets find() take a string_view without building a std::string for each
// lookup.
struct NameHash
{
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const { return std::hash<std::string_view>()(name); }
};

/// The classes by name again, for the lookups of each object made from a template.
std::unordered_map<std::string, const ClassInfo*, NameHash, std::equal_to<>>& ClassesByName()
{
    static std::unordered_map<std::string, const ClassInfo*, NameHash, std::equal_to<>> classes;
    return classes;
}

void* At(void* record, std::ptrdiff_t offset)
{
    return static_cast<char*>(record) + offset;
}

/// The tables of the object's class and of all its registered bases as one, with offsets from the Object.
const FieldTable& WholeTableOf(Object& object)
{
    // References into an unordered_map survive its growth, so callers may keep the returned table
    // while others are added.
    static std::unordered_map<std::type_index, FieldTable> tables;
    auto [entry, isNew] = tables.try_emplace(typeid(object));
    // The cast gives null for a class that the object does not derive from. A base's offset is the
    // same in all objects of one type, which is why one object is enough to build the table. A
    // field at 8 in a base that lies at 16 ends up at 24.
    if (isNew)
        for (const auto& [name, info] : Classes())
            if (void* part = info.table ? info.cast(object) : nullptr)
                entry->second.Merge(info.table(), static_cast<char*>(part) - reinterpret_cast<char*>(&object));
    return entry->second;
}

void LogMistake(const FieldSource& source, std::string_view field, std::string_view reason)
{
    Log::Error("{}{}{}: field {}: {}", source.path, source.anchor ? ", object " : "",
               source.anchor ? source.anchor->Path() : "", field, reason);
}

/// 0 for a receiver that cannot take the argument; the highest is called.
int Fitness(const FieldTable::Receiver& receiver, const Any& argument)
{
    // With OnHit() and OnHit(float) declared, a float scores 2 against 3, no argument 2 against 1,
    // and a text 2 against 0.
    if (!receiver.accepts)
        return 2;
    if (!argument.HasValue())
        return 1;
    return receiver.accepts(argument) ? 3 : 0;
}
} // namespace

void FieldTable::Read(void* record, const Value& values, const FieldSource& source) const
{
    // The loop follows the members given, so a field that is not mentioned keeps the value it had.
    const Dictionary& given = values.AsDictionary();
    for (const auto& [name, value] : given)
    {
        const auto field = std::ranges::find(m_Fields, name, &Field::name);
        // The try stands inside the loop, so that a bad value costs only its own field.
        try
        {
            if (field != m_Fields.end())
                field->codec->read(At(record, field->offset), value, source);
            else if (name != kTypeKey && name != kClassKey)
                LogMistake(source, name, "there is no such field");
        }
        catch (const std::exception& mistake)
        {
            LogMistake(source, name, mistake.what());
        }
    }
    // An empty text names nothing, so it does not fill a required field either.
    for (const Field& field : m_Fields)
        if (const Value& value = values[field.name];
            field.isRequired && (value.IsNull() || (value.IfText() && value.IfText()->empty())))
            LogMistake(source, field.name, "it is required");
}

void FieldTable::Remap(void* record, const CopyMap& copies) const
{
    // A reference whose target is not among the copies keeps pointing at that target.
    for (const Field& field : m_Fields)
        field.codec->remap(At(record, field.offset), copies);
}

void FieldTable::Merge(const FieldTable& base, std::ptrdiff_t offset)
{
    for (Field field : base.m_Fields)
    {
        if (std::ranges::count(m_Fields, field.name, &Field::name) > 0)
            Log::Error("The field {} is described by a class and by one of its bases", field.name);
        field.offset += offset;
        m_Fields.push_back(field);
    }
    for (Receiver receiver : base.m_Receivers)
    {
        // The accept function stands for the parameter type, so equal ones could not be told apart
        // on delivery. Methods of one name with different parameters pass.
        const auto isTwin = [&](const Receiver& other) {
            return other.name == receiver.name && other.accepts == receiver.accepts;
        };
        if (std::ranges::any_of(m_Receivers, isTwin))
            Log::Error("The message {} is declared twice; declare it in the base and override its method",
                       receiver.name);
        receiver.offset += offset;
        m_Receivers.push_back(std::move(receiver));
    }
}

bool detail::AddClass(const ClassInfo& info)
{
    const auto [entry, isNew] = Classes().emplace(ClassNameOf(*info.type), info);
    // A second class of the same name changes neither map; the first one stays.
    if (isNew)
        ClassesByName().emplace(entry->first, &entry->second);
    return isNew;
}

const ClassInfo* FindClass(std::string_view name)
{
    const auto found = ClassesByName().find(name);
    return found == ClassesByName().end() ? nullptr : found->second;
}

Ptr<Object> MakeByName(std::string_view className)
{
    const ClassInfo* info = FindClass(className);
    if (!info || !info->create)
        throw std::runtime_error(
            fmt::format("the class {} {}", className, info ? "cannot be made" : "is not registered"));
    return info->create();
}

void ReadFields(Object& object, const Value& values, const FieldSource& source)
{
    // Offsets in the merged table count from the Object part, so exactly that address must be
    // passed.
    WholeTableOf(object).Read(&object, values, source);
}

void CopyFields(Object& copy, Object& original, const CopyMap& copies)
{
    // The same offsets are applied to both objects, so they must be of the same class.
    const FieldTable& table = WholeTableOf(copy);
    for (const auto& field : table.AllFields())
        field.codec->copy(At(&copy, field.offset), At(&original, field.offset));
    // After copying, references still point into the original. The map must already hold every
    // object and component of the copy, or some would stay that way.
    table.Remap(&copy, copies);
}

bool DeliverMessage(Object& receiver, std::string_view name, const Any& argument)
{
    const FieldTable::Receiver* best = nullptr;
    // Only a strictly better fit replaces the best, so the first of equals is called and one that
    // scores 0 never is.
    for (const auto& candidate : WholeTableOf(receiver).AllReceivers())
        if (candidate.name == name && Fitness(candidate, argument) > (best ? Fitness(*best, argument) : 0))
            best = &candidate;
    if (best)
        Guarded(receiver, [&] { best->call(At(&receiver, best->offset), argument); });
    return best != nullptr;
}

void* detail::FindField(Object& object, std::string_view name, const std::type_info& type)
{
    // The type must match exactly, because the caller casts the returned address to it unchecked.
    for (const auto& field : WholeTableOf(object).AllFields())
        if (field.name == name && field.codec->type == type)
            return At(&object, field.offset);
    return nullptr;
}
