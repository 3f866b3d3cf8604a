/*
 * Leads the player to the place where a task can be advanced. A handler looks up what its task
 * names and may give up silently when that is missing. It then either hands over to Guide or to a
 * manager, or describes the way step by step on a TaskGuide. Those steps are added in the order in
 * which the player meets them, and Start comes last.
 */
#include "base/Ranges.h"
#include "game/city/CityLogic.h"
#include "game/city/CityReputationManager.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/ItemHelper.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/tasks/ItemTasks.h"
#include "game/quests/tasks/ProgressTasks.h"
#include "game/quests/tasks/TaskGuide.h"
#include "game/shop/UIShopWindowContext.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/windows/fleet/UICraftWindowContext.h"
#include "game/windows/fleet/UIResearchWindowContext.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/zones/GlobalMapZoneManager.h"

using HudButton = GuideScript::HudButton;

namespace
{
// The context decides what the workshop brings into view: the item guide passes a section and an
// item, the engine guide only a section.
void LeadToWorkshop(QuestTask& task, UICraftWindowContext context)
{
    TaskGuide guide(task);
    guide.VisitButton(HudButton::Craft);
    guide.ReplaceContext("UICraftWindow", context);
    guide.Start();
}
} // namespace

void GetItemTask::OnShowGuide()
{
    const int itemId = Item().m_TargetItemId;
    // The workshop goes before the shop: an item that has a craft section never gets as far as the
    // shop lookup below.
    if (const auto section = ItemHelper::GetCraftSection(Wanted()))
        return LeadToWorkshop(*this, {.m_FocusWindowSection = *section, .m_FocusItemId = itemId});
    TaskGuide guide(*this);
    const auto section = ItemHelper::GetShopSection(Wanted());
    // Resources are looked for with their own guide even though they have a shop section. The
    // script made above is cancelled first, as it will not be started.
    if (section == ShopSection::Resources)
    {
        guide.Cancel();
        return Guide::FindResource(itemId, true);
    }
    if (section)
    {
        guide.VisitButton(HudButton::Shop);
        guide.ReplaceContext("UIShopWindow", UIShopWindowContext{.m_ShopSection = *section,
                                                                 .m_HighlightedItemId = itemId,
                                                                 .m_FocusOnHighlightedItem = true});
    }
    guide.Start();
}

void GetEngineTask::OnShowGuide()
{
    // A transport type without a craft section falls back to the train section, so the workshop
    // has a section to open at.
    LeadToWorkshop(*this, {ItemHelper::GetCraftSection(Item().m_TransportType).value_or(CraftWindowSection::Train)});
}

void GetResourceTask::OnShowGuide()
{
    // The action runs later and captures the id by value, so it does not depend on this task still
    // being there. An id that is not a resource does nothing.
    if (const int id = Item().m_TargetResourceItemId; FindItem<ResourceItem>(id))
        DelayedActionController::Instance()->SetDelayedAction([id] { Guide::FindResource(id, true); });
}

void InstallEngineModificationTask::OnShowGuide()
{
    // OnActivated fills this in, so nothing is shown before activation or for a modification that
    // no research unlocks.
    if (m_TergetResearch)
        Guide::InstallEngineModificationByReserch(m_TergetResearch);
}

void GetMaxCityReputationTask::OnShowGuide()
{
    const auto city = CityScreenManager::Instance()->GetCity(Item().m_TargetCityId);
    if (!city || !city->GetCityLogic())
        return;
    // A city earns reputation from what its working lines bring in, most from the resource that it wants now: lead to
    // the longest haul of such a mine, as the reputation window's find button does.
    const auto working = Filtered(city->GetCityLogic()->GetConnectedMines(), [](const Ref<MineLogic>& mine) {
        return mine->IsAvailable() && mine->State() == MineState::Working;
    });
    // If the city wants resource 7 and its working lines carry 7 and 3, only the mines of 7
    // remain. If they carry 3 and 5, the filter leaves nothing and all working mines are taken
    // instead.
    const int wanted = CityReputationManager::Instance()->GetCityReputation(city->CityItemId()).m_ResourceId;
    auto mines = Filtered(
        working, [wanted](const Ref<MineLogic>& mine) { return mine->ItemData()->m_resourceItemId == wanted; });
    if (mines.empty())
        mines = working;
    if (!mines.empty())
    {
        // Contract ids are gathered mine by mine and not made unique, so a contract that two mines
        // share is listed twice.
        std::vector<int> contracts;
        for (const auto& mine : mines)
            std::ranges::copy(mine->ItemData()->m_contractIds, std::back_inserter(contracts));
        return Guide::FindMines(mines, contracts, true);
    }
    // Without a line the town hall remains, whose upgrade offers to buy the reputation.
    if (!city->GetCityLogic()->GetComponent<CityMapSprite>())
        return;
    // Only a working town hall will do; with none, the method ends without a guide.
    const auto hall = FindFirst(city->GetQuartersByType(QuarterType::Administartion), &BaseQuarterLogic::IsWorking);
    if (!hall)
        return;
    // The script is made after all lookups have succeeded, so the early returns above have nothing
    // to cancel.
    TaskGuide guide(*this);
    guide.EnterCity(*city);
    guide.PointAtQuarter(*hall);
    guide.Start();
}

void OpenAreaTask::OnShowGuide()
{
    const auto area = GlobalMapZoneManager::Instance()->GetGlobalMapZone(Item().m_TargetAreaItemId);
    if (!area)
        return;
    TaskGuide guide(*this);
    guide.LeaveCity();
    // With a window open the zone is not pointed at, but the message step below is still added.
    if (TaskGuide::NoWindow())
        guide.PointAtZone(area);
    // The zone's balloon opens the plain window for a zone that asks only for its price and level.
    guide.Message({"UIOpenZoneWindow", "UIOpenZoneWindowEx"}, "ShowOpenZoneGuide", {Item().m_TargetAreaItemId});
    guide.Start();
}

void CompleteResearchTask::OnShowGuide()
{
    const int id = Item().m_ResearchId;
    const auto research = ResearchManager::Instance()->FindResearch(id);
    if (!research)
        return;
    TaskGuide guide(*this);
    guide.VisitButton(HudButton::Research);
    guide.ReplaceContext("UIResearchWindow", UIResearchWindowContext{.m_FocusResearchItemId = id});
    guide.WaitFor(GlobalEvent::ShowWindow);
    // Research that has not begun is explained in its info window. Every other state goes to the
    // hurrying step, with the same id.
    if (research->State() == ResearchState::NotResearched)
        guide.Message({"UIResearchInfoWindow"}, "ShowGuide", {id});
    else
        guide.HurryConstruction({id});
    guide.Start();
}

void CompleteTutorialTask::OnShowGuide()
{
    TutorialManager::Instance()->StartTutorial(Item().m_TutorialId);
}

void MakeScreenshotTask::OnShowGuide()
{
    // An open window rules out the whole guide here, since pointing at the screenshot control is
    // its only step.
    if (!TaskGuide::NoWindow())
        return;
    TaskGuide guide(*this);
    guide.PointAtScreenshot();
    guide.Start();
}

void CompleteMapEventTask::OnShowGuide()
{
    // The window opens without a context, so the event that the task may ask for has no influence
    // on what is passed.
    WindowsManager::Instance()->OpenWindow("UIMapEventInfoWindow", {}, true);
}
