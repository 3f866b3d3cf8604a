/*
 * Builds a city's screen from pooled views and opens the window that fits a tapped one. Setup
 * fills the screen with the placed quarters, the building zones and the decorations, and
 * subscribes to quarters being started and destroyed, so that later changes run through the same
 * CreateQuarter and DestroyQuarter. CloseScreen gives the views back to their pools and drops
 * those subscriptions. Both it and the texture and zone selection code read m_cityLogic, so Setup
 * has to come first.
 */
#include "game/presentation/city/CityScreen.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/ScienceQuarters.h"
#include "game/common/GameError.h"
#include "game/content/device/RunOptions.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/core/GameManager.h"
#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/GameErrorHandler.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/effects/MotionBlurPanel.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/city/BuildingZoneView.h"
#include "game/presentation/city/CityViewPools.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/SimpleSprites.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/windows/city/building/UIBuildingWindowContext.h"
#include "game/windows/city/quarters/UILabQuarterWindowContext.h"
#include "game/windows/city/quarters/UIScienceQuarterWindowContext.h"
#include "toolkit/sprites/Sprite.h"

namespace
{
struct QuarterWindow
{
    std::string name;
    Any context;
};

/// Without a name for a type that has no window.
QuarterWindow WindowOf(Ref<BaseQuarterLogic> quarter)
{
    static constexpr int kFewContracts = 2;
    switch (quarter->Type())
    {
    case QuarterType::Administartion: return {"UICityAdminView", quarter};
    case QuarterType::TransportTrain:
    case QuarterType::TransportWater: return {"UITransportQuarterWindow", quarter};
    case QuarterType::TransportAir: return {"UIAirTransportQuarterWindow", quarter};
    case QuarterType::Storage: return {"UICityWarehouseView", quarter};
    case QuarterType::Residential: return {"UIResidentialWindow", quarter};
    case QuarterType::Trade:
    case QuarterType::Industrial:
    case QuarterType::Industrial2:
        // One or two contracts open the FewContracts window; a third switches to the other.
        return {CountOf(quarter->Item()->m_contracts) > kFewContracts ? "UIContractQuarterWindow"
                                                                      : "UIContractQuarterWindowFewContracts",
                quarter};
    case QuarterType::Office: return {"UIAcademyWindow", quarter};
    case QuarterType::ControlCenter: return {"UIContractsWindow", ""};
    case QuarterType::BonusQuarter: return {"UIBonusQuarterWindow", quarter};
    case QuarterType::Lab:
        // The cast relies on the type: a quarter that reports Lab is expected to be a
        // LabQuarterLogic, and the same goes for Science below.
        return {"UILabQuarterWindow", Make<UILabQuarterWindowContext>(quarter.As<LabQuarterLogic>())};
    case QuarterType::Science:
        return {"UIScienceQuarterWindow", Make<UIScienceQuarterWindowContext>(quarter.As<ScienceQuarterLogic>())};
    }
    // Types without a case end here, and OnQuarterSelected opens nothing for an empty name.
    return {};
}

/// Takes a view off its screen, which it would otherwise die with.
template <class View, class Pool>
void GiveBack(Ref<View> view, Pool& pool)
{
    // The next screen to pull this view adds its own handler. One left behind would send taps to
    // the screen that gave the view back.
    view->OnSelect.Clear();
    pool.Push(view);
    view->GetSceneObject().SetParent(nullptr);
}
} // namespace

void CityScreen::Describe(Fields<CityScreen>& fields)
{
    fields.Required("m_objects", &CityScreen::m_objects);
    fields.Required("m_quarters", &CityScreen::m_quarters);
    fields.Required("m_buildZones", &CityScreen::m_buildZones);
    fields.Required("CityBacground", &CityScreen::CityBacground);
    fields.Optional("m_groundBeyond", &CityScreen::m_groundBeyond);
    fields.Optional("m_backgroundSprite", &CityScreen::m_backgroundSprite);
    fields.Required("m_BackgroundTexturePath", &CityScreen::m_BackgroundTexturePath);
    fields.Required("m_cityInputBlocker", &CityScreen::m_cityInputBlocker);
}
REGISTER_CLASS(CityScreen);

