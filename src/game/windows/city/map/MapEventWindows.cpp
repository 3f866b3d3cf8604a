/*
 * These windows carry a map event from its request to its outcome. The request window holds the
 * event while it is open; helping goes through PaidAction to StartEvent, which closes the window
 * and accepts, refusing discards the event, and plain closing leaves it unanswered. The result
 * window lists gains or losses from the event's item but changes nothing until it closes, when
 * OnClosed applies the outcome. The info window only closes on a tap.
 */
#include "game/windows/city/map/MapEventWindows.h"

#include "game/core/player/PlayerProfileManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/MapItems.h"
#include "game/gui/controls/UIBaseControl.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/services/RIDuzVideoAdsManager.h"
#include "game/windows/city/map/UIMapEventResultWindowContext.h"
#include "game/world/events/MapEvent.h"
#include "game/world/events/MapEventStart.h"

REGISTER_CLASS(UIMapEventWindow);
REGISTER_CLASS(UIMapEventResultWindow);
REGISTER_CLASS(UIMapEventInfoWindow);

namespace
{
void ShowCharacter(const MapEventItem& item, UIBaseImage& picture, Ref<UILabel> name)
{
    // The picture is set even if the id finds no item; only the name then stays as it was.
    picture.SetTextureId(item.GetCharacterItemId());
    if (const BaseItem* character = FindItem(item.GetCharacterItemId()))
        ShowText(name, character->Name());
}

/// The frame behind the text is as high as its vertical scale. It reaches further down where nothing is listed below.
void ShowFrame(Ref<SceneObject> frame, bool withList)
{
    // Only the height changes, 218 above a list and 310 without one. The other two scales are
    // passed back as they were.
    if (frame)
        frame->SetLocalScale({frame->LocalScale().x, withList ? 218.0f : 310.0f, frame->LocalScale().z});
}
} // namespace

// The request

void UIMapEventWindow::Describe(Fields<UIMapEventWindow>& fields)
{
    fields.Optional("m_ScreenPlane", &UIMapEventWindow::m_ScreenPlane);
    fields.Optional("m_StartButton", &UIMapEventWindow::m_StartButton);
    fields.Optional("m_EndButton", &UIMapEventWindow::m_EndButton);
    fields.Optional("m_CloseButton", &UIMapEventWindow::m_CloseButton);
    fields.Required("m_WindowTitle", &UIMapEventWindow::m_WindowTitle);
    fields.Required("m_TextLabel", &UIMapEventWindow::m_TextLabel);
    fields.Required("m_CharacterNameLabel", &UIMapEventWindow::m_CharacterNameLabel);
    fields.Optional("m_StartButtonLabel", &UIMapEventWindow::m_StartButtonLabel);
    fields.Required("m_CharacterImage", &UIMapEventWindow::m_CharacterImage);
    fields.Required("m_ResourceItem", &UIMapEventWindow::m_ResourceItem);
    fields.Optional("m_DescriptionFrameSprite", &UIMapEventWindow::m_DescriptionFrameSprite);
}

void UIMapEventWindow::OnOpened(const Any& context)
{
    m_MapEvent = context.As<MapEvent>();
    if (!m_MapEvent)
        return Close();
    // Keeps the event from running out while the player decides. OnClosed undoes it, so the pair
    // must stay together. A window without an event has closed above and never sets it.
    m_MapEvent->Hold = true;
    const MapEventItem& item = *m_MapEvent->ItemData();
    ShowCharacter(item, *m_CharacterImage, m_CharacterNameLabel);
    ShowText(m_WindowTitle, item.Name());
    ShowText(m_TextLabel, item.Description());
    ShowPrice();
    // The ad slot is reported as shown only when there is a label to offer it on. Otherwise the
    // ordinary help text is used.
    if (m_StartButtonLabel && item.m_ShowAd)
    {
        ShowTextKey(m_StartButtonLabel, "button_watch_ad");
        RIDuzVideoAdsManager::GetInstance()->VideoAdSlotShown(RIDuzVideoAdsManager::SLOT_NAME_MAP_EVENT_OFFER_ID);
    }
    else
        ShowTextKey(m_StartButtonLabel, "help_button_label");

    // If the event finishes by another way, its request goes with it.
    Listen(this, m_MapEvent->Finished, &UIBaseWindow::Close);
    OnTap(this, m_ScreenPlane, &UIMapEventWindow::OnCloseWindowButtonClicked);
    OnTap(this, m_StartButton, &UIMapEventWindow::OnStartClick);
    OnTap(this, m_EndButton, &UIMapEventWindow::OnEndClick);
    OnTap(this, m_CloseButton, &UIMapEventWindow::OnCloseWindowButtonClicked);
}

