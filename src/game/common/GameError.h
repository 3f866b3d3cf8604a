/*
 * Carries the reason of a refusal from a check to its caller. The check ends with Fail(), which
 * leaves an error in the caller's pointer and returns false. Each subclass fixes its code and
 * exposes its data as const fields, so that code holding a GameError can cast to the subclass and
 * read them. Texts come from the private GetCustomMessage(), reached only through GetMessage().
 */
#pragma once

#include "base/Any.h"
#include "game/common/GameErrorCode.h"
#include "game/common/GameFeature.h"
#include "game/common/OptionalOut.h"
#include "game/common/Pay.h"
#include "game/common/TransportType.h"

class BaseItem;

/// The code's name, such as "InsufficientFunds"; its number for a code that has none.
[[nodiscard]] std::string NameOf(GameErrorCode code);

/// Why the game refused something. A check makes it with Fail(); its caller shows it through GameErrorHandler.
class GameError : public Object
{
public:
    // The context may stay empty; ToString() then prints nothing for it.
    explicit GameError(GameErrorCode code, Any context = {}) : m_Code(code), m_Context(std::move(context)) {}

    [[nodiscard]] GameErrorCode Code() const { return m_Code; }
    /// What the check was about, if anything.
    [[nodiscard]] const Any& Context() const { return m_Context; }
    /// The text for the player.
    [[nodiscard]] std::string GetMessage() const;
    // Names the code and the context; unlike GetMessage(), it does not look up a text for the
    // player.
    [[nodiscard]] std::string ToString() const;

private:
    /// Empty when the code's own text is to be used.
    [[nodiscard]] virtual std::string GetCustomMessage() const { return {}; }

    // Its number is part of the text key, so renumbering a code would part it from its message.
    GameErrorCode m_Code;
    Any m_Context;
};

/// Ends a check: `return Fail<RequireResearchError>(error, this, id);`. The error is made only if the caller wants it.
template <class Error, class... Args>
bool Fail(OptionalOut<GameError> error, Args&&... args)
{
    // A null `error` skips the construction, but the caller has still evaluated the arguments, so
    // a costly one is paid for either way.
    if (error)
        *error = Make<Error>(std::forward<Args>(args)...);
    // False in both cases, so a check can return the call itself.
    return false;
}

/// The same for a plain code: `return Fail(error, GameErrorCode::EngineIsBroken);`.
inline bool Fail(OptionalOut<GameError> error, GameErrorCode code, Any context = {})
{
    // The class must be named here. Without it the template could not be deduced, and the call
    // would come back to this same overload without end.
    return Fail<GameError>(error, code, std::move(context));
}

class InsufficientFundsError final : public GameError
{
public:
    InsufficientFundsError(Pay requiredPay, Pay lackPay);

    // Being const, these fields can be public without a handler changing them, but errors of this
    // class cannot be assigned to one another.
    const Pay m_RequiredPay;
    const Pay m_LackPay;
};

class ItemIsOnCooldownError final : public GameError
{
public:
    explicit ItemIsOnCooldownError(const BaseItem* item);
};

class RequireActiveLocationError final : public GameError
{
public:
    explicit RequireActiveLocationError(const BaseItem* item);
};

class RequireUserLevelError final : public GameError
{
public:
    RequireUserLevelError(const BaseItem* item, int requiredLevel);

    // GameFeatureLockedError reads this too, when a level is what locks the feature.
    const int m_RequiredLevel;

private:
    std::string GetCustomMessage() const override;
};

class RequireClosedQuestError final : public GameError
{
public:
    RequireClosedQuestError(const BaseItem* item, int questItemId);

    // Also read by GameFeatureLockedError, for its quest text.
    const int m_QuestItemId;

private:
    std::string GetCustomMessage() const override;
};

class RequireItemsError final : public GameError
{
public:
    RequireItemsError(const BaseItem* item, int resourceItemId, int resourcesCount);

    const int m_ResourceItemId;
    const int m_ResourcesCount;

private:
    std::string GetCustomMessage() const override;
};

class RequireEnginesError final : public GameError
{
public:
    RequireEnginesError(const BaseItem* item, TransportType engineType, int enginesCount);

    // Selects the text itself, while the count only fills it in.
    const TransportType m_EngineType;
    const int m_EnginesCount;

private:
    std::string GetCustomMessage() const override;
};

class RequireCityLevelError final : public GameError
{
public:
    RequireCityLevelError(const BaseItem* item, int cityItemId, int level);

    const int m_CityItemId;
    const int m_Level;

private:
    std::string GetCustomMessage() const override;
};

class RequireResearchError final : public GameError
{
public:
    RequireResearchError(const BaseItem* item, int researchItemId);

    const int m_ResearchItemId;

private:
    std::string GetCustomMessage() const override;
};

// Serves two codes, chosen by whether the item's lock parameters name a city.
class RequireBuidQuarterInCityError final : public GameError
{
public:
    explicit RequireBuidQuarterInCityError(const BaseItem* item);

    // Below 1 when no city is named; the message then speaks of the quarter alone.
    const int m_CityId;
    const int m_QuarterId;

private:
    std::string GetCustomMessage() const override;
};

// Passes no context to the base, so the city and the quarter are known only from the fields here.
class QuartersLimitReachedError final : public GameError
{
public:
    QuartersLimitReachedError(int cityItemId, int quarterItemId, int currentQuartersCount, int maxQuartersCount);

    const int m_CityItemId;
    const int m_QuarterItemId;
    const int m_CurrentQuartersCount;
    const int m_MaxQuartersCount;

private:
    std::string GetCustomMessage() const override;
};

class GameFeatureLockedError final : public GameError
{
public:
    GameFeatureLockedError(GameFeature feature, Ptr<GameError> lockReason);

    const GameFeature m_Feature;
    // May be null, in which case the message is the one for the code.
    const Ptr<GameError> m_LockReason;

private:
    std::string GetCustomMessage() const override;
};
