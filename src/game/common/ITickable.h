#pragma once

/// Whatever the game clock moves through time.
class ITickable
{
public:
    virtual ~ITickable() = default;

    /// The seconds since the last tick; after time away, all of them at once.
    virtual void Tick(float deltaTime) = 0;
};
