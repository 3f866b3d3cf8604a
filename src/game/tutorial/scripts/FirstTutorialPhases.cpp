/*
 * Walks a new player through the main map as one long coroutine, which yields a phase and resumes
 * when the next is wanted. Nearly every stretch has the same shape: a message, a tap on the map or
 * HUD, a statistic step, a wait for the window that the tap brings, and a press inside it. Later
 * stretches build on what earlier ones left behind, such as the new mine, its route and its train,
 * so they cannot be reordered freely. No state is kept here between steps; the game itself holds
 * it.
 */
#include "game/tutorial/scripts/FirstTutorialPhases.h"

#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/gui/rewards/UILevelUpWindow.h"
#include "game/quests/windows/UIQuestWindow.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/EnsurePricePhases.h"
#include "game/tutorial/phases/FinishWorkPhases.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/HudClickPhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/windows/city/map/UIMineUpgradeWindow.h"
#include "game/windows/city/map/UIRouteBuildWindow.h"
#include "game/windows/contracts/mine/UIMineBuildWindow.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/windows/contracts/rapid/UIRapidContractWindow.h"
#include "game/windows/contracts/rapid/UIRapidWindow.h"
#include "game/windows/fleet/transport/UITransportWindow.h"

namespace
{
// The mine groups and the train of the main map that the lesson walks through.
constexpr int kFirstMineGroup = 5;
// The names follow the order of the lesson and not the numbers: the first mine is group 5, the
// second group 1, the new one group 3.
constexpr int kSecondMineGroup = 1;
constexpr int kNewMineGroup = 3;
constexpr int kEngineItem = 14;
constexpr int kWagonItem = 703;
} // namespace