Vec3 CityScreen::StandingAt(Vec2 point)
{
    static constexpr float kHorizon = 1536, kDepthPerUnit = 0.01f;
    // Depth follows the height in the picture: y 1536 gives 0, y 1036 gives -5 and y 1636 gives 1.
    return {point, (point.y - kHorizon) * kDepthPerUnit};
}

void CityScreen::WhenCreated()
{
    m_cityInputBlocker->SetActive(true);
    // May be null on a screen without a blur panel, so EnableBlur and ResetBlur test it.
    m_BlurPanel = GetComponentInChildren<MotionBlurPanel>();
}

int CityScreen::CityItemId() const
{
    return m_cityLogic->CityItemId();
}

void CityScreen::Setup(CityScreenLogic& city)
{
    m_cityLogic = city;
    // Both handlers are registered under this screen, which lets CloseScreen remove them with
    // RemoveAll.
    city.StartBuildingQuarterEvent.Add(this, [this](auto, Ref<BaseQuarterLogic> quarter) { CreateQuarter(*quarter); });
    city.OnDestroyQuarter.Add(this, [this](auto, Ref<BaseQuarterLogic> quarter) { DestroyQuarter(*quarter); });

    // Quarters without a place get no view, so a lookup by their id finds nothing.
    for (const auto& quarter : city.Quarters())
        if (quarter->IsPlaced())
            CreateQuarter(*quarter);
    for (const auto& zone : city.BuildingZones())
        CreateBuildingZone(*zone);
    for (const CityStaticObjectProfile& decoration : city.Profile().m_StaticObjects)
        CreateStaticObject(decoration);
}

void CityScreen::CloseScreen()
{
    const GameManager& game = *GameManager::Instance();
    // m_signs is told before the set of views changes, here as in CreateQuarter, DestroyQuarter
    // and CreateBuildingZone. New code that adds or removes views should do the same.
    m_signs.ViewsChanged();
    // The exchange empties the dictionary before the loop, so a lookup made meanwhile cannot find
    // a view that is already back in its pool.
    for (const auto& [itemId, view] : std::exchange(m_buildingZonesDict, {}))
        GiveBack(view, *game.GetBuildingZoneViewPool());
    for (const auto& [quarterId, view] : std::exchange(m_quartersDict, {}))
        GiveBack(view, *game.GetQuarterViewPool());
    m_cityLogic->StartBuildingQuarterEvent.RemoveAll(this);
    m_cityLogic->OnDestroyQuarter.RemoveAll(this);
    SetIsCurrentScreen(false);
    m_tween.Kill();
}

void CityScreen::CreateQuarter(BaseQuarterLogic& quarter)
{
    // The pool is asked by resolved picture id, not by item id, so two items that resolve to the
    // same picture ask for the same view.
    const auto view =
        GameManager::Instance()->GetQuarterViewPool()->Pull(ImageManager::Instance().ResolveId(quarter.ItemId()));
    // A missing view leaves the quarter out of the dictionary, and the rest of the screen is still
    // built.
    if (!view)
    {
        Log::Error("QuarterView Component not found");
        return;
    }
    m_signs.ViewsChanged();
    view->GetSceneObject().SetParentKeepingLocal(m_quarters);
    view->Setup(quarter, *this);
    view->OnSelect.Add(this, &CityScreen::OnQuarterSelected);
    m_quartersDict[quarter.Id()] = view;
}

void CityScreen::DestroyQuarter(BaseQuarterLogic& quarter)
{
    m_signs.ViewsChanged();
    // A quarter whose view could not be pulled has nothing to give back.
    if (const auto view = GetQuarterView(quarter.Id()))
        GiveBack(view, *GameManager::Instance()->GetQuarterViewPool());
    m_quartersDict.Remove(quarter.Id());
}

void CityScreen::CreateBuildingZone(BuildingZoneLogic& zone)
{
    const auto view = GameManager::Instance()->GetBuildingZoneViewPool()->Pull();
    if (!view)
        return;
    m_signs.ViewsChanged();
    // Setup sets the zone's local position, which counts from this parent.
    view->GetSceneObject().SetParentKeepingLocal(m_buildZones);
    view->Setup(zone);
    view->OnSelect.Add(this, &CityScreen::OnBuildingZoneSelected);
    // Zones are keyed by item id but quarters by their own id, so a lookup must bring the matching
    // kind of number.
    m_buildingZonesDict[zone.ItemId()] = view;
}

