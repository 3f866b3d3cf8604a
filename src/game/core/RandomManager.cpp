/*
 * Answers chance rolls from two sources: the engine's generator, or a named stream whose state
 * lives in m_SeedTable. A named roll creates its stream on first use and moves it one step on.
 * Store and Restore pass the stream states through the save data, so a stream continues from where
 * it stood.
 */
#include "game/core/RandomManager.h"

#include "base/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Fields.h"

REGISTER_CLASS(RandomManager);

RandomManager::Seed::Seed()
{
    const std::int64_t fileTime = Dates::ToFileTime(WallClock::Now());
    m_w = static_cast<std::uint32_t>(fileTime >> 16);
    m_z = static_cast<std::uint32_t>(fileTime);
}

bool RandomManager::Roll(float probability)
{
    return probability > 0 && (probability >= 1 || Random::Unit() <= probability);
}

bool RandomManager::Roll(std::string_view randomName, float probability)
{
    return GetRandom(randomName) <= probability;
}

float RandomManager::GetRandom(std::string_view randomName)
{
    Seed& seed = m_SeedTable[randomName];
    seed.m_z = 36969 * (seed.m_z & 0xFFFF) + (seed.m_z >> 16);
    seed.m_w = 18000 * (seed.m_w & 0xFFFF) + (seed.m_w >> 16);
    const std::uint32_t bits = (seed.m_z << 16) + seed.m_w;
    // Adding 1.0 in double keeps 4294967295 from wrapping to 0, so the result stays above 0.
    return static_cast<float>((bits + 1.0) * 2.328306435454494e-10);
}

void RandomManager::Store(Dictionary& data)
{
    List streams;
    for (const auto& [name, seed] : m_SeedTable)
        streams.emplace_back(Dictionary{{"name", name}, {"w", seed.m_w}, {"z", seed.m_z}});
    data["randoms"] = std::move(streams);
}

bool RandomManager::Restore(const Dictionary& data)
{
    for (const Dictionary& stream : GetRecords(data, "randoms"))
        if (const std::string name = GetString(stream, "name"); !name.empty())
        {
            // Starts from a fresh clock seed, which supplies w or z if the record lacks it.
            Seed& seed = m_SeedTable[name] = Seed();
            seed.m_w = GetUInt(stream, "w", seed.m_w);
            seed.m_z = GetUInt(stream, "z", seed.m_z);
        }
    return true;
}
