/*
 * Fills one scrolling grid with cards for the wagon, administrator or recipe ingredient section
 * and leaves it empty for any other. Each refresh destroys all cards and builds them again: the
 * section's method filters and sorts its items, and MakeCard appends a card for each, so the order
 * of calls is the order in the grid. Events from wagon, crate and administrator cards just raise a
 * flag, which EachFrame turns into one rebuild. Ingredient cards need no rebuild for a new amount,
 * since each listens to its own inventory slot.
 */
#include "game/windows/fleet/depot/UIDepoWindowSoloWidget.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/CrateItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/RecipeItems.h"
#include "game/economy/items/SimpleItems.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIPanelButton.h"
#include "game/gui/controls/display/UIRating.h"
#include "game/gui/controls/display/UISpritePlus.h"
#include "game/gui/controls/display/UISpriteSlider.h"
#include "game/gui/controls/lists/UIComplexListView.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "game/gui/items/inventory/InventoryItemProxy.h"
#include "game/gui/items/inventory/UIInventoryItem.h"
#include "game/gui/items/inventory/UIItemPanelView.h"
#include "game/gui/tooltips/UITooltipView.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/quests/guide/Guide.h"
#include "game/windows/fleet/UICraftWindowContext.h"
#include "game/windows/fleet/cards/VehicleCards.h"

namespace
{
/// By sort index; equal ones keep their order.
template <class T>
void SortByItem(std::vector<T>& entries)
{
    std::ranges::stable_sort(entries, {}, [](const T& entry) { return entry->Item()->m_sortIndex; });
}

// Answers the first recipe in the item list that contains the item, even if others do too, or null
// when there is none.
const RecipeItem* FindRecipeForItem(int itemId)
{
    for (const RecipeItem* recipe : ItemManager::Instance()->GetItems<RecipeItem>())
        if (recipe->ContainsItem(itemId))
            return recipe;
    return nullptr;
}
} // namespace

void UIDepoWindowSoloWidget::Describe(Fields<UIDepoWindowSoloWidget>& fields)
{
    fields.Required("m_ItemsGrid", &UIDepoWindowSoloWidget::m_ItemsGrid);
    fields.Required("m_ItemCardTemplate", &UIDepoWindowSoloWidget::m_ItemCardTemplate);
    fields.Required("m_InventoryCardTemplate", &UIDepoWindowSoloWidget::m_InventoryCardTemplate);
    fields.Optional("m_CardScale", &UIDepoWindowSoloWidget::m_CardScale);
    fields.Optional("m_CardCell", &UIDepoWindowSoloWidget::m_CardCell);
}
REGISTER_CLASS(UIDepoWindowSoloWidget);

void UIDepoWindowSoloWidget::SetDepoSection(DepoSection section)
{
    // The section is stored first because RefreshInternal builds from the member. A new section
    // starts at the top of the list.
    if (std::exchange(m_InventorySection, section) != section)
        RefreshInternal(true);
}

void UIDepoWindowSoloWidget::EachFrame()
{
    // Cards ask for a rebuild from inside their own events, and a rebuild destroys them, so it
    // waits for the frame. Several requests within a frame give one rebuild. The flag is cleared
    // beforehand, so a request made during the rebuild is kept for the next frame.
    if (std::exchange(m_RefreshFlag, false))
        RefreshInternal(false);
}

std::vector<Ref<SceneObject>> UIDepoWindowSoloWidget::Cards() const
{
    std::vector<Ref<SceneObject>> cards;
    // Places that are being destroyed are passed over. The others have their card as first child,
    // as MakeCard sets them up.
    for (const Ref<SceneObject>& place : m_ItemsGrid->Items())
        if (place && !place->IsDying())
            cards.push_back(place->Children().front());
    return cards;
}

void UIDepoWindowSoloWidget::RefreshInternal(bool reposition)
{
    // Read before the grid is emptied, so that a refresh in place can return the player to the
    // same spot.
    const float scrolled = m_ItemsGrid->ScrollPosition();
    RemoveAllPanels();
    switch (m_InventorySection)
    {
    case DepoSection::Wagon: CreateWagonPanels(); break;
    case DepoSection::Administrator: CreateAdministratorPanel(); break;
    case DepoSection::RecipeIngredients: CreateRecipeIngredientPanels(); break;
    default: break;
    }
    // The new items are laid out before the scroll is restored below, since the position refers to
    // the filled grid.
    m_ItemsGrid->Refresh();
    // A card may have made new parts while it was filled.
    m_ItemsGrid->ItemsContainer()->SetLayerRecursively(m_ItemsGrid->GetSceneObject().Layer());
    m_ItemsGrid->SetScrollPosition(reposition ? 0 : scrolled);
}

