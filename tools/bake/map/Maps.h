#pragma once

#include "bake/map/CityPlan.h"
#include "bake/map/WorldMap.h"
#include "bake/source/Sources.h"

#include <deque>
#include <mutex>

class Package;

/// A `map` or `city` document. Working it out takes seconds, so that is done only if the cache lacks a result.
template <typename Plan>
class Planned
{
public:
    explicit Planned(const Fragment& document);

    const Record& GetRecord() const { return m_Record; }
    const std::string& Key() const { return m_Key; }
    const Plan& Get() const;
    Json Survey() const;

private:
    Record m_Record;
    std::string m_Key;
    mutable std::mutex m_Mutex;
    mutable std::optional<Plan> m_Plan;
};

/// The maps and city screens of the sources.
class Maps
{
public:
    /// Adds to the sources what their `eachMap` and `eachCity` documents make of every survey.
    explicit Maps(Sources& sources);

    /// Adds the pictures of the ground.
    void AddTo(Package& package) const;

private:
    std::deque<Planned<WorldMap>> m_Worlds;
    std::deque<Planned<CityPlan>> m_Cities;
};
