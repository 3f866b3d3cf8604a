/*
 * Plays transport contracts in a running game and checks what is shown of trains, ships, airships,
 * a barrier and engine steam. The fixture's constructor starts play and opens the zones; its
 * helpers then create the engine, wagons and contract through the manager singletons. The views
 * are not built by the transport tests but looked up from the logic objects with Of, so the link
 * between the two is tested as well. Game time has to be run on, for a span or until a condition
 * holds, before positions, sprites or windows are read.
 */
#include "base/Ranges.h"
#include "engine/effects/ParticleSystem.h"
#include "game/common/ToolsScene.h"
#include "game/content/DynamicContentProvider.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/contracts/AirContract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/transport/AirTransportLogic.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/fleet/DepartureEffects.h"
#include "game/presentation/fleet/TransportSegment.h"
#include "game/presentation/fleet/TransportView.h"
#include "game/presentation/fleet/ZeppelinController.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/scenery/WaterCircle.h"
#include "game/world/routes/RouteLogic.h"
#include "game/world/routes/RouteManager.h"
#include "game/world/zones/GlobalMapZone.h"
#include "game/world/zones/GlobalMapZoneManager.h"
#include "support/PlayTest.h"
#include "toolkit/sprites/Sprite.h"

namespace
{
class TransportViews : public PlayTest
{
protected:
    static constexpr int kHighlander = 19, kHopper = 10411, kHeron = 10432, kSkylark = 10442;
    // Route ids, which Send also gives to the contract it starts.
    static constexpr int kMainLine = 7901, kFerry = 7904;

    TransportViews()
    {
        StartPlaying();
        for (const auto& zone : GlobalMapZoneManager::Instance()->Zones())
            zone->OpenInstant();
        // Closing comes after the run, so that windows opened in those first seconds are gone
        // before a test taps on something.
        RunFor(5);
        CloseWindows();
    }

    static TransportManager& Fleet() { return *TransportManager::Instance(); }
    static Ref<TransportEngine> NewEngine(int itemId) { return Fleet().CreateEngine(*FindItem<TransportItem>(itemId)); }

    /// The longest contract of that kind, running.
    static Ptr<Contract> StartContract(TransportType type, int id)
    {
        const auto items = Filtered(ItemManager::Instance()->GetItems<ContractItem>(),
                                    [&](auto* item) { return item->m_transportType == type; });
        // There must be at least one contract item of the type, since the result is dereferenced
        // unchecked. On a tie the first wins: durations 60, 300, 300 give the second item. A long
        // contract keeps the transport under way while a test waits and takes pictures.
        ContractData data(**std::ranges::max_element(items, {}, &ContractItem::m_duration), 0);
        data.m_Id = id;
        // The cast gives both branches of the conditional one type; without it AirContract and
        // Contract pointers would have to convert to each other.
        const Ptr<Contract> contract =
            type == TransportType::Air ? Ptr<Contract>(Make<AirContract>(data)) : Make<Contract>(data);
        ContractManager::Instance()->RegisterContract(contract);
        contract->Execute();
        return contract;
    }

    // Puts a transport on the route and returns its view. The contract's type is taken from the
    // route, so the engine item has to suit that route. With a wagonCount of 0 the wagon list
    // stays empty, as for the ship.
    static TransportView& Send(int routeId, int engineItemId, int wagonCount)
    {
        const auto route = RouteManager::Instance()->GetRoute(routeId);
        route->ForceWorkingState();
        std::vector<Ref<TransportWagon>> wagons;
        while (CountOf(wagons) < wagonCount)
            wagons.push_back(Fleet().CreateWagon(*FindItem<WagonItem>(kHopper)));
        // The view is dereferenced at once, so it must exist by the time CreateTransport returns.
        return *TransportView::Of(*Fleet().CreateTransport(routeId, NewEngine(engineItemId), wagons, route,
                                                           StartContract(route->GetTransportType(), routeId), false));
    }

    // The object moves on during the second after focusing, so the picture shows it a little
    // further along than the point focused on.
    void LookAt(const SceneObject& object, std::string_view pictureName)
    {
        MapLook::FocusOn(object.Position());
        RunFor(1);
        Screenshot(pictureName);
    }