void UIDepoWindowSoloWidget::RemoveAllPanels()
{
    // The pointers go first, as they may rest on a card that is about to be destroyed.
    if (const Ref<UIHighlightPointer> pointers = GUIManager::Instance()->m_Pointer)
        pointers->RemoveAllPointers();
    for (const Ref<SceneObject>& place : m_ItemsGrid->Items())
        if (place)
        {
            // A destroyed place can linger for a while as dying, so it is hidden at once and does
            // not show among the new cards.
            place->SetActive(false);
            place->Destroy();
        }
    m_ItemsGrid->Clear();
    m_PanelIndex = 0;
}

template <class Original>
Ref<Original> UIDepoWindowSoloWidget::MakeCard(const Ref<Original>& original)
{
    // The count restarts with each rebuild, so places are named 00000, 00001 and so on. The
    // padding makes the order of names match the order of creation up to 99999.
    const Ref<SceneObject> place = SceneObject::Create(Format("{0:D5}", m_PanelIndex++), GetSceneObject());
    const Ref<Original> card = Instantiate(original, place);
    SceneObject& object = card->GetSceneObject();
    object.SetLocalScale(Vec3(m_CardScale));
    // A place hangs right and down from its corner, and a card round its centre.
    object.SetLocalPosition({m_CardCell * Vec2(0.5f, -0.5f), 0});
    // A copy of a template that is switched off would stay hidden without this.
    object.SetActive(true);
    m_ItemsGrid->AddItem(place);
    return card;
}

void UIDepoWindowSoloWidget::CreateItemPanel(UIItemPanel::UIItemPanelType type, DepoSection section)
{
    const Ref<UIItemPanel> card = MakeCard(m_ItemCardTemplate);
    card->Init(type, section);
    card->HideTopCableFix();
}

void UIDepoWindowSoloWidget::CreateInventoryPanel(Ptr<IInventoryItem> item)
{
    const Ref<UIItemPanelView> view = MakeCard(m_InventoryCardTemplate);
    const Ref<UIInventoryItem> card = view->GetSceneObject().AddComponent<UIInventoryItem>();
    card->m_ShowTopCableFix = false;
    card->Init(std::move(item), false, false, "", true);
    card->OnItemUse.Add(this, [this] { m_RefreshFlag = true; });
    card->OnRefresh.Add(this, [this] { m_RefreshFlag = true; });
}

// Lists the way to assemble, then crates, free wagons, broken ones and those in use. A wagon falls
// into at most one of the last three groups, as broken takes precedence over occupied: a wagon
// that is both appears among the broken.
void UIDepoWindowSoloWidget::CreateWagonPanels()
{
    CreateItemPanel(UIItemPanel::UIItemPanelType::assemble, DepoSection::Wagon);
    CreateCratePanels();

    const auto& wagons = TransportManager::Instance()->Wagons();
    // The hide flag is tested for free wagons alone, so a hidden one still appears when it is
    // broken or in use.
    const auto free = Filtered(wagons, [](const Ptr<TransportWagon>& wagon) {
        return !wagon->Item()->m_InventoryHide && !wagon->Broken() && !wagon->Occupied();
    });
    // Free wagons are gathered into groups, and one card can stand for several of them. Broken and
    // occupied wagons get a card each below.
    auto groups = WagonProxyGroupBuilder::GroupWagonsByItemIdAndDurabilityClass(free);
    SortByItem(groups);
    for (const Ptr<InventoryItemProxy>& group : groups)
        CreateInventoryPanel(group);

    auto broken = Filtered(wagons, &TransportWagon::Broken);
    SortByItem(broken);
    for (const Ptr<TransportWagon>& wagon : broken)
    {
        const Ref<UIItemPanelView> view = MakeCard(m_InventoryCardTemplate);
        // A broken wagon uses the same template as the others, but a component that deals with
        // repair.
        const Ref<UIRepairableItem> card = view->GetSceneObject().AddComponent<UIRepairableItem>();
        card->m_ShowTopCableFix = false;
        card->Init(wagon, false, false);
        card->OnStartRepairing.Add(this, [this] { m_RefreshFlag = true; });
        card->OnRepairComplete.Add(this, [this] { m_RefreshFlag = true; });
    }

    // Broken wagons were listed above, so they are left out here even if they are occupied.
    auto inUse =
        Filtered(wagons, [](const Ptr<TransportWagon>& wagon) { return !wagon->Broken() && wagon->Occupied(); });
    SortByItem(inUse);
    for (const Ptr<TransportWagon>& wagon : inUse)
        CreateInventoryPanel(wagon);
}

