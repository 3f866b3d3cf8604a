/*
 * Assembles ready-made test scripts, mostly by filling their step lists in the constructors. Where
 * the steps depend on the state of the game at that moment, the constructor adds a single action
 * step, which appends the real steps to the running script. The builders that take an id as text
 * throw std::invalid_argument when it leads nowhere, so a bad id fails before a script exists. The
 * labels made here are what TestScriptRunner prints in its log lines.
 */
#include "game/automation/catalogue/CatalogueScripts.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/scene/Scenes.h"
#include "game/automation/catalogue/CatalogueSteps.h"
#include "game/automation/catalogue/TestScriptMineFactory.h"
#include "game/automation/catalogue/TestScriptQuestFactory.h"
#include "game/automation/catalogue/TestScriptShopFactory.h"
#include "game/automation/steps/CheatSteps.h"
#include "game/common/ids/TransportIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/QuestItem.h"
#include "game/gui/screenshots/UIScreenshotWindow.h"
#include "game/hud/bottom/BottomLeftPanel.h"
#include "game/quests/Quest.h"
#include "game/quests/QuestManager.h"
#include "game/tutorial/engine/TutorialManager.h"
#include "game/tutorial/engine/UITutorialButton.h"
#include "game/world/mines/MineGroupLogic.h"
#include "game/world/mines/MineManager.h"

#include <limits>
#include <stdexcept>

using namespace CatalogueSteps;
using AutoTests::ScriptSteps;

namespace
{
/// The label's format takes the quest's name and id.
std::string QuestLabel(std::string_view format, const Ref<Quest>& quest)
{
    // The quest must not be null, as it is dereferenced unchecked. A quest "Harbour" with the id
    // 12 gives "[TestScriptAcceptQuest: Harbour (12)]".
    const QuestItem& item = *quest->ItemData();
    return Format(format, item.Name(), item.m_itemId);
}

/// On sale now to this player: available, unlocked and not hidden from the shop.
bool CanBeBought(const BaseItem& item)
{
    return item.IsAvailable() && item.CheckUnlock() && !item.m_ShopHide;
}

std::vector<const BaseItem*> EnginesForSale(TransportType type)
{
    std::vector<const BaseItem*> engines;
    // The result holds plain pointers to the manager's items and owns none of them.
    for (const TransportItem* item : ItemManager::Instance()->GetItems<TransportItem>())
        if (item->m_transportType == type && CanBeBought(*item))
            engines.push_back(item);
    return engines;
}

std::vector<const BaseItem*> WagonsForSale()
{
    std::vector<const BaseItem*> wagons;
    for (const WagonItem* item : ItemManager::Instance()->GetItems<WagonItem>())
        if (CanBeBought(*item))
            wagons.push_back(item);
    return wagons;
}

/// The steps that one tap of a tutorial's mark takes, once `ready` holds.
ScriptSteps TutorialTap(std::function<bool()> ready)
{
    // New steps are made on each call, so repeated taps do not share one step's result. The
    // closing Wait(1) puts a pause between a click and the next tap's check.
    return {Make<AutoTests::WaitConditionScriptStep>(std::move(ready)), Make<ClickTutorialButton>(), Wait(1)};
}
} // namespace

// The base class is initialized before the members, so the steps are built from the quest before
// it is moved into m_Quest. The quest must not be null, since it is dereferenced here.
TestScriptAcceptQuest::TestScriptAcceptQuest(Ref<Quest> quest)
    : TestScript("Accept Quest", TestScriptQuestFactory::StepsAcceptQuest(*quest->ItemData())),
      m_Quest(std::move(quest))
{}

Ptr<TestScriptAcceptQuest> TestScriptAcceptQuest::ForQuestItemId(std::string_view questItemId)
{
    // Two cases end in the same exception: "abc" gives no number, so no lookup is made, and a
    // number that no quest answers to gives a null quest.
    const std::optional<int> id = Text::ParseInt(questItemId);
    const Ref<Quest> quest = id ? QuestManager::Instance()->GetQuest(*id) : nullptr;
    if (!quest)
        throw std::invalid_argument(Format("No quest of this map has the id {0}", questItemId));
    return Make<TestScriptAcceptQuest>(quest);
}

std::string TestScriptAcceptQuest::ToString() const
{
    return QuestLabel("[TestScriptAcceptQuest: {0} ({1})]", m_Quest);
}

// The quest serves the label alone; the steps do not depend on it. It may be null, and ToString()
// then uses the label without a name.
TestScriptCompleteAllQuests::TestScriptCompleteAllQuests(Ref<Quest> quest)
    : TestScript("Complete Quest", TestScriptQuestFactory::StepsCompleteAllQuests()), m_Quest(std::move(quest))
{}

std::string TestScriptCompleteAllQuests::ToString() const
{
    return m_Quest ? QuestLabel("[TestScriptCompleteQuest: {0} ({1})]", m_Quest) : "[TestScriptCompleteAllQuests]";
}

