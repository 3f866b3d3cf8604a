#pragma once

// The fixture of the tests that read the shipped catalogue, and the ways they look up its items.

#include "base/Format.h"
#include "game/economy/ItemManager.h"
#include "support/EngineTest.h"

class ShippedCatalogue : public EngineTest
{
protected:
    ShippedCatalogue() { UsePackage(); }
};

template <class T>
const std::vector<const T*>& All()
{
    return ItemManager::Instance()->GetItems<T>();
}

/// Throws, and so fails the test, when the catalogue has no such T.
template <class T = BaseItem>
const T& Item(int id)
{
    if (const T* item = FindItem<T>(id))
        return *item;
    throw std::runtime_error(fmt::format("{} is no {}", id, ClassNameOf<T>()));
}

template <class T>
void ExpectAll(const std::vector<int>& ids)
{
    for (const int id : ids)
        EXPECT_TRUE(FindItem<T>(id)) << id << " is no " << ClassNameOf<T>();
}