PhaseSource FirstTutorialPhases(int statisticsTutorialId)
{
    using enum TutorialMessageAnchor;
    const auto stat = [=](int step) { return Make<PhaseSendTutorialStatistic>(statisticsTutorialId, step); };
    // Looked up only when the step comes, as every text of a lesson.
    const auto say = [](std::string_view key, TutorialMessageAnchor anchor = BottomLeft) {
        return Make<PhaseShowMessage>(CharacterIds::kAdviser, LocMan::GetStr(key), anchor);
    };
    const auto hide = [] { return Make<PhaseHideMessage>(); };
    const auto wait = [](float seconds) { return Make<PhaseWaitForSeconds>(seconds); };
    const auto tap = [] { return Make<PhaseWaitForClick>(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY); };
    // One step for a mine in any state; what the tap brings depends on the state. The new mine
    // answers with the build window, then with the rapid window while it is being built, and later
    // with the mine window. The wait after each tap names the one expected.
    const auto mine = [](int mineGroupId) { return Make<PhaseClickMapMine>(mineGroupId, false); };
    // Names no window, so it relies on the step before it having brought the right one to the top.
    const auto pressDefault = [] { return Make<PhaseClickWindowDefaultButton>(); };
    const auto closeCompletedQuests = [] { return Make<PhaseCloseCompletedQuests>(); };

    co_yield stat(100);
    // Holds every window that a later wait names. One left out could not open, its wait would run
    // out, and the lesson would end at that step.
    co_yield Make<PhaseEnableWindowFilter>(std::vector<std::string>{
        "UIMineWindow", "UIShopWindow", "UIMineBuildWindow", "UIRapidWindow", "UIRouteBuildWindow", "UITransportWindow",
        "UIRapidContractWindow", "UILevelUpWindow", "UIQuestWindow", "UIMineUpgradeWindow", "UIDebugWindow"});
    co_yield wait(1);
    // Both panels are hidden for the first part. The quest panel returns after the level-up, just
    // before its button is needed; the social one stays hidden.
    co_yield Make<PhaseSetQuestAndSocialPanelsVisibility>(false, false);

    // The first contract, at a mine that works already.
    co_yield say("tutor1-1");
    co_yield tap();
    co_yield say("tutor1-2");
    co_yield mine(kFirstMineGroup);
    co_yield stat(200);
    co_yield Make<PhaseWaitForWindow<UIMineWindow>>();
    co_yield say("tutor1-3", Right);
    // Contracts are counted from 0, so this is the mine's first.
    co_yield Make<PhaseClickMineWindowContractButton>(0);
    co_yield stat(300);
    co_yield hide();
    co_yield wait(1);
    co_yield say("tutor1-4", BottomRight);
    co_yield closeCompletedQuests();
    co_yield tap();

    // The same at the second mine.
    co_yield say("tutor3-1", Right);
    co_yield mine(kSecondMineGroup);
    // The numbers jump from 300 to 700 here; the gap in the statistics is no lost step.
    co_yield stat(700);
    co_yield Make<PhaseWaitForWindow<UIMineWindow>>();
    co_yield Make<PhaseClickMineWindowContractButton>(0);
    co_yield stat(800);
    co_yield hide();
    co_yield wait(1);
    co_yield closeCompletedQuests();

    // A new mine, built and finished at once.
    co_yield say("tutor4-1");
    co_yield mine(kNewMineGroup);
    co_yield stat(900);
    co_yield Make<PhaseWaitForWindow<UIMineBuildWindow>>();
    co_yield say("tutor4-2");
    co_yield pressDefault();
    co_yield stat(1000);
    co_yield say("tutor5-1");
    // The same mine again, now under construction, so this tap leads to the offer to finish at
    // once.
    co_yield mine(kNewMineGroup);
    co_yield stat(1100);
    co_yield Make<PhaseWaitForWindow<UIRapidWindow>>();
    co_yield pressDefault();
    co_yield stat(1200);

    // Its rail route, laid by the tie layer.
    co_yield say("tutor6-1", BottomLeft);
    co_yield wait(0.5f);
    co_yield Make<PhaseClickHudRoute>();
    co_yield stat(1300);
    co_yield wait(0.5f);
    // The route goes by the group of the mine it serves, as do the tie layer and the train further
    // on; one number runs through the whole stretch.
    co_yield Make<PhaseClickMapRouteSelect>(kNewMineGroup);
    co_yield stat(1400);
    co_yield Make<PhaseWaitForWindow<UIRouteBuildWindow>>();
    co_yield hide();
    co_yield pressDefault();
    co_yield stat(1500);
    co_yield say("tutor6-2");
    co_yield wait(0.5f);
    co_yield Make<PhaseClickMapTielayer>(kNewMineGroup);
    co_yield stat(1600);
    co_yield Make<PhaseWaitForWindow<UIRapidWindow>>();
    co_yield say("tutor6-3");
    co_yield pressDefault();
    co_yield stat(1700);
    co_yield hide();
    co_yield wait(1);
    co_yield closeCompletedQuests();

    // The first trains arrive, and the first mine's drops are collected.
    co_yield Make<PhaseCompleteTransportContractsExecution>();
    // The message and the focus are shown while the trains come in. The mine is tapped only after
    // the wait below, when its goods have arrived.
    co_yield say("tutor7-1");
    co_yield Make<PhaseFocusMapMine>(kFirstMineGroup);
    co_yield Make<PhaseWaitForTransportContractsCompletition>();
    co_yield mine(kFirstMineGroup);
    co_yield stat(1800);
    co_yield say("tutor7-2");
    co_yield wait(0.1f);
    // The mine's tap only puts its drops on the map; after a moment for them to appear, this step
    // gathers them.
    co_yield Make<PhaseCollectMapDrop>();
    co_yield stat(1900);

    // A train of the player's own choosing for the new mine.
    co_yield say("tutor8-1", Right);
    co_yield mine(kNewMineGroup);
    co_yield stat(2000);
    co_yield Make<PhaseWaitForWindow<UIMineWindow>>();
    co_yield wait(1);
    co_yield Make<PhaseClickMineWindowTransportButton>();
    co_yield stat(2100);
    co_yield Make<PhaseWaitForWindow<UITransportWindow>>();
    co_yield say("tutor8-2", BottomRight);
    co_yield wait(0.1f);
    // Engine and wagon are picked one after the other in the same window, and the default button
    // then confirms the pair. No new wait is needed, as the window stays up.
    co_yield Make<PhaseClickTransportWindowUseButton>(kEngineItem);
    co_yield stat(2200);
    co_yield say("tutor8-3", BottomRight);
    co_yield Make<PhaseClickTransportWindowUseButton>(kWagonItem);
    co_yield stat(2300);
    co_yield say("tutor9-1", BottomRight);
    co_yield pressDefault();
    co_yield stat(2400);
    co_yield wait(1);
    co_yield closeCompletedQuests();

    // Its contract finished early, and the drops of both mines.
    co_yield say("tutor10-1");
    co_yield wait(0.1f);
    co_yield Make<PhaseClickMapTransport>(kNewMineGroup);
    co_yield stat(2500);
    co_yield Make<PhaseWaitForWindow<UIRapidContractWindow>>();
    co_yield say("tutor10-2");
    co_yield pressDefault();
    co_yield stat(2600);
    co_yield Make<PhaseWaitForTransportContractsCompletition>();
    co_yield say("tutor11-1");
    // One step covers both mines, so they share a single statistic number, 2700.
    co_yield Make<PhaseClickMapMines>(std::vector<int>{kSecondMineGroup, kNewMineGroup});
    co_yield stat(2700);
    co_yield wait(0.1f);
    co_yield Make<PhaseCollectMapDrop>();
    co_yield stat(2800);
    co_yield hide();

    // The next level.
    co_yield Make<PhaseWaitForWindow<UILevelUpWindow>>();
    co_yield Make<PhaseClickWindowDefaultButton>(0.05f, 2.0f);
    co_yield stat(2900);

    // The plot quest leads to an upgrade of the second mine.
    co_yield Make<PhaseSetQuestAndSocialPanelsVisibility>(true, false);
    co_yield say("tutor12-1", BottomRight);
    co_yield tap();
    co_yield say("tutor12-2", BottomRight);
    co_yield Make<PhaseClickHudPlotQuestInfoButton>(0.1f, 0.1f);
    co_yield stat(3000);
    co_yield Make<PhaseWaitForWindow<UIQuestWindow>>();
    co_yield say("tutor13-1", BottomRight);
    co_yield Make<PhaseClickQuestWindowTaskButton>();
    co_yield stat(3100);
    co_yield mine(kSecondMineGroup);
    co_yield stat(3200);
    co_yield Make<PhaseWaitForWindow<UIMineWindow>>();
    co_yield say("tutor13-3", BottomRight);
    // Two default buttons in a row, each in its own window: this one leads from the mine to its
    // upgrade, the next confirms the upgrade. The wait between them keeps the second press off the
    // mine window.
    co_yield pressDefault();
    co_yield stat(3300);
    co_yield hide();
    co_yield Make<PhaseWaitForWindow<UIMineUpgradeWindow>>();
    co_yield pressDefault();
    co_yield stat(3400);
    co_yield say("tutor13-4", BottomLeft);
    co_yield mine(kSecondMineGroup);
    co_yield stat(3500);
    co_yield Make<PhaseWaitForWindow<UIRapidWindow>>();
    co_yield pressDefault();
    co_yield stat(3600);
    co_yield hide();
    co_yield Make<PhaseClickHudPlotQuestMainButton>(false);
    co_yield stat(3700);
    co_yield wait(0.1f);
    // The quest's reward is gathered from the map like a mine's drops, after the same short pause.
    co_yield Make<PhaseCollectMapDrop>();
    co_yield stat(3800);

    // The upgraded mine's second contract, finished early for free.
    co_yield say("tutor14-1", BottomLeft);
    co_yield mine(kSecondMineGroup);
    co_yield stat(3900);
    co_yield Make<PhaseWaitForWindow<UIMineWindow>>();
    co_yield say("tutor14-2", Left);
    co_yield Make<PhaseClickMineWindowNextButton>();
    // Gives the window a second to turn to the next contract before its button, number 1 counted
    // from 0, is pointed at.
    co_yield wait(1);
    co_yield stat(4000);
    co_yield Make<PhaseClickMineWindowContractButton>(1);
    co_yield stat(4100);
    co_yield say("tutor14-3", BottomLeft);
    co_yield mine(kSecondMineGroup);
    co_yield stat(4200);
    // Has to come before the default button, which accepts the price shown for finishing early.
    co_yield Make<PhaseEnsureMineContractAcceleratePrice>(kSecondMineGroup);
    co_yield Make<PhaseWaitForWindow<UIRapidContractWindow>>();
    co_yield pressDefault();
    co_yield stat(4300);
    co_yield say("tutor15-1", BottomLeft);
    co_yield tap();
    co_yield stat(100000);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::FIRST_TUTORIAL_ID, FirstTutorialPhases);
