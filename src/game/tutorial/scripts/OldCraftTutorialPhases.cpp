/*
 * Leads the player through two windows and one town by yielding phases in order, each made when
 * the sequence reaches it. The first half opens the workshop at its recipes and has the player
 * switch to the trains; the second clears the screen, goes to the parts works on the map and ends
 * in the shop. The two HUD clicks are each followed by a phase that opens the window from the
 * script, since the window needs a context that says what to show.
 */
#include "game/tutorial/scripts/OldCraftTutorialPhases.h"

#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/shop/UIShopWindow.h"
#include "game/shop/UIShopWindowContext.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/HudClickPhases.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/phases/MessagePhases.h"
#include "game/tutorial/phases/PhaseClick.h"
#include "game/tutorial/phases/WaitPhases.h"
#include "game/tutorial/phases/WindowPhases.h"
#include "game/windows/fleet/UICraftWindowContext.h"
#include "game/windows/fleet/craft/UICraftWindow.h"

namespace
{
// Tarnwick, as the map object, its parts works and the free parts box of the shop.
constexpr int kCityObject = 37;
constexpr int kWorksItem = 3643;
constexpr int kPartsBox = 3640;
/// The shop stays until the player taps, or this long.
constexpr float kShopLook = 30;
} // namespace

PhaseSource OldCraftTutorialPhases()
{
    using enum TutorialArrowStyle;
    using Button = PhaseClickHudButton::ButtonType;
    // The text is looked up when the step is reached, not when the lesson starts.
    const auto say = [](std::string_view key) {
        return Make<PhaseShowMessage>(CharacterIds::kProfessor, LocMan::GetStr(key),
                                      TutorialMessageAnchor::BottomRight);
    };
    const auto tap = [](float seconds = PhaseWaitForClick::DEFAULT_AUTOSKIP_DELAY) {
        return Make<PhaseWaitForClick>(seconds);
    };
    // One size serves as both button and focus size in the clicks on the train section and the
    // parts works.
    constexpr float whole = PhaseClick::LARGE_BUTTON_SIZE;

    // Names both windows that the script opens further down; a window added to the lesson has to
    // be added here too.
    co_yield Make<PhaseEnableWindowFilter>(std::vector<std::string>{"UICraftWindow", "UIShopWindow"});
    co_yield Make<PhaseWaitForSeconds>(1);

    // The workshop's recipes, then its trains.
    co_yield say("old_craft_tutor_1");
    co_yield Make<PhaseClickHudButton>(Button::Craft, 0.05f, 0.05f, true);
    // The context puts the window on the recipes, which is why the trains need a click of their
    // own below.
    co_yield Make<PhaseOpenWindow>("UICraftWindow",
                                   Any(UICraftWindowContext{.m_FocusWindowSection = CraftWindowSection::Recipe}));
    co_yield say("old_craft_tutor_2");
    co_yield Make<PhaseWaitForWindow<UICraftWindow>>();
    co_yield Make<PhaseWaitForSeconds>(0.1f);
    co_yield tap();
    co_yield say("old_craft_tutor_3");
    co_yield Make<PhaseClickWindowWidget>("TRAIN_SECTION", whole, whole, Left);
    co_yield tap();

    // Where parts come from: the parts works, and the shop's free box.
    co_yield Make<PhaseCloseAllWindows>();
    // Windows and the city screen go first, because the next click is on a town on the map.
    co_yield Make<PhaseCloseCityScreen>();
    co_yield say("dismantle_tutor_6");
    co_yield Make<PhaseWaitForSeconds>(0.1f);
    co_yield Make<PhaseClickMapCity>(kCityObject, false);
    co_yield Make<PhaseClickCityQuarter>(kWorksItem, QuarterState::Working, true, Down, true, whole, whole);
    co_yield say("dismantle_tutor_7");
    co_yield Make<PhaseClickHudButton>(Button::Shop, 0.05f, 0.05f, true);
    // Designated initializers must keep the order in which the context declares its members.
    co_yield Make<PhaseOpenWindow>("UIShopWindow", Any(UIShopWindowContext{.m_HighlightedItemId = kPartsBox,
                                                                           .m_FocusOnHighlightedItem = true,
                                                                           .m_ShowFocusPointer = true}));
    co_yield Make<PhaseWaitForWindow<UIShopWindow>>();
    co_yield Make<PhaseWaitForSeconds>(0.1f);
    // Replaces the default delay, so this last wait lasts up to 30 seconds.
    co_yield tap(kShopLook);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::OLD_CRAFT_TUTORIAL_ID, [](int) { return OldCraftTutorialPhases(); });
