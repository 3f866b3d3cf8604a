#pragma once

#include "base/Convert.h"
#include "base/Maths.h"
#include "base/Value.h"

#include <cmath>
#include <functional>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <vector>

/// Calls `visit` with every value below the root, containers included.
inline void VisitAll(Value& root, const std::function<void(Value&)>& visit)
{
    const auto enter = [&](Value& child) {
        visit(child);
        VisitAll(child, visit);
    };
    if (List* list = root.IfList())
        std::ranges::for_each(*list, enter);
    else if (Dictionary* record = root.IfDictionary())
        for (auto& [key, child] : *record)
            enter(child);
}

/// Every key of every record, however deep, in the named sections of a stored profile.
inline std::set<std::string> KeysOfRecords(const Dictionary& profile, std::span<const char* const> sections)
{
    std::set<std::string> keys;
    for (const char* name : sections)
    {
        Value section = List{Required(profile, name)};
        VisitAll(section, [&](Value& each) {
            if (const Dictionary* record = each.IfDictionary())
                for (const auto& entry : *record)
                    keys.insert(entry.first);
        });
    }
    return keys;
}

/// A copy of the profile in which `edit` has seen every record, however deep, of the named sections.
inline Dictionary WithRecordsEdited(Dictionary profile, std::span<const char* const> sections,
                                    const std::function<void(Dictionary&)>& edit)
{
    for (const char* name : sections)
    {
        Value section = List{profile[name]};
        VisitAll(section, [&](Value& each) {
            if (Dictionary* record = each.IfDictionary())
                edit(*record);
        });
        profile[name] = section.AsList()[0];
    }
    return profile;
}

/// What a stored number may come back as: missing (null), negative or the largest int, and a time also beyond what a
/// float holds.
inline std::vector<Value> Absurdities(bool isTime)
{
    std::vector<Value> absurdities{Value(), Value(-7), Value(kMaxInt)};
    if (isTime)
        absurdities.emplace_back(1e300);
    return absurdities;
}

/// A number that the field's type cannot hold, which refuses the whole profile in place of reading as the default.
inline bool DoesNotFit(const Value& absurd)
{
    return absurd.IsNumber() && std::abs(absurd.AsNumber()) > static_cast<double>(std::numeric_limits<float>::max());
}
