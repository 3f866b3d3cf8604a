/*
 * Draws a row of modification cells and a panel that explains the selected one, and runs the paid
 * installation. A tap on a cell reaches the selector, which stores the selection and raises its
 * change event; the content then picks the panel state that fits the engine's level and the
 * finished researches. New data or an upgrade rebuilds the row, clears the selection and redraws
 * the panel. Positions in the row double as levels, so position 0 is level 1. While a guide is
 * pending, selecting its target moves the pointer from the cell to a panel button.
 */
#include "game/windows/fleet/engine/UIEngineWindowModificationSection.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/core/util/Extensions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/workshop/TransportModificationController.h"
#include "game/gui/GUIManager.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/windows/fleet/UIResearchWindowContext.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UIWidget.h"

namespace
{
using Cell = UIEngineWindowModificationSelectorItem;
using Style = Cell::DisplayStyleType;
using Shape = Cell::ShapeStyleType;

constexpr Color OPAQUE_WHITE_COLOR{1, 1, 1, 1}, OPAQUE_GRAY_COLOR{0.6f, 0.6f, 0.6f, 1};
constexpr Color OPAQUE_BROWN_COLOR{0.22745098f, 0.17254902f, 0.09411765f, 1};
constexpr Color SEMITRANSPARENT_WHITE_COLOR{1, 1, 1, 0.5f};
constexpr Color SEMITRANSPARENT_BROWN_COLOR{0.22745098f, 0.17254902f, 0.09411765f, 0.5f};
constexpr std::array LEFT_TO_RIGHT_GRAY{"slot_upgr_half1", "slot_upgr_half2", "slot_upgr_half3"};
constexpr std::array LEFT_TO_RIGHT_GREEN{"slot_green_half1", "slot_green_half2", "slot_green_half3"};
constexpr std::array LEFT_TO_RIGHT_YELLOW{"slot_light_half1", "slot_light_half2", "slot_light_half3"};

/// How a cell of each style is drawn.
struct CellLook
{
    // LookOf() fills these by position, so their order here must match its initialiser lists; two
    // swapped colours would still compile.
    bool installedMark;
    // The first colour is for the name of a selected cell, the second for the name of one that is
    // not selected.
    Color nameSelected, name, picture;
    bool greenFrame;
    Color frame, highlight;
};

CellLook LookOf(Style style)
{
    // Leaving the default label out lets a compiler warn when a new style has no case. Preview
    // breaks out to the return below the switch, which also serves a value outside the
    // enumeration.
    switch (style)
    {
    case Style::Installed:
        // An installed level is dimmed throughout: half-transparent name and picture, and a green
        // frame tinted with gray.
        return {true,
                SEMITRANSPARENT_BROWN_COLOR,
                SEMITRANSPARENT_WHITE_COLOR,
                SEMITRANSPARENT_WHITE_COLOR,
                true,
                OPAQUE_GRAY_COLOR,
                OPAQUE_GRAY_COLOR};
    case Style::Researched:
        return {false, OPAQUE_BROWN_COLOR, OPAQUE_WHITE_COLOR, OPAQUE_WHITE_COLOR,
                true,  OPAQUE_WHITE_COLOR, OPAQUE_WHITE_COLOR};
    case Style::Unresearched:
        // Only the picture is faded here; the name stays opaque, and the gray frame sprites set
        // the cell apart from a researched one.
        return {false, OPAQUE_BROWN_COLOR, OPAQUE_WHITE_COLOR, SEMITRANSPARENT_WHITE_COLOR,
                false, OPAQUE_GRAY_COLOR,  OPAQUE_WHITE_COLOR};
    case Style::Preview: break;
    }
    // Preview differs from Unresearched only in its opaque picture.
    return {false, OPAQUE_BROWN_COLOR, OPAQUE_WHITE_COLOR, OPAQUE_WHITE_COLOR,
            false, OPAQUE_GRAY_COLOR,  OPAQUE_WHITE_COLOR};
}

/// The modifications of an engine kind in the catalogue's order, each once.
std::vector<const EngineModificationItem*> ModificationsOf(const TransportItem* engine)
{
    // A null engine leaves the list empty, and the row then has no cells. The order matters beyond
    // looks: StyleOf() compares an index in this list with the engine's level, and
    // SelectPreviousModification() steps to the index before.
    std::vector<const EngineModificationItem*> modifications;
    if (engine)
        for (const EngineModificationItem* item : ItemManager::Instance()->GetItems<EngineModificationItem>())
            if (Contains(engine->m_ModificationItemIds, item->m_itemId))
                modifications.push_back(item);
    return modifications;
}

/// The first research among the item's locks that the player knows and has not finished.
Ref<Research> BlockingResearchOf(const EngineModificationItem& item)
{
    // Ids that FindResearch() cannot resolve are skipped like finished ones, so null means either
    // that nothing blocks the item or that the blocking research is not known. Callers have to
    // handle null even for a locked item.
    for (const int id : item.m_LockParametersEx.m_Researches)
        if (const Ref<Research> research = ResearchManager::Instance()->FindResearch(id);
            research && research->State() != ResearchState::Researched)
            return research;
    return nullptr;
}

Ref<UIHighlightPointer> Pointers()
{
    const Ref<GUIManager> gui = GUIManager::Instance();
    // Null when there is no GUI manager or it has no pointer, so callers test the result before
    // use.
    return gui ? gui->m_Pointer : nullptr;
}

TransportModificationController& Modifications()
{
    return TransportManager::Instance()->ModificationController();
}

void RemoveAllPointers()
{
    if (const Ref<UIHighlightPointer> pointers = Pointers())
        pointers->RemoveAllPointers();
}
} // namespace

