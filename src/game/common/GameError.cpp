/*
 * Turns a refusal into text, for the player through GetMessage() and for diagnosis through
 * ToString(). Each constructor fixes the error's code and keeps the values that its text needs.
 * GetMessage() then asks the virtual GetCustomMessage() first, and an empty answer there is the
 * signal to fall back on the texts kept by code number.
 */
#include "game/common/GameError.h"

#include "game/city/quarters/QuarterUtility.h"
#include "game/common/CheckResult.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/economy/items/QuestItem.h"

#include <array>

namespace
{
/// The codes lie too far apart for EnumName(), so the name is sought in the run of them that starts at `kFirst`.
template <int kFirst>
std::string_view NameInRun(GameErrorCode code)
{
    // Each run covers 40 numbers, so the run from 1000 ends at 1039. Code 1040 would lie in no
    // run, and NameOf() would give "1040".
    constexpr int kRunLength = 40;
    // Built at compile time with one entry for each number of the run. A number without an
    // enumerator has to yield an empty entry, since NameOf() takes the first name that is not
    // empty.
    constexpr auto kNames = []<int... kIndex>(std::integer_sequence<int, kIndex...>) {
        return std::array{detail::EnumeratorName<static_cast<GameErrorCode>(kFirst + kIndex)>()...};
    }(std::make_integer_sequence<int, kRunLength>());
    // Code 1005 gives index 5 in the run from 1000, but 1005 in the run from 0 and -995 in the run
    // from 2000. Both of those are out of range and give an empty name.
    const int index = ToInt(code) - kFirst;
    return index >= 0 && index < kRunLength ? kNames[static_cast<std::size_t>(index)] : "";
}

// An id that finds no item gives an empty string, so a message can still be put together.
template <class T = BaseItem>
std::string NameOrNothing(int itemId)
{
    const T* item = FindItem<T>(itemId);
    return item ? item->Name() : "";
}

std::string QuarterLabel(int quarterItemId)
{
    const BaseItem* quarter = FindItem(quarterItemId);
    // The level is added from 2 upwards. A quarter of level 1 shows its bare name, and an unknown
    // id shows nothing.
    if (!quarter || quarter->m_itemLevel <= 1)
        return NameOrNothing(quarterItemId);
    return Format("{0} ({1})", quarter->Name(), LocMan::GetStrFormat("basic_level", quarter->m_itemLevel));
}
} // namespace

std::string NameOf(GameErrorCode code)
{
    // The runs do not overlap, so at most one of them supplies a name and their order does not
    // matter.
    for (const auto name : {NameInRun<0>(code), NameInRun<1000>(code), NameInRun<2000>(code), NameInRun<3000>(code)})
        if (!name.empty())
            return std::string(name);
    return std::to_string(ToInt(code));
}

CheckResult CheckResult::DefaultFail()
{
    // m_Success keeps its default of false, and with no fix action set the answer is a message
    // alone.
    return {.m_Message = LocMan::GetStr("default_error")};
}

std::string GameError::GetMessage() const
{
    // Three sources in falling order: the error's own text, the text for its code, and the default
    // text with the number in it.
    std::string message = GetCustomMessage();
    // Code 1005 looks for "game_error_message_1005". The text is taken only if that key is
    // defined, which is what lets the default text below be reached.
    if (const std::string key = Format("game_error_message_{0}", ToInt(m_Code));
        message.empty() && LocMan::IsDefined(key))
        message = LocMan::GetStr(key);
    return message.empty() ? LocMan::GetStrFormat("game_error_default_message", ToInt(m_Code)) : message;
}

std::string GameError::ToString() const
{
    // An item describes itself, any other context gives just its class name, and no context leaves
    // the part empty.
    const auto item = m_Context.As<const BaseItem>();
    const std::string context = item ? item->ToString() : m_Context.HasValue() ? ClassNameOf(m_Context.Type()) : "";
    return Format("[GameError: Code={0}, Context={1}]", NameOf(m_Code), context);
}

// There is no GetCustomMessage() for this error, so the player reads the text for the code. The
// two pays are there for whoever handles the error.
InsufficientFundsError::InsufficientFundsError(Pay requiredPay, Pay lackPay)
    : GameError(GameErrorCode::InsufficientFunds), m_RequiredPay(std::move(requiredPay)), m_LackPay(std::move(lackPay))
{}

ItemIsOnCooldownError::ItemIsOnCooldownError(const BaseItem* item) : GameError(GameErrorCode::ItemIsOnCooldown, item) {}

RequireActiveLocationError::RequireActiveLocationError(const BaseItem* item)
    : GameError(GameErrorCode::RequireActiveLocation, item)
{}

RequireUserLevelError::RequireUserLevelError(const BaseItem* item, int requiredLevel)
    : GameError(GameErrorCode::RequireUserLevel, item), m_RequiredLevel(requiredLevel)
{}

std::string RequireUserLevelError::GetCustomMessage() const
{
    return LocMan::GetStrFormat("player_req_level", m_RequiredLevel);
}

RequireClosedQuestError::RequireClosedQuestError(const BaseItem* item, int questItemId)
    : GameError(GameErrorCode::RequireClosedQuest, item), m_QuestItemId(questItemId)
{}

std::string RequireClosedQuestError::GetCustomMessage() const
{
    return LocMan::GetStrFormat("player_req_close_quest", ItemName(m_QuestItemId));
}

