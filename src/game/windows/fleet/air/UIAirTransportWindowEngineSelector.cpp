/*
 * Keeps a list of the airships that suit one contract item, with one selected entry, and paints
 * that entry on the widget. SetContractItem() and Refresh() rebuild the list and, when the old
 * selection is no longer in it, move the selection to the first entry; the arrow buttons step
 * through the same list. Each change of selection goes through SelectItem(), which repaints before
 * it raises SelectedItemChange, so a subscriber finds the display and SelectedItem() up to date.
 * The list is a snapshot taken in Refresh(), so a change in the fleet shows only after the next
 * call.
 */
#include "game/windows/fleet/air/UIAirTransportWindowEngineSelector.h"

#include "base/Ranges.h"
#include "game/common/ids/TextureIds.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/UiUtility.h"
#include "game/gui/controls/display/UISpriteSlider.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/windows/fleet/air/AirFleet.h"
#include "game/windows/fleet/cards/UIEngineWindowRating.h"
#include "game/windows/fleet/transport/GroupBuilders.h"

using Selector = UIAirTransportWindowEngineSelector;

void Selector::Describe(Fields<Selector>& fields)
{
    fields.Required("m_InfoButton", &Selector::m_InfoButton);
    fields.Required("m_PrevButton", &Selector::m_PrevButton);
    fields.Required("m_NextButton", &Selector::m_NextButton);
    fields.Required("m_ExploitButton", &Selector::m_ExploitButton);
    fields.Required("m_ItemImages", &Selector::m_ItemImages);
    fields.Required("m_ItemFrame", &Selector::m_ItemFrame);
    fields.Required("m_RentBadge", &Selector::m_RentBadge);
    fields.Required("m_ExploitMessageObject", &Selector::m_ExploitMessageObject);
    fields.Required("m_NameLabel", &Selector::m_NameLabel);
    fields.Optional("m_OwnedLabel", &Selector::m_OwnedLabel);
    fields.Required("m_Rating", &Selector::m_Rating);
    fields.Required("m_DurabilityBar", &Selector::m_DurabilityBar);
}
REGISTER_CLASS(UIAirTransportWindowEngineSelector);

void Selector::WhenCreated()
{
    m_ExploitButton->SetCaption(LocMan::GetStr("reserve_window_use_btn"));
    OnTap(this, m_PrevButton, [this] { Turn(-1); });
    OnTap(this, m_NextButton, [this] { Turn(1); });
    OnTap(this, m_ExploitButton, &Selector::PutIntoService);
    // The handler reads the selection at the moment of the tap. An airship for hire has no engine
    // yet, so its catalogue item is shown instead.
    OnTap(this, m_InfoButton, [this] {
        UiUtility::ShowObjectInformationWindow(m_SelectedItem.engine ? Any(m_SelectedItem.engine)
                                                                     : Any(m_SelectedItem.item));
    });
    // Puts the widget into its empty state, silhouette and no arrows, when no contract item has
    // been set yet.
    RefreshDisplay();
}

void Selector::SetContractItem(const ContractItem* contractItem)
{
    m_ContractItem = contractItem;
    Refresh();
}

// The list has to be replaced before anything is selected, because the arrows are shown by its
// size. An entry is compared by item and engine together, so a hired-out offer and an owned
// airship of the same item count as different. The repaint at the end is needed even when the
// selection stays, since durability and the owned count may have changed.
void Selector::Refresh()
{
    m_Items = m_ContractItem ? BuildItemsList() : std::vector<Entry>();
    if (!Contains(m_Items, m_SelectedItem))
        SelectItem(m_Items.empty() ? Entry() : m_Items.front());
    RefreshDisplay();
}