void Cell::Describe(Fields<Cell>& fields)
{
    // OnInitialize() and Refresh() use these without null checks, which is why they are all
    // required.
    fields.Required("m_NameLabel", &Cell::m_NameLabel);
    fields.Required("m_InstalledLabel", &Cell::m_InstalledLabel);
    fields.Required("m_ItemImage", &Cell::m_ItemImage);
    fields.Required("m_SelectButton", &Cell::m_SelectButton);
    fields.Required("m_BackgroundSprites", &Cell::m_BackgroundSprites);
    fields.Required("m_HighlightSprites", &Cell::m_HighlightSprites);
    fields.Required("m_InstalledContent", &Cell::m_InstalledContent);
    fields.Required("m_BackgroundContent", &Cell::m_BackgroundContent);
    fields.Required("m_SelectionContent", &Cell::m_SelectionContent);
}
REGISTER_CLASS(UIEngineWindowModificationSelectorItem);

void Cell::OnInitialize()
{
    ShowTextKey(m_InstalledLabel, "transinfo_win_ups_installed");
    // The tap only reports the cell. Whether it becomes selected is decided by the selector, which
    // listens to SelectButtonClick and calls SetSelected() in return.
    OnTap(this, m_SelectButton, [this] { SelectButtonClick(this); });
}

void Cell::SetSelected(bool selected)
{
    // Only marks the cell, so that changing selection, shape and style in one frame costs a single
    // Refresh().
    m_Selected = selected;
    m_PendingRefreshFlag = true;
}

void Cell::SetShapeStyle(ShapeStyleType style)
{
    m_ShapeStyle = style;
    m_PendingRefreshFlag = true;
}

void Cell::SetDisplayStyle(DisplayStyleType style)
{
    m_DisplayStyle = style;
    m_PendingRefreshFlag = true;
}

void Cell::EachFrame()
{
    if (m_PendingRefreshFlag)
        Refresh();
}