RequireItemsError::RequireItemsError(const BaseItem* item, int resourceItemId, int resourcesCount)
    : GameError(GameErrorCode::RequireResources, item), m_ResourceItemId(resourceItemId),
      m_ResourcesCount(resourcesCount)
{}

std::string RequireItemsError::GetCustomMessage() const
{
    return LocMan::GetStrFormat("player_req_resource", ItemName(m_ResourceItemId), m_ResourcesCount);
}

RequireEnginesError::RequireEnginesError(const BaseItem* item, TransportType engineType, int enginesCount)
    : GameError(GameErrorCode::RequireEngines, item), m_EngineType(engineType), m_EnginesCount(enginesCount)
{}

std::string RequireEnginesError::GetCustomMessage() const
{
    // The number of the engine type is part of the key, so each type needs a text of its own: type
    // 2 reads "player_req_transport_2".
    return LocMan::GetStrFormat(Format("player_req_transport_{0}", ToInt(m_EngineType)), m_EnginesCount);
}

RequireCityLevelError::RequireCityLevelError(const BaseItem* item, int cityItemId, int level)
    : GameError(GameErrorCode::RequireCityLevel, item), m_CityItemId(cityItemId), m_Level(level)
{}

std::string RequireCityLevelError::GetCustomMessage() const
{
    return LocMan::GetStrFormat("player_req_city_level", ItemName(m_CityItemId), m_Level);
}

RequireResearchError::RequireResearchError(const BaseItem* item, int researchItemId)
    : GameError(GameErrorCode::RequireResearch, item), m_ResearchItemId(researchItemId)
{}

std::string RequireResearchError::GetCustomMessage() const
{
    return LocMan::GetStrFormat("error_research_not_opened", ItemName(m_ResearchItemId));
}

// The item must not be null: its lock parameters are read here, even before the base is built. A
// city id above 0 selects the code that names a city, any other the general one.
RequireBuidQuarterInCityError::RequireBuidQuarterInCityError(const BaseItem* item)
    : GameError(item->m_LockParametersEx.m_BuiltQuarterCityId > 0 ? GameErrorCode::RequireBuidQuarterInCity
                                                                  : GameErrorCode::RequireBuidQuarter,
                item),
      m_CityId(item->m_LockParametersEx.m_BuiltQuarterCityId), m_QuarterId(item->m_LockParametersEx.m_BuiltQuarterId)
{}

std::string RequireBuidQuarterInCityError::GetCustomMessage() const
{
    // The counterpart of the `> 0` test in the constructor. The two must agree, or the code and
    // the text would tell different things.
    if (m_CityId < 1)
        return LocMan::GetStrFormat("quarter_req_another_quarter", QuarterLabel(m_QuarterId));
    return LocMan::GetStrFormat("quarter_req_another_quarter_city", QuarterLabel(m_QuarterId), NameOrNothing(m_CityId));
}

QuartersLimitReachedError::QuartersLimitReachedError(int cityItemId, int quarterItemId, int currentQuartersCount,
                                                     int maxQuartersCount)
    : GameError(GameErrorCode::CityQuartersLimitReached), m_CityItemId(cityItemId), m_QuarterItemId(quarterItemId),
      m_CurrentQuartersCount(currentQuartersCount), m_MaxQuartersCount(maxQuartersCount)
{}

std::string QuartersLimitReachedError::GetCustomMessage() const
{
    // If either id is unknown, the empty result makes GetMessage() use the text for the code
    // instead of a sentence with gaps.
    const auto* quarter = FindItem<QuarterItem>(m_QuarterItemId);
    if (!quarter || !FindItem(m_CityItemId))
        return {};
    return LocMan::GetStrFormat("limit_block_type_error", ItemName(m_CityItemId),
                                QuarterUtility::GetQuarterTypeName(quarter->m_type), m_CurrentQuartersCount,
                                m_MaxQuartersCount);
}

GameFeatureLockedError::GameFeatureLockedError(GameFeature feature, Ptr<GameError> lockReason)
    : GameError(GameErrorCode::GameFeatureIsLocked), m_Feature(feature), m_LockReason(std::move(lockReason))
{}

std::string GameFeatureLockedError::GetCustomMessage() const
{
    // Indexed by the number of the GameFeature, so the order must follow that enum and a new
    // feature needs a key here. Dismantle is 3 and takes the fourth.
    constexpr std::array kKeys{"locked_research_message", "locked_academy_message", "locked_modifications_message",
                               "locked_dismantle_message"};
    // The check of the feature also guards the array index below.
    if (!m_LockReason || !IsDefined(m_Feature))
        return {};
    const std::string key = kKeys[static_cast<std::size_t>(m_Feature)];
    // The class of the reason chooses the ending: for Research, a level lock reads
    // "locked_research_message_lvl" and a quest lock "locked_research_message_qu". Any other
    // reason gets the plain key.
    if (const auto level = m_LockReason.As<RequireUserLevelError>())
        return LocMan::GetStrFormat(key + "_lvl", level->m_RequiredLevel);
    if (const auto quest = m_LockReason.As<RequireClosedQuestError>())
        return LocMan::GetStrFormat(key + "_qu", NameOrNothing<QuestItem>(quest->m_QuestItemId));
    return LocMan::GetStr(key);
}
