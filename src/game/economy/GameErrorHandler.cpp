/*
 * Turns a failed check into a window, chosen by the class of the error. Handle tries missing funds
 * first, then the requirements a guide can lead to, then missing research, and falls back to the
 * plain message. Buttons and callbacks run long after the function that made them has returned, so
 * their lambdas hold copies of what they use. The callback gets Recovered only by way of the offer
 * to supply missing items.
 */
#include "game/economy/GameErrorHandler.h"

#include "game/city/CityScreenLogic.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/common/GameError.h"
#include "game/content/LocMan.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/GameFeatureUtility.h"
#include "game/economy/ItemHelper.h"
#include "game/economy/Shortage.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/quests/guide/Guide.h"
#include "game/windows/fleet/UIResearchWindowContext.h"

using enum GameErrorHandleResult;

namespace
{
void Tell(std::string message)
{
    WindowsManager::Instance()->OpenWindow("UIInfoWindow", UIInfoWindowContext{.m_Message = std::move(message)});
}

/// The window closes all windows on a click; the guide starts once they have gone.
UIInfoWindowExButtonData GuideButton(std::string_view textKey, Action guide)
{
    // The click only hands the guide over as a delayed action; run directly, the guide could have
    // its own windows closed along with this one.
    return {.m_ButtonText = LocMan::GetStr(textKey),
            .m_ButtonAction = [guide] { DelayedActionController::Instance()->SetDelayedAction(guide); }};
}

void ShowWithButtons(std::string message, std::vector<UIInfoWindowExButtonData> buttons)
{
    WindowsManager::Instance()->OpenWindow(
        "UIInfoWindowEx", UIInfoWindowExContext{.m_Message = std::move(message), .m_Buttons = std::move(buttons)});
}

/// Answers a requirement that the guide can lead to. False for any other error.
bool OfferGuide(const Ptr<GameError>& error)
{
    if (const auto level = error.As<RequireCityLevelError>())
    {
        // The city may not be found; the guide is then offered with a null quarter.
        const auto city = CityScreenManager::Instance()->GetCity(level->m_CityItemId);
        GameErrorHandler::ShowUpgradeGuide(error->GetMessage(), "find_reputation",
                                           city ? city->AdministartionQuarter() : nullptr);
    }
    else if (const auto items = error.As<RequireItemsError>())
        ShowWithButtons(
            error->GetMessage(),
            {GuideButton("find_reputation", [items] { Guide::FindResource(items->m_ResourceItemId, false); }),
             GuideButton("buy_button", [] { Guide::OpenShop(ShopSection::Resources); })});
    else if (const auto engines = error.As<RequireEnginesError>())
    {
        // Only Train, Water and Air have a section of their own, so an error about any other
        // engine type opens the Train section.
        const auto section = ItemHelper::GetCraftSection(engines->m_EngineType).value_or(CraftWindowSection::Train);
        ShowWithButtons(error->GetMessage(), {GuideButton("show_btn", [section] { Guide::OpenCraft(section); })});
    }
    else if (const auto quarter = error.As<RequireBuidQuarterInCityError>())
    {
        // City id 7 gives the list {7}, while 0 or less gives an empty list, which names no city.
        // The braces matter: with parentheses, 7 would make a list of seven zeros.
        const auto cities = quarter->m_CityId > 0 ? std::vector{quarter->m_CityId} : std::vector<int>();
        ShowWithButtons(error->GetMessage(), {GuideButton("show_btn", [quarter, cities] {
                            Guide::BuildQuarter(quarter->m_QuarterId, cities);
                        })});
    }
    else
        return false;
    return true;
}

void AnswerLack(const InsufficientFundsError& error, const GameErrorHandler::Callback& callback)
{
    // The outer lambda is used only during this call and may refer to the locals; the action it
    // returns copies the callback and the result, because it can run after AnswerLack has ended.
    const auto report = [&](GameErrorHandleResult result) { return [callback, result] { Invoke(callback, result); }; };
    if (!Shortage::ShowMissingMoney(error.m_LackPay))
    {
        // A successful offer takes over the reply through one of the two actions, so the callback
        // must not be invoked here as well.
        if (Shortage::OfferMissingItems(error.m_RequiredPay, error.m_LackPay, report(Recovered), report(NotRecovered)))
            return;
        Shortage::ListMissingItems(error.m_LackPay);
    }
    // Reached after the money window or the plain list of missing items; neither of them reports
    // back, so the refusal is final.
    Invoke(callback, NotRecovered);
}

void AnswerMissingResearch(int researchItemId)
{
    // A failed check has to leave its error in here, as the message is read from it at once.
    Ptr<GameError> locked;
    if (!GameFeatureUtility::CheckRequirements(GameFeature::Research, &locked))
        return Tell(locked->GetMessage());

    // Closing comes first, otherwise the research window would be closed together with the old
    // ones.
    const auto showResearch = [researchItemId] {
        WindowsManager::Instance()->CloseAllWindows();
        WindowsManager::Instance()->OpenWindow("UIResearchWindow",
                                               UIResearchWindowContext{.m_FocusResearchItemId = researchItemId}, true);
    };
    WindowsManager::Instance()->OpenWindow(
        "UIInfoWindow", UIInfoWindowContext{.m_Message = LocMan::GetStr("craft_error_research_not_opened_text"),
                                            .m_Header = LocMan::GetStr("craft_error_research_not_opened_header"),
                                            .m_ButtonAction = showResearch,
                                            .m_ButtonText = LocMan::GetStr("craft_error_research_not_opened_btn")});
}
} // namespace

void GameErrorHandler::Handle(const Ptr<GameError>& error, Callback callback)
{
    // Funds are answered before everything else, and AnswerLack deals with the callback itself.
    if (const auto funds = error.As<InsufficientFundsError>())
        return AnswerLack(*funds, callback);
    if (OfferGuide(error))
        return;
    if (const auto research = error.As<RequireResearchError>())
        AnswerMissingResearch(research->m_ResearchItemId);
    else
        Tell(error ? error->GetMessage() : LocMan::GetStr("default_error_message"));
    // Both plain answers end here: the window is only opened, not waited for, and the caller
    // learns at once that nothing was recovered.
    Invoke(callback, NotRecovered);
}

void GameErrorHandler::ShowUpgradeGuide(std::string message, std::string_view buttonKey, Ref<BaseQuarterLogic> quarter)
{
    // The lambda holds its own Ref to the quarter until the button is pressed.
    ShowWithButtons(std::move(message), {GuideButton(buttonKey, [quarter] { Guide::UpgradeQuarter(quarter); })});
}
