/*
 * Shows the workshop's items as a scrolling column of cards and carries out what their buttons ask
 * for. DisplayItems hands the items to cards, reusing those at hand; a card draws itself from its
 * item, and a tap on its button runs an operation that ends in an animation or in an error with a
 * way to try again. Cards in use are in m_Widgets and idle ones in m_Spare; at closing they move
 * to a shelf in the scene, where the next list finds them. A card can change its item at any time,
 * so work that finishes later first compares the card's item with the one it began with.
 */
#include "game/windows/fleet/craft/UICraftWindowItemSelector.h"

#include "base/Format.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "game/common/GameError.h"
#include "game/common/IWidgetLocator.h"
#include "game/content/LocMan.h"
#include "game/core/GameManager.h"
#include "game/economy/GameErrorHandler.h"
#include "game/economy/ItemManager.h"
#include "game/economy/Tools.h"
#include "game/economy/inventory/LimitedPurchasesManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/RecipeItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/workshop/CraftController.h"
#include "game/fleet/workshop/TransportCraftController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/buttons/UIStyleButton.h"
#include "game/gui/controls/display/UIObjectsCountWidget.h"
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"
#include "game/gui/items/ResourceLists.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/windows/fleet/engine/UIEngineWindowInstallAnimation.h"
#include "toolkit/tweens/UITweener.h"
#include "toolkit/widgets/UILabel.h"

#include <algorithm>
#include <functional>
#include <iterator>

namespace
{
using Error = OptionalOut<GameError>;

std::string_view AssembleSound(const TransportItem& engine)
{
    switch (engine.m_transportType)
    {
    case TransportType::Air: return "sfx_015";
    case TransportType::Water: return "sfx_007";
    default: return "sfx_006";
    }
}

bool IsCoolingDown(const BaseItem& item)
{
    // The manager is asked for the remaining time only when the item has a limit at all.
    return LimitedPurchasesManager::IsPurchasingLimited(item) &&
           LimitedPurchasesManager::Instance()->GetCurrentPurchasingCooldownInSeconds(item) > 0;
}

/// Where the cards wait, switched off, between two openings of the workshop. It goes with the scene, and the cards with
/// it.
struct CardShelf
{
    Ref<SceneObject> object;
};

SceneObject& Shelf()
{
    // The shelf is made when it is first needed, and again if the former one has gone with its
    // scene.
    Ref<SceneObject>& shelf = Static<CardShelf>().object;
    if (!shelf)
    {
        shelf = SceneObject::Create("Workshop cards");
        // With an inactive parent the cards under it are inactive in the hierarchy too, whatever
        // their own switch says.
        shelf->SetActive(false);
    }
    return *shelf;
}
} // namespace

void UICraftWindowItemSelectorItem::Describe(Fields<UICraftWindowItemSelectorItem>& fields)
{
    fields.Required("m_MainImage", &UICraftWindowItemSelectorItem::m_MainImage);
    fields.Required("m_NameLabel", &UICraftWindowItemSelectorItem::m_NameLabel);
    fields.Required("m_MessageLabel", &UICraftWindowItemSelectorItem::m_MessageLabel);
    fields.Required("m_LockLabel", &UICraftWindowItemSelectorItem::m_LockLabel);
    fields.Required("m_ActionButton", &UICraftWindowItemSelectorItem::m_ActionButton);
    fields.Required("m_InfoButton", &UICraftWindowItemSelectorItem::m_InfoButton);
    fields.Required("m_LockButton", &UICraftWindowItemSelectorItem::m_LockButton);
    fields.Required("m_Resources", &UICraftWindowItemSelectorItem::m_Resources);
    fields.Required("m_LockObject", &UICraftWindowItemSelectorItem::m_LockObject);
    fields.Required("m_CraftAnimation", &UICraftWindowItemSelectorItem::m_CraftAnimation);
    // A template may do without these; the loops over them then do nothing.
    fields.Optional("m_CraftAnimationTweens", &UICraftWindowItemSelectorItem::m_CraftAnimationTweens);
    fields.Required("m_ObjectsCount", &UICraftWindowItemSelectorItem::m_ObjectsCount);
}
REGISTER_CLASS(UICraftWindowItemSelectorItem);

