// The guides to the quarters of cities.

#include "game/city/BuildingZoneLogic.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/UiUtility.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/ZoneView.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/GuideScript.h"
#include "game/quests/guide/GuideTargets.h"
#include "game/world/zones/GlobalMapZone.h"

using namespace GuideTargets;

namespace
{
using Cities = std::vector<Ref<CityLogic>>;

// Gives the first quarter in that state in list order, or null when there is none, which the
// callers test for.
Ref<BaseQuarterLogic> FirstIn(QuarterState state, const Quarters& quarters)
{
    return FindBy(quarters, &BaseQuarterLogic::State, state);
}

/// Never over another window.
void ExplainNoPlot(std::string_view messageKey, std::vector<UIInfoWindowExButtonData> buttons = {})
{
    // With a window open the message is dropped rather than kept for later, so the player then
    // gets no explanation at all.
    if (GuideScript::NoWindow())
        WindowsManager::Instance()->OpenWindow(
            "UIInfoWindowEx",
            UIInfoWindowExContext{.m_Message = LocMan::GetStr(messageKey), .m_Buttons = std::move(buttons)}, true);
}

void AdviseDismantling()
{
    ExplainNoPlot("no_free_building_slots_error_dismantle");
}

void AdviseUpgrading(Ref<BaseQuarterLogic> hall)
{
    // The button hands the guide to the DelayedActionController instead of calling it.
    // UpgradeQuarter() leaves out its pointer at the quarter while a window is open, so it must
    // not be written while this message still counts as the active window. A null hall does no
    // harm, as UpgradeQuarter() then just removes the pointers.
    const auto upgrade = [hall] {
        DelayedActionController::Instance()->SetDelayedAction([hall] { Guide::UpgradeQuarter(hall); });
    };
    ExplainNoPlot("no_free_building_slots_error_admin",
                  {{.m_ButtonText = LocMan::GetStr("show_btn"), .m_ButtonAction = upgrade}});
}

/// Its plot holds another quarter, which has to make way first.
void AdvisePullingDown(Ref<BaseQuarterLogic> occupant)
{
    const auto pullDown = [occupant] {
        DelayedActionController::Instance()->SetDelayedAction([occupant] { Guide::PullDownQuarter(occupant); });
    };
    ExplainNoPlot("plot_taken_pull_down", {{.m_ButtonText = LocMan::GetStr("show_btn"), .m_ButtonAction = pullDown}});
}

/// The quarter that stands on the plot of this one, which cannot be built while it does.
Ref<BaseQuarterLogic> StandingOnThePlotOf(const BaseQuarterLogic& quarter)
{
    // A quarter that is itself placed would match here, since it shares its own ZoneBuildingId().
    // BuildQuarter() therefore asks only after it has sent placed quarters on to UpgradeQuarter().
    return FindFirst(quarter.GetCityScreenLogic()->GetQuarters(), [&](const Ref<BaseQuarterLogic>& other) {
        return other->IsPlaced() && other->ZoneBuildingId() == quarter.ZoneBuildingId();
    });
}

/// What keeps the player from building or opening the item whatever he does now: his level, or a quest to finish.
/// A lock that he can work at where it is, as a zone's price in goods, does not count.
Ptr<GameError> NotYet(const BaseItem& item)
{
    Ptr<GameError> error;
    // The level is checked first, and the quests only once the level passes, so with both unmet
    // the error is the one about the level. Null means that neither stands in the way.
    return item.CheckUnlockUserLevel(&error) && item.CheckUnlockClosedQuests(&error) ? nullptr : error;
}

/// Why none of the quarters can be built yet, if that is the same for all of them.
Ptr<GameError> NoneYet(const Quarters& quarters)
{
    // One quarter without such a lock is enough for null, because then there is something the
    // player can work at. Otherwise the first quarter's error speaks for all: with the first held
    // back by level and the second by a quest, the level is reported. An empty list gives null
    // too, so a caller can't tell it from "not locked".
    Ptr<GameError> first;
    for (const auto& quarter : quarters)
    {
        Ptr<GameError> error = NotYet(*quarter->Item());
        if (!error)
            return nullptr;
        if (!first)
            first = std::move(error);
    }
    return first;
}

void LeadToZoneOf(const BaseQuarterLogic& quarter)
{
    // Without a zone on the map there is nowhere to lead to, so the advice on dismantling stands
    // in. It does the same for a quarter that is Destroyable(), even where a zone exists.
    if (const auto zone = MapZoneOf(*quarter.GetCityScreenLogic()); zone && !quarter.Destroyable())
        Guide::FindGlobalMapZone(zone);
    else
        AdviseDismantling();
}

/// Says why the quarter's closed zone cannot be opened yet, or leads there.
void LeadToZoneUnlessLocked(const BaseQuarterLogic& quarter)
{
    const auto zone = MapZoneOf(*quarter.GetCityScreenLogic());
    // A missing zone, or a zone without an item, counts as not locked and falls through to
    // LeadToZoneOf(), which copes with a null zone itself.
    if (const Ptr<GameError> locked = zone && zone->Item() ? NotYet(*zone->Item()) : nullptr)
        GameErrorHandler::Handle(locked);
    else
        LeadToZoneOf(quarter);
}

/// Of the placed quarters of those items, one of the highest level: being upgraded, else idle, else the first.
Ref<BaseQuarterLogic> ClosestBelow(const Cities& cities, const Ids& lowerItemIds)
{
    // Collects the placed quarters of all the cities before ranking, so a high level in a later
    // city beats a low one in the first. Cities without a screen are passed over.
    Quarters placed;
    for (const auto& city : cities)
        if (const auto screen = city->GetCityScreenLogic())
            std::ranges::copy_if(screen->GetQuartersByItemId(lowerItemIds), std::back_inserter(placed),
                                 &BaseQuarterLogic::IsPlaced);
    return Lowest(placed, [](const auto& quarter) {
        const bool isUpgrading = quarter->State() == QuarterState::Upgrading;
        // The smallest tuple wins, hence the minus before the level and the negated flag. An idle
        // quarter of level 3 gives (-3, true, false), one of level 3 being upgraded (-3, false,
        // false) and an idle one of level 2 (-2, true, false), so the upgrading one is chosen. The
        // last part tells idle from busy and is kept false for upgrading quarters, whose contracts
        // must not affect the order.
        return std::tuple(-quarter->Level(), !isUpgrading, !isUpgrading && quarter->ActiveContract());
    });
}

/// The city that is shown is tried first.
void BuildInAny(Cities cities, int quarterItemId)
{
    // The list is taken by value, so this reordering stays local. A stable partition moves the
    // shown city to the front and leaves the others in their order.
    if (const auto shown = GuideScript::ShownCity())
        std::ranges::stable_partition(cities, [&](const auto& city) { return city == shown->GetCityLogic(); });
    for (const auto& city : cities)
        if (const auto quarter = Guide::BuildQuarterCheckCity(*city, quarterItemId))
            return quarter->IsPlaced() ? Guide::RapidBuildQuarter(quarter) : Guide::BuildQuarter(quarter);
}

/// The free plots that offer the quarters, else the one that opens first.
Ids PlotsFor(const CityScreenLogic& city, const Ids& quarterItemIds)
{
    // All free plots are returned, but of the closed ones only a single plot: with none free and
    // two that open at player levels 12 and 9, the result is the one of level 9. It is empty when
    // no plot takes these quarters.
    if (const auto free = city.GetBuildingZonesByQuarter(quarterItemIds); !free.empty())
        return Mapped(free, &BuildingZoneLogic::ItemId);
    const auto next = Lowest(city.GetBuildingZonesLevelRequieredByQuarter(quarterItemIds),
                             [](const auto& plot) { return plot->Item()->PlayerLevel(); });
    return next ? Ids{next->ItemId()} : Ids();
}

/// What brings more of the type soonest.
Ref<BaseQuarterLogic> BestToImprove(QuarterType type, const Quarters& quarters)
{
    // The choices are tried in a fixed order: a construction under way, then a working quarter to
    // upgrade, then an unplaced one with a vacant plot. Cities that are not available yet count
    // only when all of these fail.
    const Quarters available = Filtered(quarters, InAvailableCity);
    if (const auto rising = FindFirst(available, &BaseQuarterLogic::IsUnderConstruction))
        return rising;
    if (const Quarters working = Filtered(available, &BaseQuarterLogic::IsWorking); !working.empty())
    {
        using enum QuarterType;
        const bool isTransport = type == TransportTrain || type == TransportWater || type == TransportAir;
        // For transport quarters the lowest level goes first: of working ones at levels 4, 2 and 3
        // the second is taken. For other types the first in the list is taken whatever its level.
        return isTransport ? Lowest(working, &BaseQuarterLogic::Level) : working.front();
    }
    const Quarters offers =
        Filtered(available, [](const auto& offer) { return !offer->IsPlaced() && HasVacantPlot(offer); });
    // The ranking dereferences PlotOf() unchecked and relies on the HasVacantPlot() filter above
    // to have left only offers that have a plot.
    if (!offers.empty())
        return Lowest(offers, [](const auto& offer) { return PlotOf(*offer)->Level(); });
    return InEarliestZone(Filtered(quarters, std::not_fn(InAvailableCity)));
}

Action AfterClosingWindows(Action guide)
{
    // The windows go first because a guide looks at NoWindow() while it is being written. With one
    // still open it would leave out steps such as the pointer at the quarter.
    return [guide] {
        WindowsManager::Instance()->CloseAllWindows();
        guide();
    };
}
} // namespace

