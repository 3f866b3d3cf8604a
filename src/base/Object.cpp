/*
 * Keeps the table that tells handles whether their object is still live. A constructor takes a
 * slot and copies its generation into the object's id; expiry raises the slot's generation, so ids
 * handed out before stop matching. Losing the last owner only queues an object, and CollectObjects
 * later expires and deletes it, which frees the slot for reuse.
 */
#include "base/Object.h"
#include "base/ObjectCensus.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace
{
// Slot 0 is ahead of the default id's generation for good, so a null handle needs no test of its own.
detail::ObjectSlot g_NullSlot{nullptr, 1};

struct ObjectTable
{
    std::vector<detail::ObjectSlot> slots{g_NullSlot};
    std::vector<std::uint32_t> freeSlots;
    std::vector<const Object*> unowned;
};

// Never destroyed: static handles may let go of their objects in any order at exit.
ObjectTable& Table()
{
    static auto* table = new ObjectTable;
    return *table;
}
} // namespace

// Points at a lone null slot until the first object is made, so default handles can be tested
// before the table exists.
detail::ObjectSlot* detail::g_ObjectSlots = &g_NullSlot;

void detail::ThrowNullHandle()
{
    throw NullHandleError();
}

Object::Object()
{
    ObjectTable& table = Table();
    if (table.freeSlots.empty())
    {
        table.freeSlots.push_back(static_cast<std::uint32_t>(table.slots.size()));
        table.slots.push_back({nullptr, 1});
        // Growing the vector may have moved the slots, and handles read them through this pointer.
        detail::g_ObjectSlots = table.slots.data();
    }
    const std::uint32_t slot = table.freeSlots.back();
    table.freeSlots.pop_back();
    table.slots[slot].object = this;
    m_Id = {slot, table.slots[slot].generation};
}

Object::~Object()
{
    Expire();
    ObjectTable& table = Table();
    table.slots[m_Id.slot].object = nullptr;
    table.freeSlots.push_back(m_Id.slot);
    if (m_Queued) // A constructor made a Ptr from `this` and then threw.
        std::erase(table.unowned, this);
}

const std::string& Object::ClassName() const
{
    return ClassNameOf(typeid(*this));
}

void Object::Expire()
{
    // Counts once per object, since both CollectObjects and the destructor call this. An object
    // with id {1, 1} leaves slot 1 at generation 2, and the next one there gets {1, 2}.
    if (!IsExpired())
        ++detail::g_ObjectSlots[m_Id.slot].generation;
}

void Object::Release() const
{
    // The count can reach 0 again while the object waits; the flag keeps it from being queued, and
    // so deleted, twice.
    if (--m_Owners == 0 && !std::exchange(m_Queued, true))
        Table().unowned.push_back(this);
}

void CollectObjects()
{
    auto& unowned = Table().unowned;
    // Deleting an object may release others, which join this same queue and go in the same call.
    while (!unowned.empty())
    {
        auto* object = const_cast<Object*>(unowned.back());
        unowned.pop_back();
        object->m_Queued = false;
        // A new Ptr has taken ownership since the object was queued.
        if (object->m_Owners > 0)
            continue;
        object->Expire();
        delete object;
    }
}

std::size_t LiveObjectCount()
{
    // Slot 0 never holds an object, hence the 1.
    return Table().slots.size() - Table().freeSlots.size() - 1;
}

std::map<std::string, std::size_t> LiveObjectCensus()
{
    std::map<std::string, std::size_t> census;
    for (const detail::ObjectSlot& slot : Table().slots)
        if (slot.object)
            ++census[slot.object->ClassName()];
    return census;
}

const std::string& ClassNameOf(const std::type_info& type)
{
    static std::unordered_map<std::type_index, std::string> names;
    // References to the map's elements survive rehashing, so the returned name stays valid as more
    // types are added.
    auto [entry, isNew] = names.try_emplace(type);
    if (isNew)
    {
        const std::unique_ptr<char, decltype(&std::free)> demangled(
            abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
        constexpr std::string_view kAnonymous = "(anonymous namespace)::";
        std::string_view name = demangled ? demangled.get() : type.name();
        if (name.starts_with(kAnonymous))
            name.remove_prefix(kAnonymous.size());
        entry->second = name;
    }
    return entry->second;
}