TestScriptAddAdministrator::TestScriptAddAdministrator(int mineGroupId) : TestScript("Add administrator")
{
    // The mine is looked at when the script gets here, and what it needs runs next.
    Steps.push_back(Make<AutoTests::ActionScriptStep>([script = Ref<TestScriptAddAdministrator>(this), mineGroupId] {
        const Ref<MineGroupLogic> group = MineManager::Instance()->GetMineGroup(mineGroupId);
        const Ref<MineLogic> mine = group ? group->ActiveMine() : nullptr;
        // A group that is gone and a group without an active mine both end here, and the throw
        // fails this step.
        if (!mine)
            throw std::runtime_error(Format("No mine is active in group {0}", mineGroupId));
        // Until now Steps holds this action alone, so after a failed lookup there is nothing more
        // to run.
        Append(script->Steps, TestScriptMineFactory::StepsAddAdministrator(*mine));
    }));
}

Ptr<TestScriptAddAdministrator> TestScriptAddAdministrator::ForMineGroupId(std::string_view mineGroupId)
{
    const std::optional<int> id = Text::ParseInt(mineGroupId);
    // Just the group is checked at this point. Whether it has an active mine is decided when the
    // script runs, which is why the id is passed on and looked up again.
    if (!id || !MineManager::Instance()->GetMineGroup(*id))
        throw std::invalid_argument(Format("No mine group of this map has the id {0}", mineGroupId));
    return Make<TestScriptAddAdministrator>(*id);
}

TestScriptMakeScreenshotTask::TestScriptMakeScreenshotTask()
    : TestScript("Make Screenshot", {EntityClick<BottomLeftPanel>(ComponentId::HudSettings), Wait(1),
                                     EntityClick<BottomLeftPanel>(ComponentId::HudSettingsPanelScreenshot), Wait(1),
                                     WindowClick<UIScreenshotWindow>(ComponentId::ButtonSaveToGallery),
                                     EntityClick<BottomLeftPanel>(ComponentId::HudSettings)})
{}

TestScriptPhaseTutorial::TestScriptPhaseTutorial() : TestScript("PhaseTutorial")
{
    // The number of taps is fixed in advance, three steps for each, so a button has to turn up
    // kTaps times. TestScriptPhaseTutorial2 goes by the active tutorial instead.
    for (int tap = 0; tap < kTaps; ++tap)
        Append(Steps, TutorialTap([] { return static_cast<bool>(Scenes::Find<UITutorialButton>()); }));
}

// The pass limit is the largest int, so in practice CycledCondition() decides when the passes end.
TestScriptPhaseTutorial2::TestScriptPhaseTutorial2()
    : TestScriptCycled("Phase Tutorial", std::numeric_limits<int>::max())
{
    CycledSteps = TutorialTap([] {
        // A tutorial that ends during the wait would leave it waiting for a button that may not
        // come, so its absence counts as ready too.
        if (!TutorialManager::Instance()->ActiveTutorial())
            return true;
        const Ref<UITutorialButton> button = Scenes::Find<UITutorialButton>();
        // The button's presence is not enough here: it must also have an object to track before it
        // is clicked.
        return button && button->TrackingObject;
    });
}

bool TestScriptPhaseTutorial2::CycledCondition()
{
    // This is asked between passes, so a tutorial that ends in the middle of a pass does not cut
    // that pass short.
    return static_cast<bool>(TutorialManager::Instance()->ActiveTutorial());
}

TestScriptPrepareRepairCase::TestScriptPrepareRepairCase() : TestScript("Prepare break case")
{
    // What is on sale is looked at when the script gets here, and its purchases run next.
    Steps.push_back(Make<AutoTests::ActionScriptStep>([script = Ref<TestScriptPrepareRepairCase>(this)] {
        // The steps are gathered in a local list and appended together, so an exception on the way
        // leaves the script's own list as it was.
        ScriptSteps steps;
        // The purchases follow this order, trains, then water, then air, with the wagons after
        // them in one list for all types.
        for (const TransportType type : {TransportType::Train, TransportType::Water, TransportType::Air})
            Append(steps, TestScriptShopFactory::StepsBuyItemsInStore(EnginesForSale(type)));
        Append(steps, TestScriptShopFactory::StepsBuyItemsInStore(WagonsForSale()));
        // These four do not go through CanBeBought(): their steps are added whatever is on sale.
        for (const int engine : {TransportIds::kBlackBaron, TransportIds::kEmeraldStar, TransportIds::kCopperQueen,
                                 TransportIds::kGoldenPheasant})
            steps.push_back(Make<AutoTests::CheatGetResourceStep>(engine, 1));
        Append(script->Steps, std::move(steps));
    }));
}

// The script has one step, so its result is that step's result.
TestScriptSkipDialog::TestScriptSkipDialog() : TestScript("Skip dialog", {Make<PassStoryDialogStep>()}) {}
