/*
 * Runs two windows about a city's reputation: one shows the progress, the wanted resource and the
 * exchange rates, the other says how much is lacking. Both take their city from the context on
 * opening and share a base class that draws the buy button and guards the purchase. The main
 * window redraws through Refresh, on opening and whenever the city's reputation or the reputation
 * manager's data changes, while its countdown is polled each frame. The smaller window can buy at
 * once or lead on to the main one. m_CityLogic has to be set and checked before anything calls
 * City().
 */
#include "game/windows/city/hall/ReputationWindows.h"

#include "base/Ranges.h"
#include "engine/Frame.h"
#include "game/city/CityLogic.h"
#include "game/city/CityReputationManager.h"
#include "game/city/CityScreenLogic.h"
#include "game/common/ToolsFormat.h"
#include "game/content/GlobalParameters.h"
#include "game/core/GameManager.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/economy/items/ResourceItem.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/ResourceHolders.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/map/ZoneView.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/quests/guide/Guide.h"
#include "game/world/mines/MineLogic.h"
#include "game/world/zones/GlobalMapZone.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UISlider.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
// One press of a scroll button moves the panel by this much: -1.5 for down, +1.5 for up.
constexpr float kScrollStep = 1.5f;

// Read from the global parameters at each call. It multiplies the rate of the wanted resource
// alone; the other resources are listed without it.
float ReputationCoeff()
{
    return GlobalParameters::Current().GetFloat(GlobalParameters::Type::ReputationCoeff);
}

/// The resources that a city could want: neither money nor glory, and on offer on this map.
bool EarnsReputation(const ResourceItem& resource)
{
    using enum ResourceType;
    // The type tests come first and rule out the currencies; the rest must be both available and
    // unlocked by location. One failed test keeps the resource out of the exchange list.
    return resource.m_ResourceType != Unknown && resource.m_ResourceType != Money && resource.m_ResourceType != Glory &&
           resource.IsAvailable() && resource.CheckUnlockLocation();
}
} // namespace

void ReputationSellingWindow::Describe(Fields<ReputationSellingWindow>& fields)
{
    fields.Required("m_RapidButton", &ReputationSellingWindow::m_RapidButton);
    fields.Required("m_RapidButtonLabel", &ReputationSellingWindow::m_RapidButtonLabel);
    fields.Required("m_RapidButtonSprite", &ReputationSellingWindow::m_RapidButtonSprite);
    fields.Required("m_RapidButtonCostSprite", &ReputationSellingWindow::m_RapidButtonCostSprite);
}
REGISTER_CLASS(ReputationSellingWindow);

// Dereferences the city and its screen logic without a check. Both OnOpened methods therefore
// close the window and return if either is null, before a handler or a refresh can get here.
CityScreenLogic& ReputationSellingWindow::City() const
{
    return *m_CityLogic->GetCityScreenLogic();
}

// Draws the button from the city's current state, so it has to run again after each change of
// reputation. At 80 of 100 the button is gold and can be pressed; at 100 of 100 it is grey and
// locked.
void ReputationSellingWindow::RefreshBuyButton()
{
    const CityScreenLogic& city = City();
    const bool lacking = city.Reputation() < city.MaxReputationForCurrentLevel();
    m_RapidButton->SetLocked(!lacking);
    m_RapidButtonSprite->SetSpriteName(lacking ? "gold_button" : "grey_button");
    // The price is in one of two currencies, and real money wins if it is set. With m_RealMoney 5
    // the gold icon and "5" appear; with m_RealMoney 0 and m_GameMoney 300, the silver icon and
    // "300". The icon and the number must follow the same choice.
    const Pay price = city.ReputationIncreasePrice();
    m_RapidButtonCostSprite->SetSpriteName(
        Format("{0}_64", price.m_RealMoney > 0 ? ImageManager::GOLD_IMAGE : ImageManager::SILVER_IMAGE));
    ShowTextKey(m_RapidButtonLabel, "rep_add_button", price.m_RealMoney >= 1 ? price.m_RealMoney : price.m_GameMoney);
}