void Cell::Refresh()
{
    // Cleared first, so a direct call, such as the selector makes while building the row, also
    // cancels the redraw waiting for the next frame.
    m_PendingRefreshFlag = false;
    const EngineModificationItem* item = Data();
    const CellLook look = LookOf(m_DisplayStyle);
    // The enumerators Left 0, Middle 1 and Right 2 serve directly as indices into the three-entry
    // sprite arrays, so their values and the arrays' order belong together. A researched cell in
    // the middle gets slot_green_half2.
    const auto shape = static_cast<std::size_t>(m_ShapeStyle);
    // Exactly one of the two backgrounds is active.
    m_BackgroundContent->SetActive(!m_Selected);
    m_SelectionContent->SetActive(m_Selected);
    m_InstalledContent->SetActive(look.installedMark);
    ShowText(m_NameLabel, item ? item->Name() : "");
    m_NameLabel->SetEffectStyle(m_Selected ? TextBlock::Effect::None : TextBlock::Effect::Shadow);
    m_NameLabel->SetColor(m_Selected ? look.nameSelected : look.name);
    // A cell without an item can still be drawn, with an empty name and texture id 0.
    m_ItemImage->SetTextureId(item ? item->m_itemId : 0);
    m_ItemImage->SetColor(look.picture);
    for (const Ref<UISprite>& sprite : m_BackgroundSprites)
    {
        // The style chooses between green and gray here, while the highlight sprites below are
        // yellow for every style and differ only in tint.
        sprite->SetSpriteName((look.greenFrame ? LEFT_TO_RIGHT_GREEN : LEFT_TO_RIGHT_GRAY)[shape]);
        sprite->SetColor(look.frame);
    }
    for (const Ref<UISprite>& sprite : m_HighlightSprites)
    {
        sprite->SetSpriteName(LEFT_TO_RIGHT_YELLOW[shape]);
        sprite->SetColor(look.highlight);
    }
}

// There is nothing to bind, because Refresh() creates the cells.
void UIEngineWindowModificationSelector::Describe(Fields<UIEngineWindowModificationSelector>&) {}
REGISTER_CLASS(UIEngineWindowModificationSelector);

int UIEngineWindowModificationSelector::SelectedLevel() const
{
    // With the third item selected the result is 2 + 1 = 3, which can be compared with the
    // engine's Level().
    return m_SelectedItem ? IndexOf(m_Items, m_SelectedItem) + 1 : 0;
}

Style UIEngineWindowModificationSelector::StyleOf(int position) const
{
    const Ref<TransportEngine>& engine = Data().engine;
    // Without an engine there is no level to compare with, so the whole row is a preview and no
    // research is looked up.
    if (!engine)
        return Style::Preview;
    // Installed modifications fill the row from its start: at level 2, positions 0 and 1 are
    // installed, and position 2 is the first whose style depends on research.
    if (position < engine->Modification().Level())
        return Style::Installed;
    return m_Items[static_cast<std::size_t>(position)]->CheckUnlockResearches() ? Style::Researched
                                                                                : Style::Unresearched;
}

void UIEngineWindowModificationSelector::Refresh()
{
    const EngineWindowSubject& subject = Data();
    // Only an engine subject has a row; for others the list is empty, so the old cells go and none
    // replace them.
    m_Items = ModificationsOf(subject.IsEngineKind() ? subject.engineItem : nullptr);
    // The row is rebuilt from nothing. m_ItemsWidgets has to be emptied along with the children,
    // or ShowPointerOnModificationItem() could find a cell of the old row.
    GetSceneObject().DestroyChildren();
    m_ItemsWidgets.clear();
    for (int position = 0; position < CountOf(m_Items); ++position)
    {
        const Ref<SceneObject> object =
            Extensions::InstantiateChild(GetSceneObject(), "Prefabs/GUI/Engine/Modification Item");
        const Ref<Cell> cell = object ? object->GetComponent<Cell>() : nullptr;
        // A cell that cannot be created is skipped, so m_ItemsWidgets may be shorter than m_Items
        // and has to be searched by item, not by position.
        if (!cell)
            continue;
        // The padding makes text order equal to numeric order: 000002 sorts before 000010, whereas
        // 2 would sort after 10.
        object->SetName(Format("{0:D6}", position));
        const EngineModificationItem* item = m_Items[static_cast<std::size_t>(position)];
        cell->SetData(item);
        cell->SetSelected(item == m_SelectedItem);
        cell->SelectButtonClick.Add(this, [this, item] { SelectModificationItem(item); });
        const bool last = position == CountOf(m_Items) - 1 && position > 0;
        // Position 0 is tested first, so a lone cell is Left. Three cells become Left, Middle and
        // Right.
        cell->SetShapeStyle(position == 0 ? Shape::Left : last ? Shape::Right : Shape::Middle);
        cell->SetDisplayStyle(StyleOf(position));
        // Drawn at once rather than in the next frame, so a new cell does not show the prefab's
        // own contents first.
        cell->Refresh();
        m_ItemsWidgets.push_back(cell);
    }
    Extensions::ArrangeChildren(GetSceneObject(), {ELEMENT_WIDTH, 0, 0}, true);
    // Clears the selection carried over from the old row. If something was selected, this raises
    // the change event; if not, it returns early, so the content redraws its panel itself after a
    // rebuild.
    SelectModificationItem(nullptr);
}

