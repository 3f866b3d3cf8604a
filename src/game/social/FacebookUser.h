#pragma once

#include <string>

/// A user of the social network. TODO(social): picture and devices.
struct FacebookUser
{
    std::string Id;
    std::string Name;
    /// Has the game.
    bool Installed = false;
};