void Guide::BuildQuarter(int quarterItemId, const Ids& cityItemIds)
{
    // An empty list of ids stands for every city. The named cities are kept apart from the
    // available ones so that a city that is still closed can be pointed out below.
    const Cities named = Filtered(GameManager::Instance()->m_cityMapContainer->GetCities(), [&](const auto& city) {
        return cityItemIds.empty() || Contains(cityItemIds, city->CityItemId());
    });
    const Cities cities = Filtered(named, &CityLogic::IsAvailable);
    if (cities.empty())
    {
        // Only a caller that named cities is led to one, the first that was found. Without names
        // there is no particular closed city to show, so nothing happens.
        if (!cityItemIds.empty() && !named.empty())
            HiglightCityByID(named.front()->CityItemId());
        return;
    }
    const BaseItem* item = ::FindItem(quarterItemId);
    // An unknown item and an item of level 1 go straight to building, as there is no lower level
    // to upgrade from.
    if (!item || item->m_itemLevel <= 1)
        return BuildInAny(cities, quarterItemId);

    // A higher level is reached by upgrading, so the placed quarter closest below is looked for
    // first. For an item of level 4 with quarters standing at levels 1 and 3, the guide upgrades
    // the one at 3. If none stands, it starts from the item of level 1 in the same sequence.
    const auto lower = ItemManager::Instance()->GetUpgradeSequencePrevious(item);
    if (const auto quarter = ClosestBelow(cities, Mapped(lower, &BaseItem::m_itemId)))
        return quarter->State() == QuarterState::Upgrading ? RapidBuildQuarter(quarter) : UpgradeQuarter(quarter);
    if (const BaseItem* first = FindBy(lower, &BaseItem::m_itemLevel, 1))
        BuildInAny(cities, first->m_itemId);
}