bool ReputationSellingWindow::BuyReputation()
{
    // A full city would take the money for nothing, as after a second tap.
    const CityScreenLogic& city = City();
    // The limit is tested before the city is asked, so at 100 of 100 this returns false and no
    // purchase is tried. Otherwise the result is the city's own answer. City() is called again
    // because the local reference is const.
    return city.Reputation() < city.MaxReputationForCurrentLevel() && City().BuyReputation();
}

void UICityReputationWindow::Describe(Fields<UICityReputationWindow>& fields)
{
    fields.Required("m_BackButton", &UICityReputationWindow::m_BackButton);
    fields.Required("m_CloseButton", &UICityReputationWindow::m_CloseButton);
    fields.Required("m_ExtractButton", &UICityReputationWindow::m_ExtractButton);
    fields.Required("m_ScrollUpButton", &UICityReputationWindow::m_ScrollUpButton);
    fields.Required("m_ScrollDownButton", &UICityReputationWindow::m_ScrollDownButton);
    fields.Required("m_ResourceView", &UICityReputationWindow::m_ResourceView);
    fields.Required("m_ReputationView", &UICityReputationWindow::m_ReputationView);
    fields.Required("m_CityNameLabel", &UICityReputationWindow::m_CityNameLabel);
    fields.Required("m_RemainTimeLabel", &UICityReputationWindow::m_RemainTimeLabel);
    // The one optional part here: a layout may do without the block, and the countdown label is
    // still filled.
    fields.Optional("m_RemainTimeBlock", &UICityReputationWindow::m_RemainTimeBlock);
    fields.Required("m_PurposeLabel", &UICityReputationWindow::m_PurposeLabel);
    fields.Required("m_ReputationLabel", &UICityReputationWindow::m_ReputationLabel);
    fields.Required("m_CityExchangeMod", &UICityReputationWindow::m_CityExchangeMod);
    fields.Required("m_CityReputationLevel", &UICityReputationWindow::m_CityReputationLevel);
    fields.Required("m_ReputationSlider", &UICityReputationWindow::m_ReputationSlider);
    fields.Required("m_ScrollGrid", &UICityReputationWindow::m_ScrollGrid);
    fields.Required("m_DraggablePanel", &UICityReputationWindow::m_DraggablePanel);
    fields.Required("m_RowTemplate", &UICityReputationWindow::m_RowTemplate);
}
REGISTER_CLASS(UICityReputationWindow);

void UICityReputationWindow::OnOpened(const Any& context)
{
    m_CityLogic = context.As<CityLogic>();
    // This check has to stay ahead of Refresh and the handlers, since all of them reach the city
    // through City().
    if (!m_CityLogic || !m_CityLogic->GetCityScreenLogic())
        return Close();
    Refresh();
    OnTap(this, m_ScrollDownButton, [this] { m_DraggablePanel->Scroll(-kScrollStep); });
    OnTap(this, m_ScrollUpButton, [this] { m_DraggablePanel->Scroll(kScrollStep); });
    Listen(this, City().OnUpdateCityReputation, [this] { Refresh(); });
    // The manager's update can name another wanted resource. It also fills a window that opened
    // before the resource was known, when the first Refresh returned early.
    Listen(this, CityReputationManager::Instance()->UpdateCompleted, [this] { Refresh(); });
    CloseOnTap(this, {m_BackButton, m_CloseButton});
    // The handler redraws nothing itself and ignores the result; new figures arrive through the
    // OnUpdateCityReputation listener above.
    OnTap(this, m_RapidButton, [this] { BuyReputation(); });
    OnTap(this, m_ExtractButton, &UICityReputationWindow::OnExtractButtonClicked);
}

// Looked up afresh by the city's item id at each call and not stored, so Refresh and the extract
// button both follow a change of the wanted resource.
int UICityReputationWindow::WantedResourceId() const
{
    return CityReputationManager::Instance()->GetCityReputation(m_CityLogic->CityItemId()).m_ResourceId;
}

