#pragma once

#include "base/OrderedMap.h"
#include "game/common/IStorable.h"
#include "game/core/BaseManager.h"

/// Named random streams that are saved with the map, so that restarting the game does not roll a reward anew.
class RandomManager final : public Manager<RandomManager>, public IStorable
{
public:
    /// From the engine's numbers, which are not saved.
    [[nodiscard]] static bool Roll(float probability);
    /// Advances the stream whatever the probability is.
    [[nodiscard]] bool Roll(std::string_view randomName, float probability);
    /// Above 0 and at most 1.
    [[nodiscard]] float GetRandom(std::string_view randomName);

    void Store(Dictionary& data) override;
    bool Restore(const Dictionary& data) override;

private:
    /// The state of a multiply-with-carry generator; a new one comes from the wall clock.
    struct Seed
    {
        Seed();

        std::uint32_t m_w;
        std::uint32_t m_z;
    };

    OrderedMap<std::string, Seed> m_SeedTable;
};
