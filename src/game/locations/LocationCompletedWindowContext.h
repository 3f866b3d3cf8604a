#pragma once

#include "game/common/Pay.h"
#include "game/locations/LocationVictoryCondition.h"

#include <optional>
#include <string>

/// The result of a finished run, which the victory and defeat windows show. It travels as a JSON text, the context of
/// an assured window, so that the window comes back after a restart until the player has seen it.
struct LocationCompletedWindowContext
{
    [[nodiscard]] std::string ToContextString() const;
    /// Throws on a text that does not hold a result.
    [[nodiscard]] static LocationCompletedWindowContext ParseContextString(const std::string& contextString);
    /// Logs what was wrong and answers none.
    [[nodiscard]] static std::optional<LocationCompletedWindowContext> TryParseContextString(
        const std::string& contextString);

    int m_LocationItemId = 0;
    /// Empty for a defeat.
    Pay m_Reward;
    LocationVictoryConditionInfo m_VictoryConditionInfo;
    /// The level that was played, before any advance.
    int m_LevelIndex = 0;
};