    // The result owns no text, so read it before the sprite can change or go.
    static std::string_view ShownSprite(const SceneObject& segment)
    {
        return segment.GetComponentInChildren<Sprite>()->SpriteName();
    }
    // A queued window counts too. Tests that go on after this check close all windows first.
    static bool IsHurryOffered()
    {
        return WindowsManager::Instance()->IsWindowExistsOrEqueued("UIRapidContractWindow");
    }
};
} // namespace

TEST_F(TransportViews, EveryEngineAndWagonHasAModelOfItsOwn)
{
    for (const BaseItem* item : ItemManager::Instance()->GetItems())
        if (dynamic_cast<const DeviceItem*>(item))
        {
            const auto model = Tools::CreateTransportPrefab(item->m_itemId, "none");
            ASSERT_TRUE(model) << item->m_itemId;
            const auto* engine = dynamic_cast<const TransportItem*>(item);
            // A wagon fails the cast to TransportItem, so engine is null, flies is false and a
            // TransportSegment is expected of it.
            const bool flies = engine && engine->m_transportType == TransportType::Air;
            EXPECT_TRUE(flies ? !!model->GetComponent<ZeppelinController>()
                              : !!model->GetComponent<TransportSegment>());
        }
}

TEST_F(TransportViews, ATrainRunsCoupledAndComesBackLoaded)
{
    const Ref<TransportView> view = Send(kMainLine, kHighlander, 3);
    const Ptr<TransportLogic> train = view->Transport();
    const auto segments = view->Segments();
    // Engine, tender and three wagons make 5. This is an ASSERT because the indexes up to 4 are
    // used below; 3 and 4 are neighbouring hoppers.
    ASSERT_EQ(segments.size(), 5) << "with its tender";
    WaitUntil([&] { return train->Advance() > 0.4f; });
    LookAt(*segments[0], "train");
    // Neighbours of equal length lie one wagon length apart: with a size of 40, a step between 37
    // and 43 would pass.
    EXPECT_NEAR(length(GroundStep(segments[3]->Position(), segments[4]->Position())),
                FindItem<WagonItem>(kHopper)->m_Size, 3);
    EXPECT_THAT(ShownSprite(*segments[4]), testing::Not(testing::HasSubstr("filled")));

    // Advance alone may still be above 0.4 from the way out, so the direction is asked for as
    // well.
    WaitUntil([&] { return train->Reverse() && train->Advance() > 0.4f; });
    LookAt(*segments[0], "train_loaded");
    EXPECT_THAT(ShownSprite(*segments[4]), testing::HasSubstr("filled"));
    Tap(segments[0]);
    EXPECT_TRUE(IsHurryOffered());
    WindowsManager::Instance()->CloseAllWindows();

    train->GetContract()->FreeSpeedUp();
    // The Ref turns false once the view is destroyed. The segments were copied into a local list,
    // which can therefore still be asked afterwards whether the first of them is gone too.
    WaitUntil([&] { return !view; });
    EXPECT_FALSE(segments[0]);
}

// The route's view makes the view of each transport that registers on it, a restored one as well as a new one.
TEST_F(TransportViews, ATrainUnderWayAtARestartIsShownAgainAndPassesTheTestHooksTapOn)
{
    // The returned view is dropped on purpose: after the restart the transport is looked up afresh
    // by its route id.
    Send(kMainLine, kHighlander, 2);
    RestartAfter();
    const auto train = Fleet().GetTransport(kMainLine);
    ASSERT_TRUE(train);
    const auto view = TransportView::Of(*train);
    ASSERT_TRUE(view);
    EXPECT_EQ(view->Transport(), train);
    EXPECT_EQ(view->Segments().size(), 4) << "with its tender";
    // The return value tells whether the transport took the click: one for BuildingShield is
    // refused, one for itself is accepted and brings up the window.
    EXPECT_FALSE(train->CallEvent(ComponentId::BuildingShield, UIEventId::OnClick, 0));
    EXPECT_TRUE(train->CallEvent(ComponentId::Own, UIEventId::OnClick, 0));
    EXPECT_TRUE(IsHurryOffered());
}