void UICraftWindowItemSelectorItem::OnInitialize()
{
    // One subscription lasts for the card's life, as the handlers ask for the item at the moment
    // of the tap and not here.
    m_ActionButton->OnButtonClick.Add(this, &UICraftWindowItemSelectorItem::RunAction);
    m_InfoButton->OnButtonClick.Add(this, &UICraftWindowItemSelectorItem::ShowInfo);
    m_LockButton->OnButtonClick.Add(this, &UICraftWindowItemSelectorItem::ExplainLock);
}

void UICraftWindowItemSelectorItem::OnDataChanged()
{
    const BaseItem* item = Data();
    const auto* recipe = dynamic_cast<const RecipeItem*>(item);
    const auto* device = dynamic_cast<const DeviceItem*>(item);
    // This splits the cards into two modes, buying and making. It decides the price shown, the
    // button's colour and what a tap does, so it must be set before ShowLock below. An empty card
    // gives false.
    m_Purchasable = device && !device->IsAssemblable();
    if (item)
        m_InfoButton->SetActive(!recipe);
    // A recipe counts what it makes, when it makes an item.
    const BaseItem* counted = recipe ? FindItem(recipe->GetFirstRewardItemId()) : item;
    // A recipe whose reward is not a known item has nothing to count, nor has an empty card; the
    // counter is then hidden.
    m_ObjectsCount->SetData(counted);
    m_ObjectsCount->SetActive(counted != nullptr);
    m_MainImage->SetTextureId(item ? item->m_itemId : 0);
    ShowText(m_NameLabel, item ? item->Name() : "");

    // The last case covers both a device to assemble and an empty card, which shows an empty
    // price.
    if (recipe)
        ShowPrice("craft_window_price", "craft_btn", recipe->GetStartCraftPay());
    else if (m_Purchasable)
        ShowPrice("price_caption_label", "buy_button", device->GetPrice());
    else
        ShowPrice("craft_window_price", "craft_btn", device ? device->GetAssemblePay() : Pay());
    ShowLock();
}

void UICraftWindowItemSelectorItem::Show(const BaseItem* item)
{
    // A card that shows this item already keeps its name, picture and price. Its lock is checked
    // anew all the same, since the player may have met the condition since it was last drawn.
    if (Data() == item)
        ShowLock();
    else
        SetData(item);
}

void UICraftWindowItemSelectorItem::Settle()
{
    // Ends a running craft animation at once, before the card is put away. Without this the card
    // could come back with stray icons or with a tween stopped halfway. Inactive children are
    // included, as part of the animation may be switched off.
    for (const auto& icon :
         m_CraftAnimation->GetComponentsInChildren<UIEngineWindowInstallAnimationResource>(Inactive::Include))
        icon->GetSceneObject().Destroy();
    // Only tweens that are enabled are brought to their end; the others are left as they are.
    for (const Ref<SceneObject>& object : m_CraftAnimationTweens)
        if (object)
            for (const Ref<UITweener>& tween : object->GetComponentsInChildren<UITweener>(Inactive::Include))
                if (tween->IsEnabled())
                    tween->Finish();
}

void UICraftWindowItemSelectorItem::ShowPrice(std::string_view captionKey, std::string_view buttonKey, const Pay& price)
{
    ShowTextKey(m_MessageLabel, captionKey);
    m_ActionButton->SetCaption(LocMan::GetStr(buttonKey));
    m_Resources->Init(price);
}

void UICraftWindowItemSelectorItem::ShowLock()
{
    const BaseItem* item = Data();
    Ptr<GameError> locked;
    // An empty card counts as unlocked, so no lock covers it. A check that fails without naming an
    // error still shows the lock, with an empty text.
    const bool unlocked = !item || item->CheckUnlock(&locked);
    m_LockObject->SetActive(!unlocked);
    ShowText(m_LockLabel, !unlocked && locked ? locked->GetMessage() : "");
    if (!item)
        return m_ActionButton->ApplyStyle(UIStyleButton::GREEN_STYLE);
    if (!unlocked)
        // The button stays: its action meets the same check, and the player is told why.
        return m_ActionButton->ApplyStyle(UIStyleButton::GRAY_STYLE);
    if (!m_Purchasable)
        return m_ActionButton->ApplyStyle(UIStyleButton::GREEN_STYLE);
    // Reached only by an unlocked item that is for sale: the lock's grey goes before the colours
    // of the price. A m_priceReal of 1 or more gives yellow, 0 gives blue.
    m_ActionButton->ApplyStyle(item->m_priceReal >= 1 ? UIStyleButton::YELLOW_STYLE : UIStyleButton::BLUE_STYLE);
}