void UIEngineWindowModificationSelector::SelectModificationItem(const EngineModificationItem* item)
{
    // A repeated tap on the selected cell ends here and raises no event.
    if (item == m_SelectedItem)
        return;
    // Stored before the event, because the content's handler reads SelectedItem() to choose the
    // panel's state.
    m_SelectedItem = item;
    for (const Ref<Cell>& cell : GetSceneObject().GetComponentsInChildren<Cell>(Inactive::Include))
        cell->SetSelected(cell->Data() == item);
    SelectedModificationItemChange(this, item);
}

bool UIEngineWindowModificationSelector::ShowPointerOnModificationItem(const EngineModificationItem* item,
                                                                       Ref<Camera> camera)
{
    // An item outside the current row finds no cell, and pointers already shown then stay as they
    // are.
    const auto cell = FindFirst(m_ItemsWidgets, [&](const Ref<Cell>& widget) { return widget->Data() == item; });
    const Ref<UIHighlightPointer> pointers = Pointers();
    if (!cell || !pointers)
        return false;
    pointers->RemoveAllPointers();
    // At the cell as a control of the window, from the side where it hides neither the tabs above nor the other cells.
    pointers->ShowPointer(&cell->GetSceneObject(), Vec3(0), camera, Any(this));
    return true;
}

/// What a state of the panel shows.
struct UIEngineWindowModificationPanel::State
{
    // A member pointer picks one of the panel's three buttons without needing the panel itself;
    // null matches none of them and hides all three.
    Ref<UIBaseButton> UIEngineWindowModificationPanel::* button;
    const char* buttonCaption;
    bool picture;
    Vec3 imagePosition, backPosition;
    Pivot messagePivot;
    Vec3 messagePosition;
    bool price;
};

void UIEngineWindowModificationPanel::Describe(Fields<UIEngineWindowModificationPanel>& fields)
{
    using Panel = UIEngineWindowModificationPanel;
    fields.Required("m_MainImageBackSprite", &Panel::m_MainImageBackSprite);
    fields.Required("m_MainImage", &Panel::m_MainImage);
    fields.Required("m_InstallButton", &Panel::m_InstallButton);
    fields.Required("m_RedirectResearchButton", &Panel::m_RedirectResearchButton);
    fields.Required("m_RedirectModificationButton", &Panel::m_RedirectModificationButton);
    fields.Required("m_MessageLabel", &Panel::m_MessageLabel);
    fields.Required("m_ResourcesContainer", &Panel::m_ResourcesContainer);
}
REGISTER_CLASS(UIEngineWindowModificationPanel);