// Needs a contract item; Refresh() checks for it. The first source that yields something wins, so
// reserve airships are not mixed with those in service. Airships in service are grouped and each
// group is represented by its first member.
std::vector<Selector::Entry> Selector::BuildItemsList() const
{
    const auto entryOf = [](const Ptr<TransportEngine>& engine) { return Entry{engine->ItemData(), engine}; };
    if (const auto groups = TransportWindowEngineGroupBuilder::Group(AirFleet::InService(*m_ContractItem));
        !groups.empty())
        return Mapped(groups, [&](const auto& alike) { return entryOf(alike.front()); });

    // An airship that takes up no slot can be offered even when all slots are full, so it is
    // looked for before the slots are checked. One for hire is reached only when no slot is free.
    const auto reserve = AirFleet::InReserve(*m_ContractItem);
    if (const Ptr<TransportEngine> needsNoSlot = FindBy(reserve, &TransportEngine::SlotSize, 0))
        return {entryOf(needsNoSlot)};
    if (AirFleet::HasFreeSlot())
        return reserve.empty() ? std::vector<Entry>() : std::vector{entryOf(reserve.front())};
    const TransportItem* forHire = RentUtility::FindRentTransportItem(*m_ContractItem);
    return forHire ? std::vector{Entry{forHire}} : std::vector<Entry>();
}

// Selecting the same entry again raises no event. The entry may be an element of m_Items, which a
// subscriber calling Refresh() would replace, so it must not be read after the event.
void Selector::SelectItem(const Entry& entry)
{
    if (entry == m_SelectedItem)
        return;
    m_SelectedItem = entry;
    RefreshDisplay();
    SelectedItemChange(this);
}

void Selector::Turn(int step)
{
    // Adding the count keeps the left operand of % from going negative: with three entries, a step
    // of -1 from index 0 gives (0 - 1 + 3) % 3 = 2, and a step of 1 from index 2 gives 6 % 3 = 0.
    // The index test also keeps an empty list away from the division.
    if (const int index = IndexOf(m_Items, m_SelectedItem); index >= 0)
        SelectItem(m_Items[static_cast<std::size_t>((index + step + CountOf(m_Items)) % CountOf(m_Items))]);
}

void Selector::PutIntoService()
{
    // An entry for hire has no engine and is ignored. After a successful start the list is
    // rebuilt, because it now has an airship in service to draw on.
    if (m_SelectedItem.engine &&
        TransportManager::Instance()->ExploitController().StartExploiting(m_SelectedItem.engine))
        Refresh();
}

void Selector::RefreshDisplay()
{
    const auto& [item, engine] = m_SelectedItem;
    for (const Ref<UIBaseImage>& image : m_ItemImages)
        if (const int picture = item ? item->m_itemId : TextureIds::kAircraftSilhouette; image->TextureId() != picture)
            image->SetTextureId(picture);
    ShowText(m_NameLabel, item ? item->Name() : "");
    // As on the cards of the other vehicles: how many of this airship the player has, busy ones too.
    ShowPart(m_OwnedLabel, engine != nullptr);
    if (engine)
        ShowTextKey(m_OwnedLabel, "existing_item_amount_label",
                    std::ranges::count(TransportManager::Instance()->Engines(), item->m_itemId, &TransportUnit::ID));
    m_ItemFrame->SetActive(item);
    m_InfoButton->SetActive(item);
    m_RentBadge->SetActive(item && item->m_Leasehold);
    m_ExploitMessageObject->SetActive(engine && !engine->Exploitable());
    m_PrevButton->SetActive(m_Items.size() > 1);
    m_NextButton->SetActive(m_Items.size() > 1);
    // Reading the item here relies on BuildItemsList(), which fills in the item of every entry
    // that has an engine.
    if (engine)
        m_Rating->SetValue(engine->Modification().Level(), engine->Modification().MaxLevel(),
                           item->m_InventoryBack == ItemInventoryBack::Gold);
    else
        m_Rating->SetValue(0, 0, false);

    // Without an engine the bar counts as full; it is visible for an airship for hire and hidden
    // when nothing is selected.
    const float durability = engine ? engine->GetCurrentDurabilityNormalized() : 1;
    m_DurabilityBar->SetActive(item);
    m_DurabilityBar->SetValue(durability);
    m_DurabilityBar->SetColor(TransportDamageUtility::CalculateDurabilityClassColor(durability));
}