Ref<BaseQuarterLogic> Guide::BuildQuarterCheckCity(const CityLogic& city, int quarterItemId)
{
    if (!city.GetCityScreenLogic())
        return nullptr;
    const Quarters quarters = city.GetCityScreenLogic()->GetQuartersByItemId(quarterItemId);
    const auto rising = FirstIn(QuarterState::Building, quarters);
    // One already being built is preferred over starting another. The result is null when nothing
    // is rising and no unplaced quarter is left to put on a plot.
    return rising ? rising : OnBestPlot(Filtered(quarters, std::not_fn(&BaseQuarterLogic::IsPlaced)));
}

void Guide::BuildQuarter(Ref<BaseQuarterLogic> quarter)
{
    // The old pointers go before any check, so a call with null still clears the guide that was
    // showing.
    RemoveAllPointers();
    if (!quarter)
        return;
    if (quarter->IsPlaced())
        return UpgradeQuarter(quarter);
    const CityScreenLogic& city = *quarter->GetCityScreenLogic();
    // From here each check leads to one obstacle and returns, and the script that builds is
    // written only when none is left. A closed city comes first, since its plots are out of reach
    // until its zone is opened. A screen without a CityLogic skips this check.
    if (city.GetCityLogic() && !city.IsAvailable())
        return LeadToZoneOf(*quarter);
    if (!PlotOf(*quarter))
        return AdviseDismantling();
    if (NeedsCityLevel(*quarter))
        return AdviseUpgrading(city.AdministartionQuarter());
    if (const auto occupant = StandingOnThePlotOf(*quarter))
        return AdvisePullingDown(occupant);
    GuideScript guide;
    guide.EnterCity(city);
    guide.LeadToBuildingQuarter(*quarter);
    guide.Start();
}

