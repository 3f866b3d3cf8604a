/*
 * Binds the level table and a new player's starting money to the field names under which the asset
 * data holds them, so a string here has to match the data.
 */
#include "game/core/player/PlayerStartupData.h"

#include "engine/scene/Fields.h"

REGISTER_CLASS(PlayerStartupData);

void PlayerLevelData::Describe(Fields<PlayerLevelData>& fields)
{
    fields.Optional("m_id", &PlayerLevelData::m_id);
    // A row without a level or a threshold has no place in the table, so these two are required.
    fields.Required("m_level", &PlayerLevelData::m_level);
    fields.Required("m_experience", &PlayerLevelData::m_experience);
    fields.Optional("m_rewardGameMoney", &PlayerLevelData::m_rewardGameMoney);
    fields.Optional("m_rewardRealMoney", &PlayerLevelData::m_rewardRealMoney);
    fields.Optional("m_rewardItems", &PlayerLevelData::m_rewardItems);
}

void PlayerStartupData::Describe(Fields<PlayerStartupData>& fields)
{
    fields.Required("m_levelsData", &PlayerStartupData::m_levelsData);
    fields.Optional("m_startGameMoney", &PlayerStartupData::m_startGameMoney);
    fields.Optional("m_startRealMoney", &PlayerStartupData::m_startRealMoney);
}