void UIMapEventWindow::ShowPrice()
{
    const MapEventItem& item = *m_MapEvent->ItemData();
    m_ResourceItem->SetEnableLack(false);
    bool shown = true;
    // One cell holds one part of the price, gold before silver before the first item: 2 gold with
    // 100 silver shows the 2 gold. PaidAction is still given the full price.
    if (item.m_priceReal >= 1)
        m_ResourceItem->Init(UIResourceItem::GOLD, item.m_priceReal);
    else if (item.m_priceGame >= 1)
        m_ResourceItem->Init(UIResourceItem::SILVER, item.m_priceGame);
    else if (!item.m_priceItems.empty())
        m_ResourceItem->Init(item.m_priceItems.front());
    else
        shown = false;
    // The same flag moves the frame, so an event that costs nothing has no cell and the taller
    // frame.
    ShowPart(m_ResourceItem, shown);
    ShowFrame(m_DescriptionFrameSprite, shown);
}

void UIMapEventWindow::OnStartClick()
{
    const Ref<MapEvent> event = m_MapEvent;
    // Retry goes straight to StartEvent, not back through this method, which is why StartEvent
    // checks again for itself. A refused check is passed over in silence by the empty refuse. The
    // window is kept open because StartEvent closes it, and only once the event can be accepted.
    PaidAction{.price = event->ItemData()->GetPrice(),
               .retry = [this] { StartEvent(); },
               .check = [event](OptionalOut<GameError> error) { return MapEventStart::CheckAccept(*event, error); },
               .refuse = [](const Ptr<GameError>&) {},
               .act = [this] { StartEvent(); },
               .keepOpen = true}
        .Run(*this);
}

void UIMapEventWindow::StartEvent()
{
    // The mini shop may have been open while the event ran out.
    const Ref<MapEvent> event = m_MapEvent;
    // Leaves the window open and accepts nothing.
    if (!event || !MapEventStart::CheckAccept(*event))
        return;
    // The local reference carries the event past Close, so Accept does not depend on the window's
    // own field.
    Close();
    MapEventStart::Accept(*event);
}

void UIMapEventWindow::OnEndClick()
{
    const Ref<MapEvent> event = m_MapEvent;
    Close();
    // Unlike the close button, this answers the request: the event is given up and not merely left
    // for later.
    event->DiscardEvent();
}

void UIMapEventWindow::OnCloseWindowButtonClicked()
{
    // No answer is given here. The event is neither accepted nor discarded, and OnClosed lets it
    // run on.
    Close();
}

void UIMapEventWindow::OnClosed()
{
    // However it closes, the event may run out again, unless it has been answered.
    if (m_MapEvent)
        m_MapEvent->Hold = false;
}

bool UIMapEventWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    // ButtonOk stands for a different button in each of these windows: here the one that starts,
    // in the result window the OK button, in the info window the close button.
    return TestHook::Send(id, event, {{ComponentId::ButtonOk, m_StartButton}});
}

// The outcome

void UIMapEventResultWindow::Describe(Fields<UIMapEventResultWindow>& fields)
{
    fields.Optional("m_ScreenPlane", &UIMapEventResultWindow::m_ScreenPlane);
    fields.Optional("m_OKButton", &UIMapEventResultWindow::m_OKButton);
    fields.Optional("m_CloseButton", &UIMapEventResultWindow::m_CloseButton);
    fields.Required("m_WindowTitle", &UIMapEventResultWindow::m_WindowTitle);
    fields.Required("m_TextLabel", &UIMapEventResultWindow::m_TextLabel);
    fields.Required("m_CharacterNameLabel", &UIMapEventResultWindow::m_CharacterNameLabel);
    fields.Required("m_ResultLabel", &UIMapEventResultWindow::m_ResultLabel);
    fields.Required("m_CharacterImage", &UIMapEventResultWindow::m_CharacterImage);
    fields.Required("m_ResourceGrid", &UIMapEventResultWindow::m_ResourceGrid);
    fields.Required("m_ResourceItemTemplate", &UIMapEventResultWindow::m_ResourceItemTemplate);
    fields.Optional("m_DescriptionFrameSprite", &UIMapEventResultWindow::m_DescriptionFrameSprite);
}