void UIDepoWindowSoloWidget::CreateAdministratorPanel()
{
    CreateItemPanel(UIItemPanel::UIItemPanelType::academy, DepoSection::Administrator);
    CreateCratePanels();
    auto administrators = Filtered(InventoryManager::Instance()->GetSlots(), [](const Ptr<InventorySlot>& slot) {
        const BaseItem& item = *slot->Item();
        // Either the item's type or its inventory category is enough to count as an administrator.
        // Slots that are empty or not visible are skipped.
        return slot->Amount() >= 1 && slot->Visible() &&
               (item.Type() == BaseItem::ItemType::Administrator ||
                item.m_InventoryCategory == ItemInventoryCategory::Administrator);
    });
    SortByItem(administrators);
    for (const Ptr<InventorySlot>& slot : administrators)
        CreateInventoryPanel(slot);
}

// Decides by what the crate holds, according to the current section: a wagon for Wagon, at least
// one administrator for Administrator. In any other section, and for items that are not crates,
// the answer is false.
bool UIDepoWindowSoloWidget::CrateMatchesCurrentInventorySection(const BaseItem& item) const
{
    const auto* crate = dynamic_cast<const CrateItem*>(&item);
    if (!crate)
        return false;
    if (m_InventorySection == DepoSection::Wagon)
        return crate->ContainsWagon();
    // Contents are judged by their class here, while the administrators' own list goes by type or
    // category.
    if (m_InventorySection == DepoSection::Administrator)
        return crate->AtLeastOneItemMatchesPredicate(
            [](const BaseItem* content) { return dynamic_cast<const AdministratorItem*>(content) != nullptr; });
    return false;
}

void UIDepoWindowSoloWidget::CreateCratePanels()
{
    auto crates = Filtered(InventoryManager::Instance()->GetSlots(), [this](const Ptr<InventorySlot>& slot) {
        // The cheap tests of amount, visibility and type come first, so the contents are examined
        // just for crates that the player has and may see.
        return slot->Amount() > 0 && slot->Visible() && slot->Item()->Type() == BaseItem::ItemType::Crate &&
               CrateMatchesCurrentInventorySection(*slot->Item());
    });
    SortByItem(crates);
    for (const Ptr<InventorySlot>& slot : crates)
        CreateInventoryPanel(slot);
}

void UIDepoWindowSoloWidget::CreateRecipeIngredientPanels()
{
    // The list comes from the item definitions and not from the inventory, so ingredients that the
    // player has none of are shown too. Those hidden from the shop are left out.
    auto ingredients = Filtered(ItemManager::Instance()->GetItems<RecipeIngredientItem>(),
                                [](const RecipeIngredientItem* item) { return !item->m_ShopHide; });
    // Ingredients follow the items' own comparison instead of the sort index used for the other
    // sections.
    std::ranges::stable_sort(ingredients, [](const BaseItem* x, const BaseItem* y) { return x->CompareTo(y) < 0; });
    for (const RecipeIngredientItem* ingredient : ingredients)
    {
        const Ref<UIItemPanelView> view = MakeCard(m_InventoryCardTemplate);
        // The component must have found its view before the data is applied, because Refresh and
        // RefreshAmount use the view without a test.
        view->GetSceneObject().AddComponent<UIDepoWindowRecipeIngredientItem>()->SetData(ingredient);
    }
}

// Strips the general inventory card down to what an ingredient needs: background, picture, name,
// amount and, once there is data, the main button.
void UIDepoWindowRecipeIngredientItem::OnInitialize()
{
    m_PanelView = GetComponent<UIItemPanelView>();
    UIItemPanelView& card = *m_PanelView;
    // The contract part is a component that may be absent, so its object is taken after a test for
    // null.
    for (const Ref<SceneObject>& part :
         {Ref<SceneObject>(card.m_ContractInfo ? &card.m_ContractInfo->GetSceneObject() : nullptr),
          card.m_ExploitableBadgeObject, card.m_ExploitableMessageObject, card.m_InfoPanel, card.m_RepairPanel,
          card.m_TopCableFix, card.m_WaningMessageObject, card.m_RentLabel})
        ShowPart(part, false);
    // The main button is hidden with the rest for now, and Refresh shows it again when there is an
    // item.
    for (const Ref<Component>& part : std::initializer_list<Ref<Component>>{
             card.m_HighlightObject, card.m_InfoButton, card.m_itemImageTransport, card.m_MainButton,
             card.m_RatingObject, card.m_SpecialButton, card.DurabilityBar()})
        ShowPart(part, false);
    card.SetBackground(UIItemPanelView::BackgroundType::Default);
    ShowPart(card.m_IconBackground, true);
    ShowPart(Ref<Component>(card.m_itemImageGoods), true);
    ShowText(card.m_ExistingAmountLabel, "");
    ShowText(card.m_ItemNameLabel, "");
    card.SetMainContentOffset({0, 0, 0});
    card.OnMainButtonClick.Add(this, &UIDepoWindowRecipeIngredientItem::OnMainButtonClicked);
    card.OnTooltip.Add(this, [this](Ref<UIItemPanelView>, bool show) { OnTooltip(show); });
}

