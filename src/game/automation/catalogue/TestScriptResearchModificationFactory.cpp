/*
 * Builds the steps that carry a research through to its end, together with the unfinished
 * prerequisites in front of it. ChainOf collects them from the wanted research backwards,
 * StepsResearch writes the clicks and payments for one of them, and the public function joins
 * these in reverse order inside a single visit to the research window. States are read while the
 * list is built, so it fits the progress made up to then.
 */
#include "game/automation/catalogue/TestScriptResearchModificationFactory.h"

#include "base/Ranges.h"
#include "game/automation/catalogue/CatalogueSteps.h"
#include "game/automation/catalogue/TestScriptResourceFactory.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/shop/UINewResearchWindow.h"
#include "game/shop/research/UIResearchInfoWindow.h"
#include "game/shop/research/UIResearchWindow.h"
#include "game/windows/contracts/rapid/UIRapidWindow.h"

using namespace CatalogueSteps;
using AutoTests::ScriptSteps;
using TestScriptResourceFactory::StepsResourcesForPay;

namespace
{
/// The research, then its first prerequisite, and so on while they are still to do. A chain that comes round to a
/// research again stops there, since the catalogue's prerequisites are meant to form none.
std::vector<Ref<Research>> ChainOf(int researchId)
{
    const ResearchManager& researches = *ResearchManager::Instance();
    Ref<Research> research = researches.FindResearch(researchId);
    if (!research || research->State() == ResearchState::Researched)
        return {};
    std::vector<Ref<Research>> chain{research};
    // A research already under way needs no prerequisites started, so it stands alone in the
    // chain.
    if (research->State() != ResearchState::NotResearched)
        return chain;
    for (;;)
    {
        const std::vector<int>& prerequisites = research->Item()->m_LockParametersEx.m_Researches;
        research = prerequisites.empty() ? nullptr : researches.FindResearch(prerequisites.front());
        // Without the look into the chain, two researches that require each other would keep this
        // loop going for ever; with it, the chain ends after the two.
        if (!research || research->State() == ResearchState::Researched || Contains(chain, research))
            return chain;
        chain.push_back(research);
    }
}

ScriptSteps StepsResearch(const Research& research)
{
    const int id = research.Item()->m_itemId;
    ScriptSteps steps{Make<AutoTests::ActionScriptStep>([id] {
                          if (const auto window = WindowsManager::Instance()->ActiveWindow().As<UIResearchWindow>())
                              window->FocusResearch(id, true);
                      }),
                      Wait(1)};
    const ResearchState state = research.State();
    if (state == ResearchState::NotResearched)
    {
        Append(steps, {Wait(1), WindowClickOn<UIResearchWindow>(ComponentId::Research, id), Wait(1)});
        Append(steps, StepsResourcesForPay(research.GetStartResearchingPay()));
        Append(steps, {WindowClick<UIResearchInfoWindow>(ComponentId::ButtonResearch, true), Wait(1)});
    }
    // A research that takes no time is done once started and has nothing to speed up. With a
    // duration of 60 it is started, tapped again and sped up; one already running gets only the
    // second tap and the speed-up.
    if (state == ResearchState::Researching ||
        (state == ResearchState::NotResearched && research.GetResearchingDuration() > 0))
    {
        Append(steps, {WindowClickOn<UIResearchWindow>(ComponentId::Research, id), Wait(1)});
        Append(steps, StepsResourcesForPay(research.Item()->GetFastDeliveryPrice()));
        Append(steps, {WindowClick<UIRapidWindow>(ComponentId::ButtonSpeedUp, true), Wait(1)});
    }
    return steps;
}
} // namespace

namespace TestScriptResearchModificationFactory
{
ScriptSteps StepsCreateNewResearchModification(int researchId)
{
    const std::vector<Ref<Research>> chain = ChainOf(researchId);
    if (chain.empty())
        return {};
    ScriptSteps steps{EntityClick<BottomLeftPanel>(ComponentId::HudResearch), Wait(1)};
    // For a chain of C, B, A, where C is the one asked for, A goes first, since each entry is
    // required by the one before it.
    for (auto research = chain.rbegin(); research != chain.rend(); ++research)
        Append(steps, StepsResearch(**research));
    steps.push_back(WindowClick<UIResearchWindow>(ComponentId::ButtonClose, true));
    // One optional close for each research in the chain, so the list also passes when fewer
    // windows come up.
    for (std::size_t each = 0; each < chain.size(); ++each)
        Append(steps, {Wait(1), WindowClick<UINewResearchWindow>(ComponentId::ButtonClose, true)});
    return steps;
}
} // namespace TestScriptResearchModificationFactory