void Guide::RapidBuildQuarter(Ref<BaseQuarterLogic> quarter)
{
    RemoveAllPointers();
    if (!quarter)
        return;
    GuideScript guide;
    guide.EnterCity(*quarter->GetCityScreenLogic());
    // The pointer is added even while a window is open, unlike the one in UpgradeQuarter(), which
    // uses VisitQuarter().
    guide.PointAtQuarter(*quarter);
    guide.HurryContract({quarter->Id()});
    guide.Start();
}

void Guide::PullDownQuarter(Ref<BaseQuarterLogic> quarter)
{
    RemoveAllPointers();
    // PointAtCity() adds no step for a city without a map view, so the script would lack its way
    // into the city.
    if (!quarter || !MapViewOf(*quarter->GetCityScreenLogic()))
        return;
    GuideScript guide;
    guide.EnterCity(*quarter->GetCityScreenLogic());
    // In a town the button of the routes demolishes, and then a tap on the quarter asks to pull it down.
    guide.Together(GlobalEvent::ShowCityScreen, [&] {
        guide.PointAt(GuideScript::HudButton::BuildRoad);
        guide.PointAtQuarter(*quarter);
    });
    guide.Start();
}

void Guide::UpgradeQuarter(Ref<BaseQuarterLogic> quarter)
{
    RemoveAllPointers();
    if (!quarter || !MapViewOf(*quarter->GetCityScreenLogic()))
        return;
    const CityScreenLogic& city = *quarter->GetCityScreenLogic();
    if (!city.IsAvailable())
        return FindGlobalMapZone(MapZoneOf(city));
    GuideScript guide;
    guide.EnterCity(city);
    guide.VisitQuarter(*quarter);
    // A quarter under construction has its building hurried instead, which lets BuildQuarter() and
    // ClosestBelow() pass on placed quarters without checking that they are finished.
    if (quarter->IsUnderConstruction())
        guide.HurryConstruction({quarter->Id()});
    else
    {
        // The upgrade takes two windows: the quarter's own, which may be any in
        // WindowsListUpgrade, and then the upgrade window that its button leads to. Both messages
        // carry the quarter's id, and their order must match the player's path.
        guide.PointAtUpgradeButton({quarter->Id()});
        guide.Message({"UIQuarterUpgradeWindow"}, "ShowUpgradeGuide", {quarter->Id()});
        guide.WaitFor(GlobalEvent::ShowWindow);
    }
    guide.Start();
}

void Guide::BuildQuarterByItemByCity(Ref<CityScreenLogic> city, const Ids& quarterItemIds)
{
    RemoveAllPointers();
    if (!city || !MapViewOf(*city))
        return;
    GuideScript guide;
    guide.EnterCity(*city);
    const auto rising = FindFirst(city->GetQuartersByItemId(quarterItemIds), [](const auto& quarter) {
        return quarter->Level() == 1 && quarter->State() == QuarterState::Building;
    });
    if (rising)
    {
        guide.VisitQuarter(*rising);
        guide.HurryConstruction({rising->Id()});
    }
    else
    {
        // With a window open the plots are skipped but the card is still pointed at, so a player
        // who already has the build window in front of him goes on from there.
        if (GuideScript::NoWindow())
            guide.PointAtPlots(city->CityItemId(), PlotsFor(*city, quarterItemIds));
        guide.PointAtQuarterToBuild(quarterItemIds);
    }
    guide.Start();
}

void Guide::HiglightCityByID(int cityItemId)
{
    RemoveAllPointers();
    const auto city = CityScreenManager::Instance()->GetCity(cityItemId);
    if (!city)
        return;
    // Both branches below point at something on the map, so the city screen has to go first.
    GameManager::Instance()->HideCityScreen();
    if (city->IsAvailable())
    {
        GuideScript guide;
        guide.PointAtCity(*city);
        guide.Start();
    }
    else if (const auto zone = MapZoneOf(*city))
    {
        if (const auto view = ZoneView::Of(*zone))
            view->ShowGuide();
        // The zone's own position is its corner, from where the shield may be out of view.
        MapLook::FocusOn(zone->Center());
    }
}