void UICraftWindowItemSelectorItem::RunAction()
{
    const BaseItem* item = Data();
    if (!item)
        return;
    // This has to come before the casts below. An engine that can only be bought is a
    // TransportItem as well and would otherwise be sent to assembly.
    if (m_Purchasable)
        return Purchase();
    // Each of these operations makes one piece. The controllers answer with an optional, and
    // whether it holds a value is what Run takes as success.
    if (const auto* recipe = dynamic_cast<const RecipeItem*>(item))
        Run(
            [recipe](Error error) {
                return GameManager::Instance()->GetCraftController()->CraftRecipe(recipe, 1, error).has_value();
            },
            "sfx_010");
    else if (const auto* engine = dynamic_cast<const TransportItem*>(item))
        Run(
            [engine](Error error) {
                return TransportManager::Instance()->CraftController().AssembleEngine(engine, 1, error).has_value();
            },
            AssembleSound(*engine));
    else if (const auto* wagon = dynamic_cast<const WagonItem*>(item))
        Run(
            [wagon](Error error) {
                return TransportManager::Instance()->CraftController().AssembleWagon(wagon, 1, error).has_value();
            },
            "sfx_010");
}

void UICraftWindowItemSelectorItem::Purchase()
{
    const BaseItem* item = Data();
    // The cooldown's own tooltip tells the player; a tap meanwhile is ignored.
    if (IsCoolingDown(*item))
        return;
    // The confirmation is tied to the window around the card, so without one no purchase begins.
    const Ref<UIBaseWindow> window = GetComponentInParents<UIBaseWindow>();
    if (!window)
        return;
    // The player's answer comes later, when the card may be gone or show another item; in both
    // cases nothing is bought. That is why a Ref to the card and the item are captured and not a
    // bare pointer to the card.
    UiUtility::ConfirmPurchase(item->GetPrice(), WhileOpen(window.Get(), [card = Ref(this), item] {
                                   if (card && card->Data() == item)
                                       card->Run(
                                           [item](Error error) {
                                               return Tools::PurchaseItem(item, GameTransactionContextType::shop,
                                                                          "shop", error);
                                           },
                                           "sfx_010");
                               }));
}

template <class Operation>
void UICraftWindowItemSelectorItem::Run(Operation operation, std::string_view sound)
{
    // The common end of crafting, assembling and buying. The operation is called right here and
    // gets the address of the error, to be filled in when it refuses. Success brings the sound and
    // the animation, and a refusal goes to HandleRefusal together with a way to repeat the tap.
    Ptr<GameError> error;
    if (operation(&error))
    {
        SoundManager::Instance()->PlaySound(sound);
        return PlayCraftAnimation();
    }
    const Ref<UIBaseWindow> window = GetComponentInParents<UIBaseWindow>();
    if (!window)
        return;
    // The card may show another item by the time that the player has put things right.
    HandleRefusal(*window, error, [card = Ref(this), item = Data()] {
        // The repeat starts from RunAction and not from the operation, so the item's case is
        // chosen afresh and a purchase asks for confirmation once more.
        if (card && card->Data() == item)
            card->RunAction();
    });
}

void UICraftWindowItemSelectorItem::PlayCraftAnimation()
{
    m_CraftAnimation->CacheAnimationInfo();
    m_CraftAnimation->PlayAnimation();
    // Tweens are started from the beginning, so a second craft during the animation of the first
    // begins it anew.
    for (const Ref<SceneObject>& object : m_CraftAnimationTweens)
        if (object)
            for (const Ref<UITweener>& tween : object->GetComponentsInChildren<UITweener>())
                tween->Restart();
}

void UICraftWindowItemSelectorItem::ShowInfo()
{
    if (Data())
        UiUtility::ShowObjectInformationWindow(Data());
}

void UICraftWindowItemSelectorItem::ExplainLock()
{
    // The lock is checked again at the tap. If it has opened since the card was drawn, there is
    // nothing to explain and the tap does nothing.
    Ptr<GameError> locked;
    if (Data() && !Data()->CheckUnlock(&locked))
        GameErrorHandler::Handle(locked, {});
}