void UIDepoWindowRecipeIngredientItem::OnDeinitialize()
{
    // There is nothing to detach from if the view was not found or has gone.
    if (m_PanelView)
    {
        m_PanelView->OnMainButtonClick.RemoveAll(this);
        m_PanelView->OnTooltip.RemoveAll(this);
    }
}

void UIDepoWindowRecipeIngredientItem::OnDataChanging()
{
    // The card stops listening to the former item's slot before the data changes, or that item's
    // amounts would still trigger updates here. Setting the slot to null also makes RefreshAmount
    // show a blank card if no new data follows.
    if (const Ref<InventorySlot> slot = std::exchange(m_InventorySlot, nullptr))
        slot->OnAmountChange.RemoveAll(this);
}

void UIDepoWindowRecipeIngredientItem::OnDataChanged()
{
    if (Data())
    {
        m_InventorySlot = InventoryManager::Instance()->GetSlot(Data()->m_itemId);
        // A change of amount then redraws the label and the tint alone, and the grid keeps its
        // cards and scroll.
        m_InventorySlot->OnAmountChange.Add(this, &UIDepoWindowRecipeIngredientItem::RefreshAmount);
    }
    // Both run without data as well, which clears what the previous item left on the card.
    Refresh();
    RefreshAmount();
}

void UIDepoWindowRecipeIngredientItem::Refresh()
{
    UIItemPanelView& card = *m_PanelView;
    const RecipeIngredientItem* item = Data();
    // Without an item the picture gets id 0, the name is emptied and the button is hidden.
    card.m_itemImageGoods->SetTextureId(item ? item->m_itemId : 0);
    ShowText(card.m_ItemNameLabel, item ? item->Name() : "");
    card.m_MainButton->SetActive(item != nullptr);
    card.m_MainButton->Init({PanelButtonConfig::BackgroundColor::Blue, item ? LocMan::GetStr("show_btn") : ""});
}

void UIDepoWindowRecipeIngredientItem::RefreshAmount()
{
    UIItemPanelView& card = *m_PanelView;
    if (!m_InventorySlot)
    {
        ShowText(card.m_ExistingAmountLabel, "");
        // The full colour is restored because the previous item may have left the picture dimmed.
        card.m_itemImageGoods->SetColor(OPAQUE_COLOR);
        return;
    }
    const int amount = m_InventorySlot->Amount();
    ShowTextKey(card.m_ExistingAmountLabel, "existing_item_amount_label", amount);
    // With an amount of 0 the picture is dimmed while the label still gives the number; from 1
    // upwards it is opaque.
    card.m_itemImageGoods->SetColor(amount < 1 ? SEMITRANSPARENT_COLOR : OPAQUE_COLOR);
}

void UIDepoWindowRecipeIngredientItem::OnMainButtonClicked()
{
    if (!Data())
        return;
    // An ingredient that a recipe contains opens the craft window, focused on the recipe's id and
    // not the ingredient's. For one without a recipe the guide is asked to find the item.
    if (const RecipeItem* recipe = FindRecipeForItem(Data()->m_itemId))
        WindowsManager::Instance()->OpenWindow("UICraftWindow", UICraftWindowContext{.m_FocusItemId = recipe->m_itemId},
                                               true);
    else
        Guide::FindItem(Data()->m_itemId);
}

void UIDepoWindowRecipeIngredientItem::OnTooltip(bool show)
{
    if (!GUIManager::Instance()->TooltipCamera())
        return;
    // Hiding does not depend on data, so a tooltip opened for an item can still be closed after
    // the item is gone.
    if (!show)
        SwitchTooltip(false, "");
    else if (Data())
        SwitchTooltip(true, Data()->Description());
}
