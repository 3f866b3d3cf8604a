/*
 * Adds research points and offers two operations, start and instant finish, on each research. The
 * operations stand in a table of member function pointers, so that one loop checks, labels, runs
 * and logs them alike. Each frame takes a new copy of the manager's researches, and a check is
 * made right before its button is drawn, so a click can already change what the buttons after it
 * show in that frame.
 */
#include "game/automation/debug/UIDebugResearchWindow.h"

#include "base/Format.h"
#include "base/Log.h"
#include "engine/scene/Fields.h"
#include "game/automation/debug/DebugGui.h"
#include "game/common/GameError.h"
#include "game/common/ids/ResourceIds.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"

#include <imgui.h>

#include <array>

REGISTER_CLASS(UIDebugResearchWindow);

namespace
{
/// A research operation as the window offers it: a check and an act of the research manager, and the words of its log.
struct Operation
{
    std::string_view name;
    // The label while the check passes, and always a part of the button's id.
    std::string_view button;
    // Called for every research in each frame, so it must stay free of side effects; act runs on a
    // click only.
    bool (ResearchManager::*check)(Ref<Research>, OptionalOut<GameError>) const;
    bool (ResearchManager::*act)(Ref<Research>, OptionalOut<GameError>);
    std::string_view succeeded;
    /// Followed by the error.
    std::string_view failed;
};

// A further entry needs no change in DrawResearch. Its button words must differ from the others',
// since together with the item id they keep the buttons of one research apart.
constexpr std::array kOperations{
    Operation{"Start researching", "Start", &ResearchManager::CheckStartResearching, &ResearchManager::StartResearching,
              "Start researching succeeded", "Start researching error: "},
    Operation{"Instant finish researching", "Instant Finish", &ResearchManager::CheckInstantFinishResearching,
              &ResearchManager::InstantFinishResearching, "Instant finish researching succeeded",
              "Instant finish researching error: "},
};
} // namespace

void UIDebugResearchWindow::DrawGui(DebugGui& gui)
{
    DebugGui::Text("DEBUG RESEARCH WINDOW");
    CloseButton(gui, "Close", m_LayoutOptions);
    // The points are added before the researches are drawn, so the checks of the same frame
    // already see them.
    for (const int points : {10, 100, 1000})
        if (gui.Button(Format("Add points +{0}", points), m_LayoutOptions))
            InventoryManager::Instance()->GetSlot(ResourceIds::kResearchPoint)->AddItemsUnlimited(points);
    // A copy, since an operation may change the list.
    const std::vector<Ptr<Research>> researches = ResearchManager::Instance()->Researches();
    for (const Ptr<Research>& research : researches)
    {
        ImGui::NewLine();
        DrawResearch(gui, research);
    }
}

void UIDebugResearchWindow::DrawResearch(DebugGui& gui, const Ref<Research>& research)
{
    m_StringBuilder = Format("Research\n - State={0}\n - Duration={1}\n - Remaining time={2}\n", research->State(),
                             research->GetResearchingDuration(), research->RemainingTime());
    DebugGui::Text(m_StringBuilder);
    ResearchManager& manager = *ResearchManager::Instance();
    for (const Operation& operation : kOperations)
    {
        DebugGui::Text(operation.name);
        Ptr<GameError> error;
        const bool allowed = (manager.*operation.check)(research, &error);
        // A refusal that comes without an error has no code to name, so the button keeps its own
        // word and shows the refusal by its colour alone.
        const std::string label = allowed || !error ? std::string(operation.button) : NameOf(error->Code());
        // For item 42 the ids end in "Start42" and "Instant Finish42". When both operations are
        // refused with the same code, the visible labels are equal and only this ending tells
        // ImGui which button was clicked.
        if (!gui.Button(Format("{0}##{1}{2}", label, operation.button, research->Item()->m_itemId), m_LayoutOptions,
                        !allowed))
            continue;
        // The check's error must not pass for the act's: without this, an act that fails and sets
        // no error could be logged with the older one instead of "none".
        error = nullptr;
        if ((manager.*operation.act)(research, &error))
            Log::Info(operation.succeeded);
        else
            Log::Error(std::string(operation.failed) + (error ? error->ToString() : "none"));
    }
}