void CityScreen::CreateStaticObject(const CityStaticObjectProfile& profile)
{
    // Decorations are neither pooled nor kept in a dictionary, so CloseScreen does not handle
    // them.
    if (const auto object = MapLook::Create("Prefabs/CityStaticObject", m_objects))
        object->AddComponent<StaticObjectView>()->Setup(profile);
}

void CityScreen::LoatTexture()
{
    // The size becomes part of the texture's name: on SD, city 7 loads the name that ends in
    // 000007_1024, and on other qualities 000007_2048.
    const int pixels = Quality::Current() == Quality::QualityType::SD ? 1024 : 2048;
    const std::string ground = Format("{0}{1:D6}_{2}", m_BackgroundTexturePath, CityItemId(), pixels);
    CityBacground->SetTextureName(ground);
    // The pieces beyond take the same texture as the ground itself, so ReleaseTexture has to let
    // go of it on all of them.
    for (const Ref<UITexturePlus>& beyond : m_groundBeyond)
        beyond->SetTextureName(ground);
    if (m_backgroundSprite)
        m_backgroundSprite->SetSprite(Format("{0:D6}", CityItemId()));
}

void CityScreen::ReleaseTexture()
{
    CityBacground->ReleaseTexture();
    for (const Ref<UITexturePlus>& beyond : m_groundBeyond)
        beyond->ReleaseTexture();
}

void CityScreen::EnableBlur(bool enabled)
{
    if (m_BlurPanel)
        m_BlurPanel->SetEnabled(enabled);
}

void CityScreen::ResetBlur()
{
    if (m_BlurPanel)
        m_BlurPanel->ResetBlur();
}

void CityScreen::OnQuarterSelected(Ref<QuarterView> view)
{
    const auto quarter = view->Quarter();
    // A control centre that is already built opens without the unlock test, which the condition
    // below then skips.
    const bool alwaysOpen =
        quarter->Type() == QuarterType::ControlCenter && PlayerProfileManager::Instance()->ControlCenterBuilded();
    // CheckUnlock fills in the error when it fails, and the handler gets it instead of a window
    // being opened.
    if (Ptr<GameError> error; !alwaysOpen && !quarter->Item()->CheckUnlock(&error))
        GameErrorHandler::Handle(error);
    else if (const QuarterWindow window = WindowOf(quarter); !window.name.empty())
        WindowsManager::Instance()->OpenWindow(window.name, window.context, true);
}

void CityScreen::OnBuildingZoneSelected(Ref<BuildingZoneView> view)
{
    // Plots that still need a level do not come here: BuildingZoneView opens their window itself
    // without raising OnSelect. This window gets only ids, for the city and the plot.
    WindowsManager::Instance()->OpenWindow(
        "UIBuildingWindow",
        UIBuildingWindowContext{.m_CityId = m_cityLogic->GetCityLogic()->Id(),
                                .m_BuildingZoneItemId = view->BuildingZone()->ItemId()},
        true);
}

Ref<Component> CityScreen::FindTestTarget(ComponentId component, int itemId) const
{
    switch (component)
    {
    // Here itemId is taken as a quarter's own id, the key of the dictionary, whereas the next case
    // compares it with the quarter's item id.
    case ComponentId::CityScreenQuarter: return GetQuarterView(itemId);
    case ComponentId::CityScreenBuildingQuarter:
        // When several quarters of the same item are being built, the first one found is the
        // target.
        return FindFirst(m_quartersDict.Values(), [&](const Ref<QuarterView>& view) {
            return view->Quarter()->State() == QuarterState::Building && view->Quarter()->ItemId() == itemId;
        });
    case ComponentId::CityScreenBuildingZone:
        // The id names a quarter, not a plot: the logic lists the zones for that quarter and the
        // first of them is taken.
        if (const auto zones = m_cityLogic->GetBuildingZonesByQuarter(itemId); !zones.empty())
            return GetBuildingZoneView(zones.front()->ItemId());
        return nullptr;
    default: return nullptr;
    }
}

bool CityScreen::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    // The target is null for a component that is not listed or an id without a match, and is
    // passed on as it is.
    return TestHook::Send(FindTestTarget(componentIdentifier, itemId), eventIdentifier);
}