// Each call sets every widget that a state can change, so states may follow one another in any
// order without a leftover button, caption or message.
void UIEngineWindowModificationPanel::Display(const State& state, const EngineModificationItem* item,
                                              std::string message)
{
    for (Ref<UIBaseButton> UIEngineWindowModificationPanel::* button :
         {&UIEngineWindowModificationPanel::m_InstallButton, &UIEngineWindowModificationPanel::m_RedirectResearchButton,
          &UIEngineWindowModificationPanel::m_RedirectModificationButton})
    {
        const bool shown = button == state.button;
        (this->*button)->GetSceneObject().SetActive(shown);
        (this->*button)->SetCaption(shown ? LocMan::GetStr(state.buttonCaption) : "");
    }
    m_MainImageBackSprite->GetSceneObject().SetActive(state.picture);
    m_MainImageBackSprite->GetSceneObject().SetLocalPosition(state.backPosition);
    m_MainImage->GetSceneObject().SetActive(state.picture);
    m_MainImage->GetSceneObject().SetLocalPosition(state.imagePosition);
    // With the picture hidden the texture id goes back to 0, so the previous item's picture is not
    // kept.
    m_MainImage->SetTextureId(state.picture && item ? item->m_itemId : 0);
    m_MessageLabel->SetPivot(state.messagePivot);
    m_MessageLabel->GetSceneObject().SetLocalPosition(state.messagePosition);
    // An empty message hides the label altogether, as in the install state, which shows a price
    // instead.
    m_MessageLabel->GetSceneObject().SetActive(!message.empty());
    ShowText(m_MessageLabel, message);
    // Only switches the container on or off; its icons stay from the last price until
    // DisplayInstallPrice() replaces them.
    m_ResourcesContainer->SetActive(state.price);
}

void UIEngineWindowModificationPanel::DisplayEmptyState()
{
    Display({nullptr, "", false, IMAGE_POSITION_1, IMAGE_BACK_POSITION_1, Pivot::Center, MESSAGE_POSITION_1, false},
            nullptr, LocMan::GetStr("transinfo_win_ups_select_up"));
}

void UIEngineWindowModificationPanel::DisplayInstalledState(const EngineModificationItem& item)
{
    Display({nullptr, "", true, IMAGE_POSITION_2, IMAGE_BACK_POSITION_2, Pivot::Left, MESSAGE_POSITION_2, false}, &item,
            LocMan::GetStr("transinfo_win_ups_installed_desc"));
}

void UIEngineWindowModificationPanel::DisplayUnresearchedState(const EngineModificationItem& item)
{
    // The message and the button's tap lead to the same research, since both take it from
    // BlockingResearchOf().
    Display({&UIEngineWindowModificationPanel::m_RedirectResearchButton, "transinfo_win_ups_research_btn", true,
             IMAGE_POSITION_2, IMAGE_BACK_POSITION_2, Pivot::Left, MESSAGE_POSITION_3, false},
            &item, LocMan::GetStrFormat("transinfo_win_ups_need_research", GetModificationResearchName(item)));
}

void UIEngineWindowModificationPanel::DisplayInstallState(const EngineModificationItem& item)
{
    Display({&UIEngineWindowModificationPanel::m_InstallButton, "transinfo_win_ups_install_btn", true, IMAGE_POSITION_1,
             IMAGE_BACK_POSITION_1, Pivot::Center, MESSAGE_POSITION_1, true},
            &item, "");
    // Display() has made the container active but does not fill it.
    DisplayInstallPrice(item);
}

void UIEngineWindowModificationPanel::DisplayResearchedState(const EngineModificationItem& item,
                                                             const EngineModificationItem* previous)
{
    // Uses the install caption, but on the redirect button, whose tap selects the modification
    // before this one instead of buying anything.
    Display({&UIEngineWindowModificationPanel::m_RedirectModificationButton, "transinfo_win_ups_install_btn", true,
             IMAGE_POSITION_2, IMAGE_BACK_POSITION_2, Pivot::Left, MESSAGE_POSITION_3, false},
            &item, LocMan::GetStrFormat("transinfo_win_ups_need_another_up", previous ? previous->Name() : ""));
}

