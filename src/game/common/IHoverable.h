#pragma once

/// Whatever on the map or in a city answers to the pointer resting on its collider.
class IHoverable
{
public:
    virtual ~IHoverable() = default;

    virtual void OnHover(bool hover) = 0;
};
