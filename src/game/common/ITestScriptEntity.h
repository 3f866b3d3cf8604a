#pragma once

#include "base/Any.h"
#include "base/Enum.h"

#include <initializer_list>

/// The controls that a scripted test can name. Each implementer maps the ids it knows to its own controls.
enum class ComponentId
{
    BuildingShield = 0,
    Own = 1,
    ButtonExecuteContract = 2,
    ButtonSectionTrains = 3,
    ButtonClose = 4,
    ButtonUpgrade = 5,
    ButtonSpeedUp = 6,
    ButtonSkip = 7,
    ButtonBuild = 8,
    ButtonPurshaseTerritory = 9,
    ButtonOk = 10,
    ButtonCancel = 11,
    ButtonSaveToGallery = 12,
    ButtonBuyAdministrator = 13,
    ButtonBuyReputation = 14,
    ButtonSell = 15,
    ButtonInfo = 16,
    ButtonRepair = 17,
    ButtonSpeedUpRepair = 18,
    ButtonCreateNewProfile = 19,
    ButtonOpen = 20,
    ButtonCollect = 21,
    ButtonSelectEvent = 22,
    ButtonExchange = 23,
    ButtonRestore = 24,
    ButtonResearch = 25,
    HudShop = 26,
    HudBuildRoad = 27,
    HudTrains = 28,
    HudSettings = 29,
    HudSettingsPanelScreenshot = 30,
    HudEvents = 31,
    HudCraft = 32,
    HudResearch = 33,
    SelectCategoryTrains = 34,
    SelectCategoryAir = 35,
    SelectCategoryWater = 36,
    SelectCategoryCrate = 37,
    SelectCategorySpecial = 38,
    SelectCategoryWagons = 39,
    ShopBuy = 40,
    Research = 41,
    SelectAir1 = 42,
    SelectAir2 = 43,
    ReturnToMap = 44,
    TransportWindowTakeMax = 45,
    TransportWindowSelectTransport = 46,
    QuestMainButton = 47,
    CityScreenBuildingZone = 48,
    CityScreenBuildingQuarter = 49,
    CityScreenQuarter = 50,
    SelectRoad = 51,
    SelectEngine = 52,
    DepoSectionTrains = 53,
    DepoSectionShips = 54,
    DepoSectionZeppelins = 55,
    DepoExploitButton = 56,
    DepoInfoButton = 57,
    EngineInstallModifications = 58,
    EngineWindowSelectModifications = 59,
    DepoWindowSection = 60,
    EngineDismantle = 61,
    EngineModifications = 62,
    EngineResources = 63,
    EngineWagons = 64
};
template <>
inline constexpr std::pair<int, int> kEnumRange<ComponentId>{0, 64};

/// Named as the message that the control receives.
enum class UIEventId
{
    OnClick = 0,
    OnPress = 1
};

/// Lets a scripted test press a control of a window, HUD panel or map object without knowing its layout.
class ITestScriptEntity
{
public:
    virtual ~ITestScriptEntity() = default;

    /// `itemId` chooses among several controls of one kind. False, with nothing delivered, when there is no such
    /// control.
    virtual bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) = 0;
};

namespace TestHook
{
/// Sends the event's message to a scene object or to a component's object. False when there is none.
bool Send(const Any& control, UIEventId event);
/// The usual body of CallEvent(): `return TestHook::Send(id, event, {{ComponentId::ButtonOk, m_OkButton}});`.
bool Send(ComponentId id, UIEventId event, std::initializer_list<std::pair<ComponentId, Any>> controls);
} // namespace TestHook
