/*
 * Ties each HUD card to the game object it stands for. UIHUDShieldPanel adds a controller to a new
 * view and at once calls its Init, which draws the first state, hooks the taps and sets
 * m_ShieldType, by which the panel then sorts the cards. After that the location and offer timers
 * are polled, while the quest and social cards follow events of their subject. The tap handlers
 * look at the state at the moment of the tap, since it may have changed after the card was built.
 */
#include "game/hud/shields/ShieldControllers.h"

#include "engine/Frame.h"
#include "game/common/ToolsFormat.h"
#include "game/core/rewards/ServerPendingReward.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/LocationItem.h"
#include "game/gui/GUIManager.h"
#include "game/gui/dialogs/UIInfoWindowContext.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/shields/ShieldViews.h"
#include "game/locations/LocationManager.h"
#include "game/locations/ReputationEventManager.h"
#include "game/locations/UIReputationRewardWindowContext.h"
#include "game/quests/Quest.h"
#include "game/shop/offers/NewOffer.h"
#include "game/shop/offers/NewOfferManager.h"
#include "game/social/ConnectToSocialManager.h"

namespace
{
using Kind = UIHUDShieldView::MyShieldType;

// An offer with this item among its rewards gets a background of its own.
constexpr int kHurricaneTrainId = 3095;
} // namespace

// The counter starts at 0, so the first frame already draws the timer. It is then set back to the
// full delay and the overshoot is dropped: at 0.01 left, a frame of 0.03 gives -0.02, and the next
// wait is 1 second, not 0.98.
void TimedShieldController::EachFrame()
{
    m_UpdateCounter -= Time::DeltaTime();
    if (m_UpdateCounter > 0)
        return;
    m_UpdateCounter = UPDATE_DELAY;
    RefreshTimer();
}

void UIHUDShieldControllerOffer::Init(UIHUDShieldViewOffer& view, NewOffer& offer)
{
    m_View = view;
    m_Offer = offer;
    view.m_ShieldType = Kind::offer;
    view.OnShieldClicked.Add(this, [this] { NewOfferManager::Instance()->OpenOfferWindow(m_Offer, false); });

    // With reward items the tag text goes to the bottom label and a picture is shown; without them
    // the text takes the big middle label and the picture is off.
    const bool hasItems = !offer.RewardItems().empty();
    UIHUDShieldViewOffer::Labels labels{.topSmall = LocMan::GetStr("bank_manager_action")};
    (hasItems ? labels.bottomMedium : labels.middleBig) = offer.TagText();
    view.FillLabels(labels);
    view.SetSprite("");
    view.SetImage(hasItems ? offer.ShieldIconItemId() : 0);
    // The projection compares only the item ids, so the amount of the reward plays no part.
    const bool hasHurricane = std::ranges::count(offer.RewardItems(), kHurricaneTrainId, &ItemPrice::m_ItemId) > 0;
    view.SetBackground(hasHurricane ? "Textures/Dynamic/action_uragan" : "Textures/Dynamic/action_blue1");
}

// The time left wins over the amount left, so an offer limited in both ways shows the amount only
// once its time is no longer positive. With 3 of 10 left, the card then reads 3/10.
void UIHUDShieldControllerOffer::RefreshTimer()
{
    if (!m_Offer)
        return;
    if (m_Offer->RemainTime() > 0)
        m_View->SetTimer(Tools::GetTimeFormat2(m_Offer->RemainTime()));
    else if (m_Offer->OriginalAmount() > 0)
        m_View->SetTimer(Format("{0}/{1}", m_Offer->RemainingAmount(), m_Offer->OriginalAmount()));
    else
        m_View->SetTimer("");
}

// Nothing on this card changes after Init, so neither the view nor a timer is kept.
void UIHudShieldControllerLaboratoryPromo::Init(UIHUDShieldView& view)
{
    view.m_ShieldType = Kind::info;
    view.OnShieldClicked.Add(this, [] { WindowsManager::Instance()->EnqueueAskedWindow("UILabInfoWindow"); });
}