void UICityReputationWindow::Refresh()
{
    const ResourceItem* wanted = FindItem<ResourceItem>(WantedResourceId());
    // Without a known wanted resource nothing is drawn, not even the city's name or the buy
    // button. The window keeps its earlier content until a later Refresh finds the item.
    if (!wanted)
        return;
    ShowWanted(*wanted);
    ShowText(m_CityNameLabel, m_CityLogic->ItemData()->Name());
    ShowTextKey(m_PurposeLabel, "city_reputation_window_caption_new");
    ShowProgress();
    RefreshBuyButton();
    FillExchangeList(*wanted);
    ShowText(m_CityExchangeMod, "x" + ToText(ReputationCoeff()));
    // At the last level the button goes away altogether, whereas a full lower level merely locks
    // it. This comes after RefreshBuyButton, which sets the look and the lock but not the
    // visibility.
    if (City().IsMaxReputationLevel())
        m_RapidButton->SetActive(false);
}

// Shows the rate for one unit of the wanted resource: its own coefficient times the global one.
// With a global coefficient of 2 and a resource coefficient of 3, one unit is shown as earning 6.
void UICityReputationWindow::ShowWanted(const ResourceItem& wanted)
{
    m_ResourceView->ResourceIcon()->SetTextureId(wanted.m_itemId);
    ShowText(m_ResourceView->ResourceNameLabel(), wanted.Name());
    ShowText(m_ResourceView->ResourceLabel(), "1");
    m_ReputationView->ResourceIcon()->SetTextureId(ImageManager::CITY_REPUTATION);
    ShowTextKey(m_ReputationView->ResourceNameLabel(), "city_reputation");
    ShowText(m_ReputationView->ResourceLabel(), ToText(ReputationCoeff() * wanted.m_ReputationCoeff));
}

// Shows the reputation within the current level as text and as a bar: 150 of 200 gives "150/200"
// and 0.75. The casts matter, as integer division would leave the bar at 0 until the level is
// full.
void UICityReputationWindow::ShowProgress()
{
    const CityScreenLogic& city = City();
    const int reputation = city.Reputation(), most = city.MaxReputationForCurrentLevel();
    ShowText(m_ReputationLabel, Format("{0}/{1}", reputation, most));
    // Past the city's last level there is nothing more to earn: the bar stays full.
    m_ReputationSlider->SetSliderValue(most > 0 ? static_cast<float>(reputation) / static_cast<float>(most) : 1.0f);
    const auto& levels = city.Item()->m_reputationLevels;
    const auto* level = city.GetReputationLevel();
    // A city without a current reputation level is shown with the last level of its list. If the
    // list is empty too, the label is left blank.
    if (!level && !levels.empty())
        level = &levels.back();
    ShowText(m_CityReputationLevel, level ? ToText(level->m_level) : "");
}

void UICityReputationWindow::FillExchangeList(const ResourceItem& wanted)
{
    const auto others = Filtered(ItemManager::Instance()->GetItems<ResourceItem>(), [&](const ResourceItem* resource) {
        // The wanted resource is left out by address, not by id, so the reference passed in must
        // be the item manager's own object and not a copy.
        return resource != &wanted && EarnsReputation(*resource);
    });
    // Each row gives the rate for one unit without the global coefficient: a resource with
    // coefficient 3 shows 3 here, though it would show 6 as the wanted one if the global
    // coefficient were 2.
    RebuildChildren(*m_ScrollGrid, m_RowTemplate, others, [&](UIResourceExchangeItem& row, const ResourceItem* item) {
        row.m_FirstResource->SetEnableLack(false);
        row.m_FirstResource->Init(item->m_itemId, 1, true);
        row.m_SecondResource->Init(LocMan::GetStr("city_reputation"), ImageManager::CITY_REPUTATION,
                                   ToText(item->m_ReputationCoeff));
    });
}

void UICityReputationWindow::EachFrame()
{
    // Until the server has named the wanted goods and their time, there is no change to count down to.
    const float left = CityReputationManager::Instance()->RemainTime();
    // A remaining time of zero or less hides the block. The label is clamped as well, so -3 is
    // formatted as 0 and no negative time is shown.
    ShowPart(m_RemainTimeBlock, left > 0);
    ShowText(m_RemainTimeLabel, Tools::GetHHMMSStime(std::max(left, 0.0f)));
}