void UIMapEventResultWindow::OnOpened(const Any& context)
{
    CloseOnTap(this, {m_ScreenPlane, m_OKButton, m_CloseButton});
    const auto* data = context.As<UIMapEventResultWindowContext>();
    m_MapEvent = data ? data->m_MapEvent : nullptr;
    // With m_MapEvent null, OnClosed applies nothing, so closing here has no effect on any event.
    if (!m_MapEvent)
        return Close();
    // Kept in a field because OnClosed needs it, long after the context has been read.
    m_IsSuccess = data->m_IsSuccess;
    const MapEventItem& item = *m_MapEvent->ItemData();
    ShowCharacter(item, *m_CharacterImage, m_CharacterNameLabel);
    ShowText(m_WindowTitle, item.Name());

    // Clears what the layout placed in the grid, so that only the rows added below remain.
    m_ResourceGrid->GetSceneObject().DestroyChildren();
    if (m_IsSuccess)
    {
        if (item.m_SuccessMoenyReal >= 1)
            AddResourceItem(UIResourceItem::GOLD, item.m_SuccessMoenyReal);
        if (item.m_SuccessMoenyGame >= 1)
            AddResourceItem(UIResourceItem::SILVER, item.m_SuccessMoenyGame);
        if (item.m_SuccessExpereince > 0)
            AddResourceItem(UIResourceItem::EXPERIENCE, item.m_SuccessExpereince);
        for (const ItemPrice& entry : item.m_SuccessItems)
            AddResourceItem(entry.m_ItemId, entry.m_Amount);
    }
    else
    {
        // A failure has no experience to list, and its items are filtered by amount, so an entry
        // of 0 makes no row. The items of a success are listed without that test.
        if (item.m_FailureMoneyReal >= 1)
            AddResourceItem(UIResourceItem::GOLD, item.m_FailureMoneyReal);
        if (item.m_FailureMoneyGame >= 1)
            AddResourceItem(UIResourceItem::SILVER, item.m_FailureMoneyGame);
        for (const ItemPrice& entry : item.m_FailureItems)
            if (entry.m_Amount > 0)
                AddResourceItem(entry.m_ItemId, entry.m_Amount);
    }
    // Has to follow the last row, since AddResourceItem puts each one at the origin.
    m_ResourceGrid->Reposition();
    // The count doubles as the sign that something is listed. At 0 the caption is emptied and the
    // frame below grows to 310.
    if (m_RowCount > 0)
        ShowTextKey(m_ResultLabel, m_IsSuccess ? "reward_label" : "loss_label");
    else
        ShowText(m_ResultLabel, "");
    ShowTextKey(m_TextLabel, m_IsSuccess ? item.m_SuccessMessageKey : item.m_FailureMessageKey);
    ShowFrame(m_DescriptionFrameSprite, m_RowCount > 0);
}

void UIMapEventResultWindow::AddResourceItem(int id, int amount)
{
    const Ref<UIResourceItem> row = Instantiate(m_ResourceItemTemplate, m_ResourceGrid->GetSceneObject());
    SceneObject& object = row->GetSceneObject();
    // Padded with zeros so that sorting by name keeps the order of adding: 002 comes before 010,
    // where 2 would come after 10.
    object.SetName(Format("{0:D3}", m_RowCount++));
    object.SetLayerRecursively(m_ResourceGrid->GetSceneObject().Layer());
    object.SetLocalPosition({});
    // The template may be inactive in the layout, and its copy would then stay hidden.
    object.SetActive(true);
    row->SetEnableLack(false);
    row->Init(id, amount, true);
}

// The exchange empties the field before the outcome is applied, so a second call, even one from
// within ApplyResult, finds null and does nothing.
void UIMapEventResultWindow::OnClosed()
{
    // Also after the back key: a reward is not lost, nor a loss dodged, and the event ends.
    if (const Ref<MapEvent> event = std::exchange(m_MapEvent, nullptr))
        event->ApplyResult(m_IsSuccess);
}

bool UIMapEventResultWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonOk, m_OKButton}});
}

// What they are

void UIMapEventInfoWindow::Describe(Fields<UIMapEventInfoWindow>& fields)
{
    fields.Required("m_closeButton", &UIMapEventInfoWindow::m_closeButton);
    fields.Optional("m_screenPlane", &UIMapEventInfoWindow::m_screenPlane);
}

void UIMapEventInfoWindow::OnOpened(const Any&)
{
    // The context is ignored, so the window can be opened with none.
    CloseOnTap(this, {m_closeButton, m_screenPlane});
}

bool UIMapEventInfoWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonOk, m_closeButton}});
}