void UIEngineWindowModificationPanel::DisplayPreviewState()
{
    Display({nullptr, "", false, IMAGE_POSITION_1, IMAGE_BACK_POSITION_1, Pivot::Center, MESSAGE_POSITION_1, false},
            nullptr, LocMan::GetStr("transinfo_win_ups_need_craft_first"));
}

void UIEngineWindowModificationPanel::DisplayInstallPrice(const EngineModificationItem& item)
{
    // Removes the icons of the price shown before; without this they would pile up with each
    // selection.
    m_ResourcesContainer->DestroyChildren();
    const Pay price = item.GetPrice();
    // Money is turned into resource items so that it can be drawn like the rest: 500 silver, no
    // gold and two other items give three icons, silver first. A zero amount of money gets no
    // icon.
    std::vector<ItemPrice> icons;
    if (price.m_GameMoney > 0)
        icons.push_back({UIResourceItem::SILVER, price.m_GameMoney});
    if (price.m_RealMoney > 0)
        icons.push_back({UIResourceItem::GOLD, price.m_RealMoney});
    std::ranges::copy(price.m_Items, std::back_inserter(icons));
    for (const ItemPrice& icon : icons)
        if (const Ref<SceneObject> cell =
                Extensions::InstantiateChild(*m_ResourcesContainer, "Prefabs/GUI/Engine/Install Resource Item"))
        {
            if (const Ref<UIResourceItem> resource = cell->GetComponent<UIResourceItem>())
                resource->Init(icon.m_ItemId, icon.m_Amount, false);
            cell->SetName("Price");
        }
    // The icons share one name, which Init() changes, so the stable arrangement keeps the price's order.
    Extensions::ArrangeChildren(*m_ResourcesContainer, {220, 0, 0}, true);
}

std::string UIEngineWindowModificationPanel::GetModificationResearchName(const EngineModificationItem& item)
{
    const Ref<Research> research = BlockingResearchOf(item);
    return research ? research->Item()->Name() : "";
}

void UIEngineWindowModificationContent::Describe(Fields<UIEngineWindowModificationContent>& fields)
{
    fields.Required("m_ModificationSelector", &UIEngineWindowModificationContent::m_ModificationSelector);
    fields.Required("m_ModificationPanel", &UIEngineWindowModificationContent::m_ModificationPanel);
}
REGISTER_CLASS(UIEngineWindowModificationContent);

void UIEngineWindowModificationContent::OnInitialize()
{
    m_ModificationSelector->SelectedModificationItemChange.Add(
        this, [this](const auto&, const auto* item) { OnSelectionChanged(item); });
    // The buttons are wired once. Display() decides which of them can be seen, so no handler has
    // to be exchanged when the state changes.
    OnTap(this, m_ModificationPanel->InstallButton(), &UIEngineWindowModificationContent::Install);
    OnTap(this, m_ModificationPanel->RedirectResearchButton(), &UIEngineWindowModificationContent::RedirectToResearch);
    OnTap(this, m_ModificationPanel->RedirectModificationButton(),
          &UIEngineWindowModificationContent::SelectPreviousModification);
    RefreshPanel();
}

void UIEngineWindowModificationContent::OnDataChanging()
{
    // Relies on Data() still giving the old subject, so that the handler is taken off the engine
    // it was added to. Otherwise upgrades of the former engine would go on rebuilding this
    // section.
    if (const Ref<TransportEngine>& engine = Data().engine)
        engine->Modification().UpgradeEvent.RemoveAll(this);
}

void UIEngineWindowModificationContent::OnDataChanged()
{
    if (const Ref<TransportEngine>& engine = Data().engine)
        engine->Modification().UpgradeEvent.Add(this, &UIEngineWindowModificationContent::OnUpgraded);
    // The selector comes before the panel, because RefreshPanel() reads the selection that the
    // selector's rebuild clears.
    m_ModificationSelector->SetData(Data());
    RefreshPanel();
}

