/*
 * Leads the player to a town and then to one of its industrial quarters, one co_yield per step.
 * FindQuarter makes the choice before the first step and CompareQuarters ranks the candidates; the
 * town is derived from the chosen quarter, so the two belong together. The quarter's contract is
 * looked at twice, once for the choice and again just before the last tap.
 */
#include "game/tutorial/scripts/Update22ChestTutorialPhases.h"

#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/CharacterIds.h"
#include "game/economy/items/CityItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/tutorial/engine/TutorialBuilder.h"
#include "game/tutorial/phases/MapClickPhases.h"
#include "game/tutorial/scripts/LessonSteps.h"

namespace
{
constexpr float kQuarterMarkSize = 0.08f;
} // namespace

// A quarter with a contract ranks below one without. With x busy and y free the result is -1, the
// other way round it is 1, and two of a kind tie at 0.
int ChestLesson::CompareQuarters(const BaseQuarterLogic& x, const BaseQuarterLogic& y)
{
    const bool busy = x.ActiveContract() != nullptr;
    if (busy == (y.ActiveContract() != nullptr))
        return 0;
    return busy ? -1 : 1;
}

Ref<BaseQuarterLogic> ChestLesson::FindQuarter()
{
    Ref<BaseQuarterLogic> choice;
    // A later quarter replaces the choice only on a result below zero, that is when the choice is
    // busy and the newcomer is free. For busy, free, free in list order the second is returned: it
    // beats the first, and the third merely ties with it.
    for (const Ptr<CityScreenLogic>& city : CityScreenManager::Instance()->Cities())
        if (city->IsAvailable())
            for (const Ptr<BaseQuarterLogic>& quarter : city->Quarters())
                if (quarter->State() == QuarterState::Working && quarter->Item()->m_type == QuarterType::Industrial2 &&
                    (!choice || CompareQuarters(*choice, *quarter) < 0))
                    choice = quarter;
    return choice;
}

PhaseSource Update22ChestTutorialPhases()
{
    using namespace LessonSteps;
    const Ref<BaseQuarterLogic> quarter = ChestLesson::FindQuarter();
    const Ref<CityLogic> city = quarter ? quarter->GetCityScreenLogic()->GetCityLogic() : nullptr;
    if (!city)
        co_return;
    const int cityId = city->Id();
    const auto say = [](std::string_view key) {
        return Say(CharacterIds::kAdviser, key, TutorialMessageAnchor::BottomRight);
    };

    co_yield AllowWindows({"UIContractQuarterWindow"});
    co_yield Wait(1);
    co_yield say("update_tutorial_2_2_4095_1");
    co_yield Make<PhaseClickMapCity>(cityId, false);
    co_yield Wait(0.5f);
    co_yield say("update_tutorial_2_2_4095_2");
    // The tap reaches the quarter only when it has no contract under way.
    const bool busy = quarter && quarter->ActiveContract();
    // The contract state is read here and not at the start, because it may have changed during the
    // steps before.
    co_yield Make<PhaseClickCityQuarter>(quarter, true, TutorialArrowStyle::Down, busy, kQuarterMarkSize,
                                         kQuarterMarkSize);
}

REGISTER_TUTORIAL_SCRIPT(TutorialBuilder::UPDATE_22_CHEST_TUTORIAL_ID,
                         [](int) { return Update22ChestTutorialPhases(); });
