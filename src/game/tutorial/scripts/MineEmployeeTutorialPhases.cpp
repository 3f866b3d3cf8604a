#include "game/tutorial/scripts/MineEmployeeTutorialPhases.h"

#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/inventory/InventorySlot.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/engine/TutorialUtility.h"
#include "game/tutorial/phases/EnsurePricePhases.h"
#include "game/tutorial/phases/EnsureStatePhases.h"
#include "game/tutorial/phases/FinishWorkPhases.h"
#include "game/tutorial/phases/FocusPhases.h"
#include "game/tutorial/phases/GuardPhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/windows/contracts/mine/UIMineAdminWindow.h"
#include "game/windows/contracts/mine/UIMineWindow.h"
#include "game/windows/contracts/rapid/UIRapidContractWindow.h"
#include "game/world/mines/MineLogic.h"

namespace
{
// The mine that waits for its administrator, and the working one whose contract brings him.
constexpr int kWaitingMineGroup = PhaseCheckStartMineEmployeeTutorial::ADMINISTRATOR_MINE_GROUP_ID;
constexpr int kContractMineGroup = PhaseCheckStartMineEmployeeTutorial::CONTRACT_MINE_GROUP_ID;

/// Whether the player holds the foremen that the waiting mine asks for, as the quest before the lesson gives one: then
/// there is nobody to search for, and the lesson has him appointed at once.
bool ForemenAtHand()
{
    const Ref<MineLogic> mine = TutorialUtility::GetMine(kWaitingMineGroup);
    if (!mine)
        return false;
    const Ref<InventorySlot> stock = InventoryManager::Instance()->GetSlot(mine->GetAcceptableAdministratorItemId());
    return stock && stock->Amount() >= mine->GetRequiredAdministratorsCount();
}
} // namespace

PhaseSource MineEmployeeTutorialPhases(int statisticsTutorialId)
{
    const auto stat = [=](int step) { return Make<PhaseSendTutorialStatistic>(statisticsTutorialId, step); };
    const auto say = [](std::string_view key) {
        return Make<PhaseShowMessage>(CharacterIds::kAdviser, LocMan::GetStr(key), TutorialMessageAnchor::BottomLeft);
    };
    const auto tap = [] { return Make<PhaseWaitForClick>(PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY); };
    const auto mine = [](int mineGroupId) { return Make<PhaseClickMapMine>(mineGroupId, false); };

    co_yield stat(100);
    co_yield Make<PhaseEnableWindowFilter>(
        std::vector<std::string>{"UIMineAdminWindow", "UIMineWindow", "UIRapidContractWindow"});
    co_yield Make<PhaseCheckStartMineEmployeeTutorial>();
    co_yield Make<PhaseWaitForSeconds>(1);
    co_yield Make<PhaseFocusMapMine>(kWaitingMineGroup);
    co_yield say("upr_tutor1");
    co_yield tap();
    co_yield stat(200);
    co_yield say("upr_tutor2");
    co_yield tap();
    co_yield stat(300);

    // The empty seat, and the search for someone to fill it.
    co_yield say("upr_tutor3");
    co_yield mine(kWaitingMineGroup);
    co_yield stat(400);
    co_yield Make<PhaseWaitForWindow<UIMineAdminWindow>>();
    // Asked as the window has come, when the lesson reaches this step.
    if (ForemenAtHand())
    {
        co_yield say("upr_tutor_ready");
        co_yield Make<PhaseClickWindowDefaultButton>();
        co_yield stat(1300);
        co_yield say("upr_tutor8");
        co_yield tap();
        co_yield stat(100000);
        co_return;
    }
    co_yield say("upr_tutor4");
    co_yield Make<PhaseClickMineAdminWindowFindButton>();
    co_yield stat(500);
    co_yield Make<PhaseCloseWindow<UIMineAdminWindow>>();

    // Group 1 is cleared of what it runs, so that its first contract can start with a train of its own.
    co_yield Make<PhaseCompleteMineContractsExecution>(kContractMineGroup);
    co_yield Make<PhaseWaitForMineContractsCompletition>(kContractMineGroup);
    co_yield Make<PhaseCloseMineContracts>(kContractMineGroup);
    co_yield Make<PhaseEnsureFreeTransportForMineContract>(kContractMineGroup);
    co_yield Make<PhaseWaitForTransportContractsCompletition>();
    co_yield say("upr_tutor5");
    co_yield Make<PhaseEnsureMineContractStartPrice>(kContractMineGroup);
    co_yield mine(kContractMineGroup);
    co_yield stat(600);
    co_yield Make<PhaseHideMessage>();
    co_yield Make<PhaseWaitForWindow<UIMineWindow>>();
    co_yield Make<PhaseClickMineWindowContractButton>(0);
    co_yield stat(700);

    // The contract finished early, and its drop that brings the administrator.
    co_yield say("upr_tutor6");
    co_yield Make<PhaseEnsureMineContractAcceleratePrice>(kContractMineGroup);
    co_yield Make<PhaseWaitForSeconds>(0.1f);
    co_yield Make<PhaseClickMapTransport>(kContractMineGroup);
    co_yield stat(800);
    co_yield Make<PhaseWaitForWindow<UIRapidContractWindow>>();
    co_yield Make<PhaseHideMessage>();
    co_yield Make<PhaseClickWindowDefaultButton>();
    co_yield stat(900);
    co_yield Make<PhaseWaitForMineContractsCompletition>(kContractMineGroup);
    co_yield mine(kContractMineGroup);
    co_yield stat(1000);
    co_yield Make<PhaseWaitForSeconds>(0.1f);
    co_yield Make<PhaseCollectMapDrop>();
    co_yield stat(1100);

    // The appointment.
    co_yield say("upr_tutor7");
    co_yield mine(kWaitingMineGroup);
    co_yield stat(1200);
    co_yield Make<PhaseWaitForWindow<UIMineAdminWindow>>();
    co_yield Make<PhaseHideMessage>();
    co_yield Make<PhaseClickWindowDefaultButton>();
    co_yield stat(1300);
    co_yield say("upr_tutor8");
    co_yield tap();
    co_yield stat(100000);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::MINE_EMPLOYE_TUTORIAL_ID, MineEmployeeTutorialPhases);