void UICraftWindowItemSelector::Describe(Fields<UICraftWindowItemSelector>& fields)
{
    fields.Required("m_Container", &UICraftWindowItemSelector::m_Container);
    fields.Required("m_DraggablePanel", &UICraftWindowItemSelector::m_DraggablePanel);
    fields.Required("m_CardTemplate", &UICraftWindowItemSelector::m_CardTemplate);
}
REGISTER_CLASS(UICraftWindowItemSelector);

void UICraftWindowItemSelector::WhenCreated()
{
    // This makes new cards, and is used only when TakeCard finds no spare one.
    m_CardMaker = SceneObjectPool(m_CardTemplate, m_Container, false);
    // The shelf is read directly and not through Shelf(), which would create one just to find it
    // empty.
    if (const Ref<SceneObject> shelf = Static<CardShelf>().object)
        for (const Ref<SceneObject>& object : shelf->Children())
            if (const auto card = object->IsDying() ? nullptr : object->GetComponent<UICraftWindowItemSelectorItem>())
            {
                // The card keeps its item on the way from the shelf to m_Spare, and by that
                // DisplayItems can give it the same item again.
                object->SetParentKeepingLocal(m_Container);
                m_Spare.push_back(card);
            }
}

void UICraftWindowItemSelector::HidePointers() const
{
    // A pointer belongs to a card and not to an item. Left alone, it would go on pointing at a
    // card that has been given another item or put away.
    if (const Ref<UIHighlightPointer> pointers = GUIManager::Instance()->m_Pointer)
        for (const Ref<UICraftWindowItemSelectorItem>& card : m_Widgets)
            if (card)
                pointers->HidePointer(card);
}

Ref<UICraftWindowItemSelectorItem> UICraftWindowItemSelector::TakeCard(
    std::vector<Ref<UICraftWindowItemSelectorItem>>& spare)
{
    // The list must be free of nulls, which DisplayItems sees to. The card returned may still show
    // its former item until Show is called on it.
    if (spare.empty())
        return m_CardMaker.CreateInstance()->GetComponent<UICraftWindowItemSelectorItem>();
    const Ref<UICraftWindowItemSelectorItem> card = spare.back();
    spare.pop_back();
    return card;
}

void UICraftWindowItemSelector::DisplayItems(std::vector<const BaseItem*> items)
{
    m_Items = std::move(items);
    HidePointers();
    // The cards on show and the idle ones go into one pile, and from here on none of them counts
    // as in use.
    std::vector<Ref<UICraftWindowItemSelectorItem>> spare = std::exchange(m_Widgets, {});
    std::ranges::move(std::exchange(m_Spare, {}), std::back_inserter(spare));
    // Cards destroyed meanwhile must go before the search below, which asks each card for its
    // item.
    std::erase(spare, nullptr);

    // Each item goes back to the card that showed it last, which then has nothing to make again.
    m_Widgets.resize(m_Items.size());
    // Matching is finished for all items before any other card is given away. Say the spare cards
    // show C and B, and A and B are wanted: this pass gives B its own card, and the next one gives
    // A the card of C. In a single pass, A would have taken B's card from the back, and both would
    // have to be drawn anew.
    for (std::size_t index = 0; index < m_Items.size(); ++index)
        if (const auto last = std::ranges::find(spare, m_Items[index], &UICraftWindowItemSelectorItem::Data);
            last != spare.end())
        {
            m_Widgets[index] = *last;
            spare.erase(last);
        }
    for (std::size_t index = 0; index < m_Items.size(); ++index)
    {
        Ref<UICraftWindowItemSelectorItem>& card = m_Widgets[index];
        if (!card)
            card = TakeCard(spare);
        SceneObject& object = card->GetSceneObject();
        object.SetActive(true);
        object.SetSiblingIndex(static_cast<int>(index));
        // Index 7 becomes 007, so the names sort like the positions as long as there are no more
        // than a thousand cards.
        object.SetName(Format("{0:D3}", index));
        // The first card lies at 0 and the others below it, so index 3 is at minus three heights.
        // FocusItem reads this position back.
        object.SetLocalPosition({0, -ITEM_HEIGHT * static_cast<float>(index), 0});
        card->Show(m_Items[index]);
    }
    // Cards left over are switched off but keep their items, so going back to their section can
    // find them again.
    for (const Ref<UICraftWindowItemSelectorItem>& card : spare)
        card->GetSceneObject().SetActive(false);
    m_Spare = std::move(spare);
    if (m_Widgets.empty())
        return;
    // The panel is as tall as its cards together: four cards make four times ITEM_HEIGHT.
    m_DraggablePanel->SetSize({100, ITEM_HEIGHT * static_cast<float>(m_Widgets.size())});
    m_DraggablePanel->ResetPosition();
}