// Leads the player to a source of the wanted resource, trying three cases in order: a connected
// mine that is available, a connected mine that is at least not locked, and an industrial quarter
// of the city. The windows close in each case.
void UICityReputationWindow::OnExtractButtonClicked()
{
    const int wanted = WantedResourceId();
    const auto mines = Filtered(m_CityLogic->GetConnectedMines(), [&](const Ref<MineLogic>& mine) {
        return mine->ItemData()->m_resourceItemId == wanted && mine->State() != MineState::Locked;
    });
    const auto windows = WindowsManager::Instance();
    if (const auto open = std::ranges::find_if(mines, &MineLogic::IsAvailable); open != mines.end())
    {
        windows->CloseAllWindows();
        GameManager::Instance()->HideCityScreen();
        // The mine is captured by value because the list it comes from is local and may be gone
        // when the action runs.
        DelayedActionController::Instance()->SetDelayedAction([mine = *open] { Guide::HiglightMines({mine}); });
    }
    else if (!mines.empty())
    {
        windows->CloseAllWindows();
        GameManager::Instance()->HideCityScreen();
        // No mine is available yet, so the first one's zone is shown instead. Either the zone or
        // its view may be missing; without a view the camera still moves to the zone.
        if (const auto zone = mines.front()->MapZone())
        {
            if (const auto view = ZoneView::Of(*zone))
            {
                view->HideGuide();
                view->ShowGuide();
            }
            GameManager::Instance()->m_MapCamera->StartFocusing(Vec2(zone->GetSceneObject().LocalPosition()));
        }
    }
    else
    {
        windows->CloseAllWindows();
        // Without a usable mine the answer lies inside the city, so this branch leaves the city
        // screen up. A quarter already placed is highlighted; failing that, the first unplaced one
        // is offered for building. An empty list gives no guide.
        const auto industry = City().GetQuarters({QuarterType::Industrial, QuarterType::Industrial2});
        if (const auto built = std::ranges::find_if(industry, &BaseQuarterLogic::IsPlaced); built != industry.end())
            DelayedActionController::Instance()->SetDelayedAction(
                [quarter = *built] { Guide::HighlightQuarter(quarter); });
        else if (!industry.empty())
            DelayedActionController::Instance()->SetDelayedAction(
                [quarter = industry.front()] { Guide::BuildQuarter(quarter); });
    }
}

bool UICityReputationWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(
        id, event, {{ComponentId::ButtonClose, m_CloseButton}, {ComponentId::ButtonBuyReputation, m_RapidButton}});
}

void UIReputationInsufficientWindow::Describe(Fields<UIReputationInsufficientWindow>& fields)
{
    fields.Required("m_closeButton", &UIReputationInsufficientWindow::m_closeButton);
    fields.Optional("m_screenPlane", &UIReputationInsufficientWindow::m_screenPlane);
    fields.Required("m_FindButton", &UIReputationInsufficientWindow::m_FindButton);
    fields.Optional("m_amountLabel", &UIReputationInsufficientWindow::m_amountLabel);
}
REGISTER_CLASS(UIReputationInsufficientWindow);

void UIReputationInsufficientWindow::OnOpened(const Any& context)
{
    // The pointer leads into the context, so the handlers below don't capture it; they use
    // m_CityLogic, which the window holds itself.
    const auto* data = context.As<Context>();
    if (!data || !data->m_City || !data->m_City->GetCityScreenLogic())
        return Close();
    m_CityLogic = data->m_City;
    CloseOnTap(this, {m_closeButton, m_screenPlane});
    // Passes the CityLogic itself, not this window's context struct, because that is what
    // UICityReputationWindow expects.
    OnTap(this, m_FindButton, [this] {
        Close();
        if (m_CityLogic)
            WindowsManager::Instance()->OpenWindow("UICityReputationWindow", m_CityLogic, true);
    });
    OnTap(this, m_RapidButton, [this] {
        BuyReputation();
        Close();
    });
    // The tags colour just the current amount red: 40 and 100 give a red 40, then " / 100" in the
    // label's own colour. Both amounts come from the context and stay as they were on opening,
    // while the buy button reads the city.
    ShowText(m_amountLabel, "[ff0000]" + Tools::NumberToShortSymbolString(data->m_currentAmount, 4) + "[-] / " +
                                Tools::NumberToShortSymbolString(data->m_desiredAmount, 4));
    RefreshBuyButton();
}