void Guide::HighlightQuarterByQuarterTypeByCity(QuarterType type, int cityItemId, bool showInfoWindow)
{
    RemoveAllPointers();
    const Quarters upgradable =
        Filtered(CityScreenManager::Instance()->GetAllQuarterList(type), &BaseQuarterLogic::HasUpgrade);
    // A city id of 0 takes in the quarters of all cities.
    const auto target = BestToImprove(type, Filtered(upgradable, [&](const auto& quarter) {
                                          return cityItemId == 0 || quarter->CityItemId() == cityItemId;
                                      }));
    // BuildQuarter() upgrades a quarter that stands already.
    if (target && showInfoWindow)
        ShowInfoWindowByQuarterType(type, AfterClosingWindows([target] { BuildQuarter(target); }));
    else if (target)
        BuildQuarter(target);
    else if (!showInfoWindow && !upgradable.empty())
        return;
    else if (GameManager::IsOnMainMap())
        UiUtility::ShowMessageLocalized("max_level_reached_capacity");
    else
        ShowInfoWindowByQuarterType(type, AfterClosingWindows(HighlightGlobalMapButton));
}

void Guide::HighlightUpgradeQuarterByQuarterType(QuarterType type)
{
    HighlightQuarterByQuarterTypeByCity(type, 0, true);
}

void Guide::ShowInfoWindowByQuarterType(QuarterType type, Action buttonAction)
{
    // Types other than water and air, including those that are no transport at all, get the text
    // about trains.
    const std::string_view messageKey = type == QuarterType::TransportWater ? "no_available_water_slots_text"
                                        : type == QuarterType::TransportAir ? "no_available_air_slots_text"
                                                                            : "no_available_train_slots_text";
    WindowsManager::Instance()->OpenWindow("UIInfoWindow",
                                           UIInfoWindowContext{.m_Message = LocMan::GetStr(messageKey),
                                                               .m_ButtonAction = std::move(buttonAction),
                                                               .m_ButtonText = LocMan::GetStr("start_upgrade")});
}

void Guide::BuidQuarterByType(QuarterType type, const Action& failAction)
{
    const Quarters unbuilt = Filtered(CityScreenManager::Instance()->GetAllBuildebleQuarterList(type),
                                      std::not_fn(&BaseQuarterLogic::IsBuilt));
    const Quarters available = Filtered(unbuilt, InAvailableCity);
    // Searched among all the unbuilt quarters and not just the available ones, and before the
    // locks, because a building under way can be hurried whatever holds back the rest.
    if (const auto rising = FirstIn(QuarterState::Building, unbuilt))
    {
        WindowsManager::Instance()->CloseAllWindows();
        RapidBuildQuarter(rising);
    }
    // A plot that the player could not build on yet is no place to lead him to.
    else if (const Ptr<GameError> notYet = NoneYet(unbuilt))
        GameErrorHandler::Handle(notYet);
    else if (const auto offer = OnBestPlot(available))
    {
        WindowsManager::Instance()->CloseAllWindows();
        BuildQuarter(offer);
    }
    else if (available.empty() && !unbuilt.empty())
        LeadToZoneUnlessLocked(*InEarliestZone(unbuilt));
    else
        Invoke(failAction);
}

void Guide::HighlightQuarters(const Quarters& quarters)
{
    RemoveAllPointers();
    if (quarters.empty())
        return;
    GuideScript guide;
    // Only the first quarter's city gets a step, so the list is expected to hold quarters of one
    // city.
    guide.PointAtCity(*quarters.front()->GetCityScreenLogic());
    guide.PointAtQuarters(quarters);
    guide.Start();
}

void Guide::HighlightQuarter(Ref<BaseQuarterLogic> quarter)
{
    RemoveAllPointers();
    if (!quarter)
        return;
    // Opens the city at once instead of leading the player there, so the script needs no step for
    // the way in.
    GameManager::Instance()->ShowCityScreen(MapViewOf(*quarter->GetCityScreenLogic()));
    GuideScript guide;
    guide.PointAtQuarter(*quarter);
    guide.Start();
}