void UIEngineWindowModificationContent::WhenHidden()
{
    // The section starts without a selection when it is shown again. If something was selected,
    // the change event also redraws the panel and, with no guide pending, removes the pointers.
    m_ModificationSelector->SelectModificationItem(nullptr);
}

void UIEngineWindowModificationContent::OnUpgraded()
{
    // The subject is still the same engine, only at another level, so the selector is refreshed
    // directly instead of through SetData().
    m_ModificationSelector->Refresh();
    RefreshPanel();
}

void UIEngineWindowModificationContent::OnSelectionChanged(const EngineModificationItem* item)
{
    // Drawn first, so that the button the guide is about to point at is already active.
    RefreshPanel();
    // While a guide is pending, selecting its target moves the pointer on to the panel, and
    // another item or null leaves the pointers alone. Without a guide, a pointer left from an
    // earlier step no longer fits the selection and is removed.
    if (GuidePending() && item && item->m_itemId == m_ModificationItemToGuideTo->m_itemId)
        GuideToSelectedModification();
    else if (!GuidePending())
        RemoveAllPointers();
}

void UIEngineWindowModificationContent::RefreshPanel()
{
    UIEngineWindowModificationPanel& panel = *m_ModificationPanel;
    const EngineWindowSubject& subject = Data();
    const EngineModificationItem* selected = m_ModificationSelector->SelectedItem();
    // Tested before the selection, so an engine item shows the message about crafting it first,
    // whichever cell is tapped.
    if (subject.kind == EngineWindowSubject::Kind::EngineItem)
        return panel.DisplayPreviewState();
    const Ref<TransportEngine>& engine = subject.engine;
    if (!engine || !selected)
        return panel.DisplayEmptyState();
    const EngineModification& modification = engine->Modification();
    // The order of these tests matters. At level 1 with three modifications and all researches
    // finished, the first is installed, the second is the item for level 2 and can be bought, and
    // the third needs the second first. An unfinished research is reported before a predecessor
    // that is not installed.
    if (modification.IsModificationInstalled(selected->m_itemId))
        panel.DisplayInstalledState(*selected);
    else if (!selected->CheckUnlockResearches())
        panel.DisplayUnresearchedState(*selected);
    else if (modification.GetModificationItemForLevel(modification.Level() + 1) == selected)
        panel.DisplayInstallState(*selected);
    else
        panel.DisplayResearchedState(*selected, modification.GetPreviousModificationItemForItem(selected));
}

void UIEngineWindowModificationContent::Install()
{
    // The paid action runs on the enclosing window, and only an engine, not a catalogue item, can
    // be upgraded.
    const Ref<UIBaseWindow> window = GetSceneObject().GetComponentInParents<UIBaseWindow>();
    if (Data().kind != EngineWindowSubject::Kind::Engine || !window)
        return;
    // Null once the engine has left the fleet, which the rules refuse.
    const Ref<TransportEngine> engine = Data().EngineInFleet();
    // Used only for the name in the shop's purpose, which falls back to an empty key when there is
    // no item for the next level.
    const EngineModificationItem* next =
        engine ? engine->Modification().GetModificationItemForLevel(engine->Modification().Level() + 1) : nullptr;
    // The price comes from the engine, not from the selection. A retry calls Install() again and
    // so reads engine, price and next level afresh, whereas check and act keep the engine captured
    // by this call even if the section's subject changes meanwhile.
    PaidAction{
        .price = engine ? engine->Modification().GetUpgradePay() : Pay(),
        .shopPurpose = {"shop_purpose_install_modification", next ? next->m_itemNameKey : ""},
        .retry = [this] { Install(); },
        .check = [engine](OptionalOut<GameError> error) { return Modifications().CheckUpgradeEngine(engine, error); },
        .act =
            [engine] {
                // The sound plays only after success. No redraw is asked for here, since the
                // section listens to the engine's UpgradeEvent.
                if (Modifications().UpgradeEngine(engine))
                    SoundManager::Instance()->PlaySound("sfx_012");
            },
        .keepOpen = true}
        .Run(*window);
}