// The view and the location are stored first, because the handlers and the timer read them later.
// The alert is decided here, from whether an expired contract's id is set; 0 means there is none.
void UIHUDShieldControllerLocation::Init(UIHUDShieldViewLocation& view, Location& location)
{
    m_View = view;
    m_Location = location;
    view.m_ShieldType = Kind::location;
    view.SetBackground(UIHUDShieldViewLocation::ShielLocationBackgroundType::Classic);
    view.SetCharacter(location.Item()->m_CharacterItemId);
    view.SetTimer(Tools::GetTimeFormat2(0));
    view.SetAlert(location.m_ExpiredContractId != 0);
    view.OnAlertButtonClicked.Add(this, &UIHUDShieldControllerLocation::WarnOfExpiredContract);
    view.OnShieldClicked.Add(this, [this] {
        // In any other state a tap on the card does nothing.
        if (m_Location->State() == LocationState::Idle || m_Location->State() == LocationState::Working)
            LocationManager::Instance()->DisplayStartWindow(m_Location);
    });
}

// An idle location counts down to a fixed moment on the Unix clock, a working one by its own
// elapsed time, rounded to whole seconds: 60.4 seconds left become 60. In other states the last
// text stays.
void UIHUDShieldControllerLocation::RefreshTimer()
{
    if (m_Location && m_Location->State() == LocationState::Idle)
        UpdateTimer(static_cast<double>(m_Location->FinishTimestamp() - Tools::GetUnixTimeInSeconds()));
    else if (m_Location && m_Location->State() == LocationState::Working)
        UpdateTimer(std::nearbyint(static_cast<double>(m_Location->LifeTime() - m_Location->ElapsedTime())));
}

// A finish time that has passed gives a negative number here, and it is kept from the formatter.
void UIHUDShieldControllerLocation::UpdateTimer(double seconds)
{
    m_View->SetTimer(seconds > 0 ? Tools::GetTimeFormat2(seconds) : "");
}

// The contract is looked up at the tap. If its item is not found, no window opens.
void UIHUDShieldControllerLocation::WarnOfExpiredContract()
{
    if (const auto contract = FindItem<ContractItem>(m_Location->m_ExpiredContractId))
        WindowsManager::Instance()->OpenWindow(
            "UIInfoWindowEx",
            UIInfoWindowExContext{
                .m_Message = LocMan::GetStrFormat("event_warning", "", m_Location->Item()->Name(), contract->Name())});
}

// This card is built from the same template as an offer's, so the labels, timer and picture are
// all set here, and the background gets its own scale and place.
void UIHUDShieldControllerReward::Init(UIHUDShieldViewOffer& view)
{
    view.m_ShieldType = Kind::reward;
    view.OnShieldClicked.Add(this, &UIHUDShieldControllerReward::OpenRewardWindows);
    view.SetSprite("gifts");
    view.FillLabels({});
    view.SetTimer("");
    view.SetImage(0);
    view.SetBackground("Textures/Dynamic/action_blue", {162, 152}, {-12, 8});
}

// Queues one window per pending reward and leaves the list as it is. The card goes when the
// manager reports that the list has become empty, which the panel listens for.
void UIHUDShieldControllerReward::OpenRewardWindows()
{
    for (const auto& reward : ReputationEventManager::Instance()->PendingServerRewards())
        WindowsManager::Instance()->EnqueueAskedWindow("UIReputationRewardWindow",
                                                       Make<UIReputationRewardWindowContext>(reward));
}

void UIHUDShieldControllerQuest::Init(UIHUDShieldViewSocial& view, Quest& quest)
{
    // Must come first, since GetSpriteName below reads it.
    m_Quest = quest;
    view.m_ShieldType = Kind::unknown;
    view.SetTimer("");
    view.SetSprite(GetSpriteName());
    // The quest may have been completed before the card was made, and then its Completed event is
    // not what turns the mark on.
    view.SetAnimation(quest.State() == QuestState::Completed);
    view.OnShieldClicked.Add(this, &UIHUDShieldControllerQuest::OnShieldClicked);
    // Only raises the flag, because a window may be open at this moment; EachFrame shows the
    // pointer when it can.
    quest.TaskCompleted.Add(this, [this] { m_ShowPointerFlag = true; });
    quest.Completed.Add(this, [card = Ref<UIHUDShieldViewSocial>(view)] { card->SetAnimation(true); });
}

