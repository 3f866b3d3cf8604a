#pragma once

#include "game/core/BaseManager.h"

struct GooglePlayServicePlayer
{
    std::string m_Id, m_Name, m_ImageUrl;
};

/// Signs in to the game service of the Android build. TODO(game-services)
class GooglePlayServicesManager final : public Manager<GooglePlayServicesManager>
{
public:
    /// Answers null when the service does not know the player. TODO(game-services)
    void GetPlayer(std::string id, std::function<void(const GooglePlayServicePlayer*)> callback) { callback(nullptr); }
};
