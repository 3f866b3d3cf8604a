/*
 * Leads the player through three parts: an order at the works, a box in the shop, and an assembly
 * in the workshop. Each part first puts right what its tap depends on, a price or a purchase
 * cooldown, then points at the button, and waits for the window that follows before it touches a
 * widget inside. Both boxes go through the same sequence of OPEN, a pause and COLLECT. Keep that
 * order when adding steps, since a tap that comes before its preparation or its window has nothing
 * to rely on.
 */
#include "game/tutorial/scripts/CraftTutorialPhases.h"

#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/shop/UICrateOpenWindow.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/UIShopWindowContext.h"
#include "game/shop/rewards/EngineRewardWindows.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/EnsurePricePhases.h"
#include "game/tutorial/phases/EnsureStatePhases.h"
#include "game/tutorial/phases/FinishWorkPhases.h"
#include "game/tutorial/phases/HudClickPhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WidgetClickPhases.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/windows/contracts/quarters/UIContractQuarterWindow.h"
#include "game/windows/fleet/craft/UICraftWindow.h"

namespace
{
// Tarnwick, as the map object and as the city item, its parts works and the works' first order.
constexpr int kCityObject = 37;
// The same city under a second number: the map tap takes the object, while the price and order
// steps take the item. The two cannot be exchanged.
constexpr int kCityItem = 31;
constexpr int kWorksItem = 3643;
// Differs from the works' own number only by its last two digits being swapped, 3643 against 3634,
// so check which one a step takes.
constexpr int kWorksOrder = 3634;
// Passed for both sizes of the works' mark, which makes it larger than the 0.05 used for the
// widgets in windows.
constexpr float kWorksMarkSize = 0.08f;
// The free parts box of the shop, and the engine that the parts make.
constexpr int kPartsBox = 3640;
constexpr int kEngineItem = 14;
/// How long a box takes to show what it held.
constexpr float kBoxOpening = 3;
} // namespace