// The card still exists while it slides out, so the quest's events are dropped now and not left
// until the object is destroyed. Otherwise a task finished meanwhile would set off the pointer on
// a leaving card.
void UIHUDShieldControllerQuest::Remove()
{
    UIHUDShieldController::Remove();
    m_Quest->TaskCompleted.RemoveAll(this);
    m_Quest->Completed.RemoveAll(this);
}

// Every quest but the two named ones gets the last sprite.
std::string_view UIHUDShieldControllerQuest::GetSpriteName() const
{
    switch (m_Quest->ItemId())
    {
    case UPDATE_20_TUTORIAL_QUEST: return "action_update_20";
    case UPDATE_21_TUTORIAL_QUEST: return "action_update_21";
    default: return "action_update_22";
    }
}

// The flag starts out true, so a new card points at itself before any task is done. Queued windows
// hold the pointer back as well as open ones.
void UIHUDShieldControllerQuest::EachFrame()
{
    if (m_ShowPointerFlag && !WindowsManager::Instance()->IsAnyWindowExistsOrEqueued())
    {
        m_ShowPointerFlag = false;
        ShowPointer();
    }
}

// The controller passes itself as the owner, and HidePointer must pass the same one. The offset
// puts the pointer 70 units to the left of the card.
void UIHUDShieldControllerQuest::ShowPointer()
{
    const GUIManager& gui = *GUIManager::Instance();
    gui.m_Pointer->ShowPointer(GetSceneObject(), {-70, 0, 0}, gui.m_InterfaceCamera, this)
        ->m_PointerTransform->SetLocalRotation(90);
}

void UIHUDShieldControllerQuest::HidePointer()
{
    GUIManager::Instance()->m_Pointer->HidePointer(this);
}

// The pointer goes at any tap, whatever the state. An active quest then opens its window, a
// completed one hands out its reward from the card's button, and other states do nothing more.
void UIHUDShieldControllerQuest::OnShieldClicked()
{
    HidePointer();
    if (m_Quest->State() == QuestState::Active)
        WindowsManager::Instance()->OpenWindow("UIQuestWindow", m_Quest, true);
    else if (m_Quest->State() == QuestState::Completed)
        CollectQuestReward(*m_Quest, View()->m_button->GetSceneObject());
}

// The view is stored first because the last lines already draw through it. The events tell only of
// later changes, so the present state has to be drawn once by hand.
void UIHUDShieldControllerSocial::Init(UIHUDShieldViewSocial& view, ConnectToSocialManager& offer)
{
    m_View = view;
    view.m_ShieldType = Kind::social;
    view.SetSprite("icon_people");
    view.OnShieldClicked.Add(this, [offer = Ref(offer)] { offer->OnFacebookButtonClicked(); });
    offer.OnRemainTimeChange.Add(this, &UIHUDShieldControllerSocial::ShowTimeLeft);
    offer.OnConnect.Add(this, &UIHUDShieldControllerSocial::ShowConnected);
    if (offer.Connected())
        ShowConnected();
    else
        ShowTimeLeft(offer.RemainingTime());
}

// The counterpart of ShowConnected: the timer and the pulsing mark are switched in opposite ways,
// so one of them shows at a time.
void UIHUDShieldControllerSocial::ShowTimeLeft(float seconds)
{
    m_View->ShowTimer(true);
    m_View->SetTimer(Tools::GetTimeFormat2(seconds));
    m_View->SetAnimation(false);
}

// Once joined, the offer no longer runs out.
void UIHUDShieldControllerSocial::ShowConnected()
{
    m_View->ShowTimer(false);
    m_View->SetAnimation(true);
}