TEST_F(TransportViews, AShipLeavesAWakeOfRingsThatAreUsedAgain)
{
    const TransportView& view = Send(kFerry, kHeron, 0);
    WaitUntil([&] { return view.Transport()->Advance() > 0.4f; });
    LookAt(*view.Segments()[0], "ship");

    WaterCirclePool& pool = *Game().GetWaterCirclesPool();
    // The ring is stretched and turned, given back and pulled again with no frames run in between.
    // Getting the same ring proves the reuse; the checks below then want rotation 0 and equal
    // scales, so nothing of the 4 and the 30 may survive.
    const auto ring = pool.Pull();
    ring->SetAspect(4);
    ring->SetAspectAngle(30);
    pool.Push(ring);
    ASSERT_TRUE(pool.Pull() == ring);
    Frames();
    const SceneObject& picture = ring->GetSceneObject().Child(0);
    EXPECT_EQ(picture.LocalRotation(), 0);
    EXPECT_EQ(picture.LocalScale().x, picture.LocalScale().y);
}

TEST_F(TransportViews, AnAirshipClimbsAwayAndIsBackAsItsTimeRunsOut)
{
    const auto flight = StartContract(TransportType::Air, 1);
    const auto airship = ZeppelinController::Of(*Fleet().CreateAirTransport(NewEngine(kSkylark), flight));
    ASSERT_TRUE(airship);
    const SceneObject& object = airship->GetSceneObject();
    // A copy, so it keeps the starting point while the airship moves.
    const Vec3 mast = object.Position();
    LookAt(object, "airship_takeoff");
    RunFor(20);
    LookAt(object, "airship");
    // The climb is read from the Body child's local height, whereas the return is measured on the
    // parent object's position.
    EXPECT_GT(object.FindChild("Body")->LocalPosition().y, 100);
    Tap(object);
    EXPECT_TRUE(IsHurryOffered());
    WindowsManager::Instance()->CloseAllWindows();

    // Cutting the remaining time brings the end of the flight forward: after the next frames the
    // airship must be within 30 of its start, and soon after that be gone.
    flight->SetRemainingTime(0.5f);
    Frames();
    EXPECT_LT(distance(object.Position(), mast), 30);
    WaitUntil([&] { return !airship; }, 2);
}

// The air route's view makes the airship of each air transport that registers, a restored one too.
TEST_F(TransportViews, AnAirshipUnderWayAtARestartIsShownAgainAndGoesWhenItLands)
{
    Fleet().CreateAirTransport(NewEngine(kSkylark), StartContract(TransportType::Air, 1));
    RestartAfter();
    // Must hold before front() is called, which is undefined on an empty list.
    ASSERT_EQ(Fleet().AirTransport().size(), 1u);
    const AirTransportLogic& flight = *Fleet().AirTransport().front();
    const Ref<ZeppelinController> airship = ZeppelinController::Of(flight);
    ASSERT_TRUE(airship);
    RunFor(20);
    LookAt(airship->GetSceneObject(), "airship_restored");
    Tap(airship->GetSceneObject());
    EXPECT_TRUE(IsHurryOffered()) << "it flies for the restored contract";
    WindowsManager::Instance()->CloseAllWindows();

    // The contract is reached through the restored flight, not through one kept from before the
    // restart. Don't use the flight reference after the wait, as the fleet's list is empty by
    // then.
    flight.GetContract()->SetRemainingTime(0.5f);
    WaitUntil([&] { return !airship; }, 3);
    EXPECT_TRUE(Fleet().AirTransport().empty());
}

TEST_F(TransportViews, TheBarriersLightWaitsForTheArmAndTheSteamRepeatsUntilStopped)
{
    const auto object =
        Place(R"({"components": [{"type": "Sprite"}, {"type": "SpriteAnimator", "library": "Animations/Barrier"},
        {"type": "Barrier", "m_light": "Light"}], "children": [{"name": "Light", "active": false}]})");
    const auto steam =
        Instantiate(DynamicContentProvider::Load<EngineStartSteam>("Prefabs/EnginesStartSteam/Steam000019"));
    const auto puffs = steam->GetComponentInChildren<ParticleSystem>();
    object->GetComponent<Barrier>()->Open();
    steam->StartSteam();
    Frames(2);
    // Two frames in, the arm is still moving, so the light must be off; 5.5 seconds later it must
    // be on with the steam still playing.
    EXPECT_FALSE(object->Child(0).IsActive());
    RunFor(5.5f);
    EXPECT_TRUE(object->Child(0).IsActive() && puffs->IsPlaying());

    object->GetComponent<Barrier>()->Close();
    steam->StopSteam();
    RunFor(5);
    // Fails if either the light or the steam is still on.
    EXPECT_FALSE(object->Child(0).IsActive() || puffs->IsPlaying());
    EXPECT_EQ(ShownSprite(*object), "barrier_00");
}
