/*
 * Decides whether features are open by testing the player level first and then a quest, and
 * reports the first test that fails. The feature argument only labels the error and does not
 * change the outcome.
 */
#include "game/economy/GameFeatureUtility.h"

#include "game/common/GameError.h"
#include "game/content/GlobalParameters.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/quests/QuestManager.h"

bool GameFeatureUtility::CheckRequirements(GameFeature feature, OptionalOut<GameError> error)
{
    const int level = GlobalParameters::Current().GetInt(GlobalParameters::Type::ResearchFeatureLockLevel);
    // The level itself is enough: with a lock level of 5, level 4 fails and level 5 passes.
    // Without an out parameter the && yields false before any error is built.
    if (PlayerProfileManager::Instance()->PlayerLevel() < level)
        return error && Fail<GameFeatureLockedError>(error, feature, Make<RequireUserLevelError>(nullptr, level));

    const int questId = GlobalParameters::Current().GetInt(GlobalParameters::Type::ResearchFeatureLockQuest);
    const auto quest = QuestManager::Instance()->GetQuest(questId);
    // A quest that the manager does not return counts as no obstacle.
    if (quest && quest->State() != QuestState::Closed)
        return error && Fail<GameFeatureLockedError>(error, feature, Make<RequireClosedQuestError>(nullptr, questId));
    return true;
}