PhaseSource CraftTutorialPhases(int statisticsTutorialId)
{
    using enum TutorialArrowStyle;
    using Button = PhaseClickHudButton::ButtonType;
    const auto stat = [=](int step) { return Make<PhaseSendTutorialStatistic>(statisticsTutorialId, step); };
    const auto say = [](std::string_view key) {
        return Make<PhaseShowMessage>(CharacterIds::kAdviser, LocMan::GetStr(key), TutorialMessageAnchor::BottomRight);
    };
    const auto wait = [](float seconds) { return Make<PhaseWaitForSeconds>(seconds); };
    // A window's close button lies at its top, the rest below the arrow.
    const auto widget = [](std::string tag, float focus = 0.05f) {
        // Compared before the tag is moved into the phase below, as its content cannot be relied
        // on afterwards. "CLOSE" gets Up; "OPEN", "COLLECT" and "ACTION" get Down.
        const TutorialArrowStyle arrow = tag == "CLOSE" ? Up : Down;
        return Make<PhaseClickWindowWidget>(std::move(tag), 0.05f, focus, arrow);
    };
    // Serves two taps, the one that leads to the order's window and the one after the order is
    // finished.
    const auto works = [] {
        return Make<PhaseClickCityQuarter>(kWorksItem, QuarterState::Working, true, Down, false, kWorksMarkSize,
                                           kWorksMarkSize);
    };

    co_yield stat(100);
    // The filter lasts until the lesson ends and lets no other window open. Every window that a
    // later step waits for must be listed, or that wait runs out and the lesson ends there.
    co_yield Make<PhaseEnableWindowFilter>(
        std::vector<std::string>{"UIContractQuarterWindow", "UIShopWindow", "UICraftWindow", "UICrateOpenWindow",
                                 "UIDelayWindow", "UINewTransportWindow", "UIRapidContractWindow"});
    co_yield wait(1);
    co_yield say("craft_tutor_1");
    co_yield Make<PhaseClickMapCity>(kCityObject, false);
    co_yield stat(200);

    // The parts works' first order, finished at once, and the box that it brings.
    co_yield say("craft_tutor_2-1");
    // Settled before the works are pointed at, so that the order can be paid for by the time its
    // button is shown.
    co_yield Make<PhaseEnsureQuarterContractStartPrice>(kCityItem, kWorksItem, 1);
    co_yield works();
    co_yield stat(300);
    co_yield say("craft_tutor_2-2");
    co_yield Make<PhaseWaitForWindow<UIContractQuarterWindow>>();
    co_yield wait(0.1f);
    co_yield Make<PhaseClickContractQuarterWindowContractButton>(kWorksOrder);
    co_yield stat(400);
    co_yield Make<PhaseEnsureQuarterContractAcceleratePrice>(kCityItem, kWorksItem);
    // The order is finished by the lesson and not by a tap, so no rapid window is waited for here;
    // the works are tapped again right after.
    co_yield Make<PhaseCompleteQuarterContractsExecution>(kCityItem, kWorksItem);
    co_yield wait(0.1f);
    co_yield works();
    co_yield stat(500);
    co_yield wait(0.1f);
    co_yield Make<PhaseCollectMapDrop>();
    co_yield stat(600);
    co_yield Make<PhaseWaitForWindow<UICrateOpenWindow>>();
    co_yield wait(0.1f);
    co_yield widget("OPEN");
    co_yield stat(700);
    // COLLECT is pointed at only after the box has had its three seconds to show what it held.
    co_yield wait(kBoxOpening);
    co_yield widget("COLLECT");
    co_yield stat(800);

    // The free box of the shop, opened as well.
    co_yield Make<PhaseCloseAllWindows>();
    co_yield say("craft_tutor_3-1");
    co_yield Make<PhaseClickHudButton>(Button::Shop, 0.05f, 0.05f, true);
    co_yield stat(900);
    // The box may have been taken shortly before the lesson. Its cooldown is cleared before the
    // shop opens, so that the buy button can be used.
    co_yield Make<PhaseResetItemPurchaseCooldown>(kPartsBox);
    // The lesson opens the shop itself, moved to the box, whereas the workshop later comes from
    // the tap on its HUD button; the last argument of the two HUD steps differs accordingly. The
    // window's own pointer stays off, as the buy step marks the button.
    co_yield Make<PhaseOpenWindow>("UIShopWindow", Any(UIShopWindowContext{.m_HighlightedItemId = kPartsBox,
                                                                           .m_FocusOnHighlightedItem = true,
                                                                           .m_ShowFocusPointer = false}));
    co_yield say("craft_tutor_3-2");
    co_yield Make<PhaseWaitForWindow<UIShopWindow>>();
    co_yield wait(0.1f);
    co_yield Make<PhaseClickShopWindowBuyButton>(kPartsBox, 0.05f, 0.05f);
    co_yield stat(1000);
    co_yield Make<PhaseWaitForWindow<UICrateOpenWindow>>();
    co_yield wait(0.1f);
    co_yield widget("OPEN");
    co_yield stat(1100);
    co_yield wait(kBoxOpening);
    co_yield widget("COLLECT");
    co_yield stat(1200);

    // A Puffin from the parts.
    co_yield Make<PhaseCloseAllWindows>();
    co_yield say("craft_tutor_4-1");
    // Comes before the workshop is opened, so that the window already finds the engine affordable.
    co_yield Make<PhaseEnsureCraftPrice>(kEngineItem);
    co_yield Make<PhaseClickHudButton>(Button::Craft, 0.05f, 0.05f, false);
    co_yield stat(1300);
    co_yield say("craft_tutor_4-2");
    co_yield Make<PhaseWaitForWindow<UICraftWindow>>();
    co_yield wait(0.1f);
    co_yield Make<PhaseClickCraftWindowCraftButton>(kEngineItem);
    co_yield stat(1400);
    co_yield say("craft_tutor_6");
    co_yield Make<PhaseWaitForWindow<UINewTransportWindow>>();
    co_yield wait(1);
    // The big button that reads Close, or Share for a player who shares: the one a player reaches for.
    co_yield widget("ACTION", PhaseClick::LARGE_FOCUS_SIZE);
    co_yield stat(1500);
    // The workshop has to be on top again before its CLOSE is looked for, or the step could meet
    // the transport window that is just going.
    co_yield Make<PhaseWaitForWindow<UICraftWindow>>();
    co_yield wait(0.1f);
    co_yield widget("CLOSE");
    co_yield stat(100000);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::CRAFT_TUTORIAL_ID, CraftTutorialPhases);
