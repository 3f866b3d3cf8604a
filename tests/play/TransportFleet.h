/*
 * The helpers put engines, wagons, slot limits and contracts straight into the running game's
 * managers, so the game must have started before they are called. TransportTest builds on them:
 * Open shows the transport window for a context from HaulsOf, and Card, TapCard, Choose and
 * BuyEngine then work it by the texts on its cards. The managers are shared state, so a vehicle
 * added or a limit changed while a window is open affects that window too. Including the header
 * also opens the namespace, which lets tests call the helpers unqualified.
 */
#pragma once

// The engines, wagons and airships that the transport windows' tests put into the shipped game, and their fixture.

#include "base/Ranges.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/content/LocMan.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/controls/lists/UIListView.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/windows/fleet/air/UIAirTransportWindow.h"
#include "game/windows/fleet/transport/UITransportWindow.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/MapObjects.h"
#include "support/PlayTest.h"

namespace TransportFleet
{
using ResourceIds::kCoal;

// Item ids, as FindItem takes them and ID() returns them. Id() is a single vehicle's own id, so
// two engines made from kPuffin share ID() but not Id().
constexpr int kPuffin = 14, kBadger = 15, kBumblebee = 3503, kSovereign = 3095, kDabchick = 10431;
constexpr int kThistledown = 10441, kAurora = 746;
constexpr int kPlankWagon = 703, kHopper = 10411, kHeavyHopper = 10415;
constexpr int kWoodGroup = 1, kSeaCoalGroup = 21;

inline TransportManager& Fleet()
{
    return *TransportManager::Instance();
}

// Creation alone does not put an engine to work; StartExploiting asks for a slot. With no slot
// free the engine is still returned, but waits in reserve.
inline Ref<TransportEngine> AddEngine(int itemId)
{
    const Ref<TransportEngine> engine = Fleet().CreateEngine(*FindItem<TransportItem>(itemId));
    Fleet().ExploitController().StartExploiting(engine);
    return engine;
}

inline void AddWagons(int itemId, int count)
{
    // Each pass makes a separate wagon; a count of zero or less makes none.
    while (count-- > 0)
        Fleet().CreateWagon(*FindItem<WagonItem>(itemId));
}

inline void LimitSlots(TransportType type, int count)
{
    // The count is set before the override is switched on, so the override never starts with an
    // older count. Tests call this again to open or shut slots under an open window.
    Fleet().ExploitController().SetOverridedSlotsCount(type, count);
    Fleet().ExploitController().SetOverrideSlotsCountEnabled(true);
}

/// The first contracts of a mine, as its window hands them over.
inline UITransportWindowContext HaulsOf(int group, int contracts = 1)
{
    const Ref<MineLogic> mine = MineOf(group);
    const Ref<RouteLogic> route = mine->Routes().front();
    UITransportWindowContext context{
        .m_UniqueId = route->Id(), .m_Route = route, .m_Mine = mine, .m_TransportStartReverse = true};
    // A mine that offers fewer contracts than asked gives a shorter list, without an error. Each
    // call makes new Contract objects, so contracts of two calls are compared by ID().
    for (const ContractItem* item : mine->GetAvailableContractsData())
        if (CountOf(context.m_Contracts) < contracts)
            context.m_Contracts.push_back(Make<Contract>(ContractData(route, *item, 0, mine)));
    return context;
}

inline Ref<BaseQuarterLogic> QuarterOf(QuarterType type)
{
    // Prefers a quarter that can still be built and falls back to the full list; at(0) throws if
    // that is empty too.
    const Ref<BaseQuarterLogic> quarter = CityScreenManager::Instance()->GetAllBuildebleQuarterList(type).empty()
                                              ? CityScreenManager::Instance()->GetAllQuarterList(type).at(0)
                                              : CityScreenManager::Instance()->GetAllBuildebleQuarterList(type).at(0);
    quarter->FinishBuilding(true);
    return quarter;
}

/// Opens the whole map, and builds a mine at sea with a ship for it.
inline void GoToSea(PlayTest& game)
{
    game.ReachLevel(15);
    for (const Ref<GlobalMapZone>& zone : GlobalMapZoneManager::Instance()->Zones())
        zone->OpenInstant();
    MineOf(kSeaCoalGroup).PrebuildMine(0);
    MineOf(kSeaCoalGroup).Routes().front()->ForceWorkingState();
    // Two slots, because UITransportWindowAtSea adds a second ship to the one made here.
    LimitSlots(TransportType::Water, 2);
    AddEngine(kDabchick);
    game.CloseWindows();
}

inline UIAirTransportWindow& OpenAirfield(PlayTest& game, const std::vector<int>& airships)
{
    game.ReachLevel(8);
    const Ref<BaseQuarterLogic> airfield = QuarterOf(QuarterType::TransportAir);
    // The limit must stand before the airships come, since AddEngine asks for a slot at once.
    LimitSlots(TransportType::Air, 1);
    std::ranges::for_each(airships, AddEngine);
    game.CloseWindows();
    game.OpenWindow("UIAirTransportQuarterWindow", airfield);
    game.TapButton("Start");
    return game.Window<UIAirTransportWindow>();
}

inline void StockUpFor(const Contract& contract)
{
    PlayTest::Give(contract.GetBaseStartPrice().m_Items);
}
} // namespace TransportFleet

