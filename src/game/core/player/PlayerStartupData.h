#pragma once

#include "engine/assets/Asset.h"
#include "game/common/Pay.h"

#include <vector>

template <class T>
class Fields;

/// One level of the player, with what reaching it pays.
struct PlayerLevelData
{
    static void Describe(Fields<PlayerLevelData>& fields);

    int m_id = 0;
    /// From 1.
    int m_level = 0;
    /// The total at which the level is reached.
    int m_experience = 0;
    int m_rewardGameMoney = 0;
    int m_rewardRealMoney = 0;
    std::vector<ItemPrice> m_rewardItems;
};

/// The level table, in ascending order, and a new player's money.
class PlayerStartupData final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/Settings/PlayerStartupData";
    static void Describe(Fields<PlayerStartupData>& fields);

    std::vector<PlayerLevelData> m_levelsData;
    int m_startGameMoney = 0;
    int m_startRealMoney = 0;
};