void UIEngineWindowModificationContent::RedirectToResearch()
{
    const EngineModificationItem* selected = m_ModificationSelector->SelectedItem();
    // Looked up anew at the tap, so a research finished since the panel was drawn is passed over;
    // with none left the tap does nothing.
    const Ref<Research> research = selected ? BlockingResearchOf(*selected) : nullptr;
    if (!research)
        return;
    // The research window shows where to tap, unlike its default.
    const UIResearchWindowContext context{.m_FocusResearchItemId = research->Item()->m_itemId,
                                          .m_FocusShowPointerFlag = true};
    // The context is built beforehand, because WhenHidden() clears the selection it is derived
    // from.
    WindowsManager::Instance()->CloseAllWindows();
    WindowsManager::Instance()->OpenWindow("UIResearchWindow", context, true, false);
}

void UIEngineWindowModificationContent::SelectPreviousModification()
{
    const auto& items = m_ModificationSelector->Items();
    // Steps back by one, not straight to the level that can be installed. On an engine at level 0
    // with the third item selected, one tap selects the second, and another, if the second's
    // research is finished, selects the first. The first item has no predecessor and stays
    // selected.
    if (const int index = IndexOf(items, m_ModificationSelector->SelectedItem()); index > 0)
        m_ModificationSelector->SelectModificationItem(items[static_cast<std::size_t>(index - 1)]);
}

void UIEngineWindowModificationContent::StartGuideInstallingModification(int itemId, Ref<Camera> pointersCamera)
{
    // Unusable arguments leave a guide that is already pending untouched.
    if (itemId <= 0 || !pointersCamera)
        return;
    const auto& modifications = ItemManager::Instance()->GetItems<EngineModificationItem>();
    // Searched in the whole catalogue, so the target need not be in the current row.
    const auto target = FindFirst(modifications, [&](const auto* item) { return item->m_itemId == itemId; });
    if (!target)
        return;
    // The two fields together make the guide pending. They must be set before
    // GuideToSelectedModification(), which dereferences the target.
    m_ModificationItemToGuideTo = target;
    m_GuidePointersCamera = pointersCamera;
    const EngineModificationItem* selected = m_ModificationSelector->SelectedItem();
    // Selecting the selected item again raises no change event, so the guide's second step has to
    // be started here.
    if (selected && selected->m_itemId == itemId)
        GuideToSelectedModification();
    else
        m_ModificationSelector->ShowPointerOnModificationItem(target, pointersCamera);
}

void UIEngineWindowModificationContent::GuideToSelectedModification()
{
    const Ref<TransportEngine>& engine = Data().engine;
    const EngineModificationItem* target = m_ModificationItemToGuideTo;
    const Ref<UIHighlightPointer> pointers = Pointers();
    // A target that is already installed needs no pointer, yet the guide still ends below.
    if (engine && pointers && !engine->Modification().IsModificationInstalled(target->m_itemId))
    {
        const EngineModification& modification = engine->Modification();
        const UIEngineWindowModificationPanel& panel = *m_ModificationPanel;
        // Follows the order of RefreshPanel(), so that the pointer lands on the button the panel
        // shows: research first, then installation if the target is the next level, else the way
        // to the previous modification.
        const Ref<UIBaseButton> anchor =
            !target->CheckUnlockResearches() ? panel.RedirectResearchButton()
            : modification.GetModificationItemForLevel(modification.Level() + 1) == target &&
                    m_ModificationSelector->SelectedItem() == target
                ? panel.InstallButton()
                : panel.RedirectModificationButton();
        pointers->RemoveAllPointers();
        pointers->ShowPointer(&anchor->GetSceneObject(), {}, m_GuidePointersCamera, Any(this));
    }
    // Ends the guide. GuidePending() is false from here on, so the next change of selection
    // removes the pointer.
    m_ModificationItemToGuideTo = nullptr;
    m_GuidePointersCamera = nullptr;
}