using namespace TransportFleet;

class TransportTest : public PlayTest
{
protected:
    void SetUp() override
    {
        PlayTest::SetUp();
        StartPlaying();
        // Silver, then gold. Tests check their costs against exactly 50000 and 500, so this comes
        // after play has started.
        SetMoney(50000, 500);
    }

    UITransportWindow& Open(UITransportWindowContext context = HaulsOf(kWoodGroup))
    {
        return OpenWindow<UITransportWindow>("UITransportWindow", std::move(context), true);
    }

    const std::vector<Ref<SceneObject>>& Cards() { return Window<UITransportWindow>().ItemsListView()->Items(); }

    /// The card that shows all of the texts.
    Ref<SceneObject> Card(std::initializer_list<std::string> texts)
    {
        // Texts match as substrings, the first fitting card wins, and no match gives null, which
        // tests use to show that a card is absent.
        return FindFirst(Cards(), [&](Ref<SceneObject> card) {
            return std::ranges::all_of(
                texts, [&](const std::string& text) { return TextOf(card->Name()).find(text) != std::string::npos; });
        });
    }

    /// Scrolls to the item's card with a button of that caption, and taps that.
    void TapCard(int itemId, const std::string& caption)
    {
        const Ref<SceneObject> card = Card({FindItem<BaseItem>(itemId)->Name(), caption});
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_TRUE(card) << itemId << " " << caption << " in " << TextOf("Cards");
        Window<UITransportWindow>().ItemsListView()->ScrollToItem(card);
        Frames(2);
        // The path starts with the card's name, so the same button on another card is not hit.
        TapButton(card->Name() + (card->FindDescendant("Buy") ? "/Buy" : "/Main"));
        RunFor(0.6f);
    }
    void Choose(int itemId) { TapCard(itemId, LocMan::GetStr("select_button")); }
    /// Buys the engine on its card and says yes to the purchase, which leaves the window with the new engine chosen.
    void BuyEngine(int itemId)
    {
        TapCard(itemId, LocMan::GetStr("buy_button"));
        Window("UIPurchaseConfirmWindow");
        TapTwice("Ok");
        RunFor(2);
        // Closes from the top down until one window is left, the transport window beneath.
        while (OpenWindows().size() > 1)
            WindowsManager::Instance()->TopWindow()->Close();
    }

    std::vector<int> ChosenWagons()
    {
        // Contract data holds the wagons' own ids; they are turned into item ids here, with their
        // order kept.
        return Mapped(Window<UITransportWindow>().GetContractData().m_WagonsIds,
                      [](int id) { return Fleet().GetWagon(id)->ID(); });
    }

    void TapTwice(std::string_view button)
    {
        // The spot is found once, because the first tap may close the window and take the button
        // with it. The second tap must then cost nothing more.
        const Spot spot = Part(button);
        Tap(spot);
        Tap(spot);
    }

    static int CountContracts() { return CountOf(MineOf(kWoodGroup).GetActiveContracts()); }
};
