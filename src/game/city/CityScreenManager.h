#pragma once

#include "game/common/IStorable.h"
#include "game/common/ITickable.h"
#include "game/core/BaseManager.h"

/// Owns the cities and their screens. TODO(cities)
class CityScreenManager final : public Manager<CityScreenManager>, public KeptSection, public ITickable
{
public:
    [[nodiscard]] Ref<class CityScreen> GetCityScreen() const { return nullptr; }
    void Tick(float deltaTime) override {}
};