void UICraftWindowItemSelector::ShelveCards()
{
    HidePointers();
    SceneObject& shelf = Shelf();
    // It keeps one workshop's cards; those of a second one open at the same time go with their window.
    const bool full = std::ranges::any_of(shelf.Children(), std::not_fn(&SceneObject::IsDying));
    // Whether the shelf is full was settled before this point, and must be: asked inside the loop,
    // the first card put there would make it full for the rest. Both lists are emptied, so the
    // selector no longer has any cards afterwards.
    std::ranges::move(std::exchange(m_Widgets, {}), std::back_inserter(m_Spare));
    for (const Ref<UICraftWindowItemSelectorItem>& card : std::exchange(m_Spare, {}))
    {
        if (!card || full)
            continue;
        card->Settle();
        card->GetSceneObject().SetActive(false);
        card->GetSceneObject().SetParentKeepingLocal(shelf);
    }
}

Ref<UICraftWindowItemSelectorItem> UICraftWindowItemSelector::FindWidget(const BaseItem* item) const
{
    // Items are compared by address, so the one asked for must be the very object that the card
    // was given.
    const auto found =
        std::ranges::find_if(m_Widgets, [item](const auto& card) { return card && card->Data() == item; });
    return found == m_Widgets.end() ? nullptr : *found;
}

void UICraftWindowItemSelector::FocusItem(const BaseItem* item, FocusType focusType)
{
    const Ref<UICraftWindowItemSelectorItem> card = item ? FindWidget(item) : nullptr;
    if (!card)
        return;
    // The card's top at the top of the list, as far as the list reaches.
    const float top = card->GetSceneObject().LocalPosition().y + ITEM_HEIGHT / 2;
    // Positions are those of the cards' centres, hence the half height. The card at index 2 has
    // its centre at -2 heights and its top at -1.5, so the panel moves to +1.5.
    m_DraggablePanel->MoveToPosition({0, -top}, true);
    // This must follow the move: for the last cards the target lies beyond the end of the list,
    // and here it is brought back.
    m_DraggablePanel->RestrictWithinBounds(true);
    ShowPointerLater(card, focusType);
}

void UICraftWindowItemSelector::ShowPointerLater(Ref<UICraftWindowItemSelectorItem> card, FocusType focusType)
{
    if (focusType == FocusType::None)
        return;
    // The item is noted before the wait, so that the routine can tell afterwards whether the card
    // still shows it.
    StartRoutine([](Ref<UICraftWindowItemSelectorItem> card, const BaseItem* item, FocusType type) -> Routine {
        co_await Seconds(POINTER_DELAY);
        // A pooled card may show another item by now.
        if (!card || card->Data() != item || !card->GetSceneObject().IsActiveInHierarchy())
            co_return;
        // The window and the pointers are looked up after the wait, since either may have gone
        // during it.
        const Ref<UIBaseWindow> window = card->GetComponentInParents<UIBaseWindow>();
        const Ref<UIHighlightPointer> pointers = GUIManager::Instance()->m_Pointer;
        if (!window || !pointers)
            co_return;
        // With Icon the pointer is set 100 above the picture's origin; the other kinds point at
        // the button. The card is passed along as well, and by it HidePointers can take the
        // pointer away again.
        if (type == FocusType::Icon)
            pointers->ShowPointer(SceneObjectOf(card->MainImage()), {0, 100, 0}, window->WindowCamera(), card,
                                  POINTER_LIFETIME);
        else
            pointers->ShowPointer(SceneObjectOf(card->ActionButton()), {}, window->WindowCamera(), card,
                                  POINTER_LIFETIME);
    }(card, card->Data(), focusType));
}

void UICraftWindowItemSelector::ScrollUp()
{
    // Both directions use the same step, and the sign alone tells up from down.
    m_DraggablePanel->Scroll(SCROLL_STEP, 1);
}

void UICraftWindowItemSelector::ScrollDown()
{
    m_DraggablePanel->Scroll(-SCROLL_STEP, 1);
}
