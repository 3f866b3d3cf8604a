// The guides to places on the map, buttons of the HUD and the screens behind them.

#include "game/quests/guide/Guide.h"

#include "base/Ranges.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchUtility.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/shields/UIHUDShieldView.h"
#include "game/quests/guide/GuideScript.h"
#include "game/shop/UIShopWindowContext.h"
#include "game/windows/fleet/UICraftWindowContext.h"
#include "game/windows/fleet/UIDepoWindowContext.h"
#include "game/world/mines/MineLogic.h"

using HudButton = GuideScript::HudButton;

namespace
{
using Mines = std::vector<Ref<MineLogic>>;

/// Replaces the guide under way, and all that it shows, by the one that `write` describes.
void Show(const std::function<void(GuideScript&)>& write)
{
    // The old pointers go first: the call clears the whole pointer layer, so it has to come before
    // the new guide starts to show its own.
    Guide::RemoveAllPointers();
    GuideScript guide;
    write(guide);
    guide.Start();
}

/// The same for those of the mines that exist, and their ids.
void ShowForMines(Mines mines, const std::function<void(GuideScript&, const Mines&, const GuideScript::Ids&)>& write)
{
    // Nulls have to go before Mapped calls Id on each mine. The list is taken by value, so the
    // caller's own keeps its entries.
    std::erase(mines, nullptr);
    // With no mine left, the guide under way still comes down, though no new one starts.
    if (mines.empty())
        Guide::RemoveAllPointers();
    else
        Show([&](GuideScript& guide) { write(guide, mines, Mapped(mines, &MineLogic::Id)); });
}

// Shared by the shop, the workshop and the research guide. The context travels as Any, so the
// compiler can't check the pair: its type must be the one that belongs to the named window.
void OpenBy(HudButton button, const std::string& window, const Any& context)
{
    Show([&](GuideScript& guide) {
        guide.VisitButton(button);
        guide.ReplaceContext(window, context);
    });
}
} // namespace

void Guide::RemoveAllPointers()
{
    // The manager is taken to exist, but its pointer layer may be null, and then there is nothing
    // to take down.
    if (const auto layer = GUIManager::Instance()->m_Pointer)
        layer->RemoveAllGuide();
}

void Guide::UpgradeMines(const Mines& mines)
{
    ShowForMines(mines, [](GuideScript& guide, const Mines& present, const auto& ids) {
        guide.PointAtMines(present);
        // Both steps are tied to the same ShowWindow event and get the ids of the very mines that
        // are pointed at, nulls left out.
        guide.Together(GlobalEvent::ShowWindow, [&] {
            guide.PointAtUpgradeButton(ids);
            guide.HurryContract(ids);
        });
    });
}

void Guide::HiglightMines(const Mines& mines)
{
    ShowForMines(mines, [](GuideScript& guide, const Mines& present, const auto&) {
        guide.LeaveCity();
        guide.PointAtMines(present);
    });
}

void Guide::BuildMines(const Mines& mines)
{
    ShowForMines(mines, [](GuideScript& guide, const Mines& present, const auto& ids) {
        // This is tested while the script is being written, not while it plays. With a window
        // already up, the script starts at the build step and points at no mine.
        if (GuideScript::NoWindow())
            guide.PointAtMines(present);
        guide.Together(GlobalEvent::ShowWindow, [&] {
            guide.BuildIn("UIMineBuildWindow", ids);
            guide.HurryContract(ids);
        });
    });
}

void Guide::HighlightPlaces(const std::vector<Vec3>& places)
{
    if (places.empty())
        RemoveAllPointers();
    else
        Show([&](GuideScript& guide) { guide.PointAtPlaces(places); });
}

void Guide::FindGlobalMapZone(Ref<GlobalMapZone> zone)
{
    Show([&](GuideScript& guide) {
        guide.LeaveCity();
        guide.PointAtZone(zone);
    });
}

void Guide::HighlightShield(Ref<UIHUDShieldController> shield)
{
    // A null shield is passed on as a null button, so the old guide is taken down in either case.
    Show([&](GuideScript& guide) { guide.PointAt(shield ? shield->GetComponentInChildren<UIBaseButton>() : nullptr); });
}

void Guide::HighlightGlobalMapButton()
{
    Show([](GuideScript& guide) { guide.PointAt(HudButton::Locations); });
}

void Guide::OpenShop(ShopSection section)
{
    OpenBy(HudButton::Shop, "UIShopWindow", UIShopWindowContext{.m_ShopSection = section});
}

void Guide::OpenCraft(CraftWindowSection section)
{
    OpenBy(HudButton::Craft, "UICraftWindow", UICraftWindowContext{.m_FocusWindowSection = section});
}

void Guide::InstallEngineModificationByReserch(Ref<Research> research)
{
    // A null research becomes a default Redirect, so that the one test below judges both cases.
    const auto target =
        research ? ResearchUtility::GetRedirectFromResearchTarget(*research) : ResearchUtility::Redirect();
    if (!target)
        return RemoveAllPointers();
    // An item to buy wins over an engine: the guide then ends in the craft window, focused on that
    // item, and engineToModify is not looked at.
    if (target.itemToBuy)
        return OpenBy(HudButton::Craft, "UICraftWindow",
                      UICraftWindowContext{.m_FocusItemId = target.itemToBuy->m_itemId});
    Show([&](GuideScript& guide) {
        guide.VisitButton(HudButton::Depot);
        guide.ReplaceContext("UIDepoWindow",
                             UIDepoWindowContext{.m_DepoSection = DepoSectionOf(target.engineToModify->Type()),
                                                 .m_HiglitedEngine = target.engineToModify,
                                                 .m_HigliteInfoButton = true});
        // The message below is for UIEngineWindow, not for the depot, so the script first waits
        // for a window to show.
        guide.WaitFor(GlobalEvent::ShowWindow);
        const auto modification = ResearchUtility::GetModificationItemUnlockedByResearch(research->Item()->m_itemId);
        guide.MessageWithId("UIEngineWindow", "FocusModification", modification->m_itemId);
    });
}
