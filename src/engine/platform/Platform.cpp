/*
 * Keeps the one installed platform in a global pointer, which the constructor sets and the
 * destructor clears.
 */
#include "engine/platform/Platform.h"

#include "engine/platform/WallClock.h"

#include <stdexcept>

namespace
{
Platform* g_Platform = nullptr;
}

Platform::Platform()
{
    // Throwing before the assignment leaves the first platform installed, since the destructor
    // does not run for an object whose constructor threw.
    if (g_Platform)
        throw std::logic_error("There is a platform already");
    g_Platform = this;
}

Platform::~Platform()
{
    g_Platform = nullptr;
}

bool Platform::Exists()
{
    return g_Platform != nullptr;
}

Platform& Platform::Current()
{
    if (!g_Platform)
        throw std::logic_error("The host has installed no platform");
    return *g_Platform;
}

DateTime WallClock::Now()
{
    return Platform::Current().Now();
}
