/*
 * Runs the academy's window in two modes, ordinary administrators and experts, over one set of
 * pages that lists the administrator kinds the player owns. Opening sorts the quarter's contracts
 * by level, builds the pages and calls Refresh; later a checkbox, the guide or a page turn changes
 * the mode or the index. The display methods set m_SelectedContract along with the price, and
 * CourseOnShow joins it with the page's kind and the mode into a course. That course decides
 * whether the start button is locked and what a tap pays for, so the price must be updated before
 * the button.
 */
#include "game/windows/city/quarters/UIAcademyWindow.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "game/city/quarters/AcademyCourses.h"
#include "game/city/quarters/BaseQuarterLogic.h"
#include "game/common/ids/TextureIds.h"
#include "game/economy/ItemManager.h"
#include "game/economy/drops/Drop.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/ResourceItem.h"
#include "game/economy/items/SimpleItems.h"
#include "game/fleet/contracts/Contract.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/PaidAction.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/sound/SoundManager.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICheckbox.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

namespace
{
constexpr int kSilhouette = TextureIds::kAdministrator;

int Owned(int itemId)
{
    return InventoryManager::Instance()->GetSlot(itemId)->Amount();
}
} // namespace

void UIAcademyAdminItem::Describe(Fields<UIAcademyAdminItem>& fields)
{
    fields.Required("m_adminTexture", &UIAcademyAdminItem::m_adminTexture);
    fields.Required("m_AmountLabel", &UIAcademyAdminItem::m_AmountLabel);
    fields.Optional("m_AmountPlate", &UIAcademyAdminItem::m_AmountPlate);
    fields.Optional("m_LackColor", &UIAcademyAdminItem::m_LackColor);
}
REGISTER_CLASS(UIAcademyAdminItem);

// Stores the figures without writing them; the labels change only when Refresh is called.
void UIAcademyAdminItem::Init(int itemId, int amount, int cost)
{
    m_adminTexture->SetTextureId(itemId);
    m_Amount = amount;
    m_Cost = cost;
}

// With costs on show, 3 owned of 5 needed reads "3/5" in m_LackColor, and 5 of 5 turns white.
// Without them 3 reads "x3", and a single administrator gets no label at all.
void UIAcademyAdminItem::Refresh(bool showCost)
{
    const bool shown = showCost || m_Amount >= 2;
    m_AmountLabel->SetActive(shown);
    if (m_AmountPlate)
        m_AmountPlate->SetActive(shown);
    if (showCost)
    {
        ShowText(m_AmountLabel, Format("{0}/{1}", m_Amount, m_Cost));
        m_AmountLabel->SetColor(m_Amount < m_Cost ? m_LackColor : Colors::kWhite);
    }
    else if (shown)
    {
        ShowText(m_AmountLabel, "x" + ToText(m_Amount));
        m_AmountLabel->SetColor(Colors::kWhite);
    }
}

void UIAcademyWindow::Describe(Fields<UIAcademyWindow>& fields)
{
    fields.Required("m_WindowCaption", &UIAcademyWindow::m_WindowCaption);
    fields.Required("m_DescriptionLabel", &UIAcademyWindow::m_DescriptionLabel);
    fields.Required("m_StartButton", &UIAcademyWindow::m_StartButton);
    fields.Required("m_CloseButton", &UIAcademyWindow::m_CloseButton);
    fields.Optional("m_ScrollUpButton", &UIAcademyWindow::m_ScrollUpButton);
    fields.Optional("m_ScrollDownButton", &UIAcademyWindow::m_ScrollDownButton);
    fields.Required("m_AdminItemsPanel", &UIAcademyWindow::m_AdminItemsPanel);
    fields.Optional("m_NobodyNote", &UIAcademyWindow::m_NobodyNote);
    fields.Required("m_PageTemplate", &UIAcademyWindow::m_PageTemplate);
    fields.Required("m_ResourceItem", &UIAcademyWindow::m_ResourceItem);
    fields.Required("m_AdminImage", &UIAcademyWindow::m_AdminImage);
    fields.Required("m_AdministratorsCheckBox", &UIAcademyWindow::m_AdministratorsCheckBox);
    fields.Required("m_GoldAdministratorsCheckBox", &UIAcademyWindow::m_GoldAdministratorsCheckBox);
    fields.Optional("m_GoldObjects", &UIAcademyWindow::m_GoldObjects);
    fields.Optional("m_NormalObjects", &UIAcademyWindow::m_NormalObjects);
    fields.Optional("m_DraggablePanel", &UIAcademyWindow::m_DraggablePanel);
    fields.Message("ShowOfficeGuide", &UIAcademyWindow::ShowOfficeGuide);
}
REGISTER_CLASS(UIAcademyWindow);

void UIAcademyWindow::OnOpened(const Any& context)
{
    m_QuarterLogic = context.As<BaseQuarterLogic>();
    if (!m_QuarterLogic)
        return Close();
    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_StartButton, &UIAcademyWindow::OnStartButtonClick);
    ShowText(m_WindowCaption, m_QuarterLogic->Item()->Name());
    // The contracts must be read before the pages are built, because CreatePages finds each page's
    // cost through TrainingFor.
    ReadContracts();
    CreatePages();
    OnTap(this, m_ScrollUpButton, [this] { TurnPages(-1); });
    OnTap(this, m_ScrollDownButton, [this] { TurnPages(1); });
    // Level 1 stays on the page where the panel starts; level 3 asks for page 2.
    if (m_DraggablePanel && m_QuarterLogic->Level() >= 2)
        m_DraggablePanel->MoveToPage(m_QuarterLogic->Level() - 1);
    Refresh();
    // Only the box that is switched on changes the mode. The one switched off also reports a click
    // state, which is ignored so that one change does not set the mode twice.
    Listen(this, m_AdministratorsCheckBox->OnCheckboxClick, [this](auto, bool on) {
        if (on)
            SetMode(AdministratorWindowState::Administrator);
    });
    Listen(this, m_GoldAdministratorsCheckBox->OnCheckboxClick, [this](auto, bool on) {
        if (on)
            SetMode(AdministratorWindowState::GoldAdministrator);
    });
}

void UIAcademyWindow::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_018");
}

void UIAcademyWindow::ReadContracts()
{
    const auto contracts = ItemManager::Instance()->GetItems<ContractItem>(m_QuarterLogic->Item()->m_contracts);
    // The first level 1 contract serves all ordinary training. If there is none the pointer is
    // null, and SetPriceByContract logs that and hides the price.
    const auto first = std::ranges::find(contracts, 1, &ContractItem::m_itemLevel);
    m_ContractItemForAdministrator = first == contracts.end() ? nullptr : *first;
    // All level 2 contracts are kept, since each may take a different administrator kind as part
    // of its price.
    m_ContractItemForGoldAdministrator =
        Filtered(contracts, [](const ContractItem* contract) { return contract->m_itemLevel == 2; });
}

// Finds the expert contract whose start price asks for this kind of administrator, or null if none
// does. Other items in the price, such as resources, are passed over.
const ContractItem* UIAcademyWindow::TrainingFor(int administratorItemId) const
{
    for (const ContractItem* contract : m_ContractItemForGoldAdministrator)
        for (const ItemPrice& item : contract->GetStartPrice().m_Items)
            if (FindItem<AdministratorItem>(item.m_ItemId))
            {
                // Only the first administrator of a price counts, and the first contract for a kind wins.
                if (item.m_ItemId == administratorItemId)
                    return contract;
                break;
            }
    return nullptr;
}

void UIAcademyWindow::CreatePages()
{
    m_AdminItemsForDisplay.clear();
    // Kinds of which the player owns none get no page. The order of this list is the order of the
    // pages, and EachFrame and KindOnShow rely on that when they use the page number as an index.
    for (const AdministratorItem* kind : AcademyCourses::OrdinaryKinds())
        if (const int amount = Owned(kind->m_itemId); amount > 0)
            m_AdminItemsForDisplay.push_back({kind->m_itemId, amount});
    RebuildChildren(*m_AdminItemsPanel, m_PageTemplate, m_AdminItemsForDisplay,
                    [this](UIAcademyAdminItem& page, const ItemPrice& admin) {
                        // Stays 0 when no expert contract takes this kind; with 3 owned, the page
                        // then reads "3/0" in white.
                        int cost = 0;
                        if (const ContractItem* training = TrainingFor(admin.m_ItemId))
                            for (const ItemPrice& item : training->GetStartPrice().m_Items)
                                if (item.m_ItemId == admin.m_ItemId)
                                    cost = item.m_Amount;
                        page.Init(admin.m_ItemId, admin.m_Amount, cost);
                        m_AdminItems.push_back(&page);
                    });
    if (m_NobodyNote)
        m_NobodyNote->SetActive(m_AdminItemsForDisplay.empty());
}

// A positive count means further down the list, which is a negative step for ScrollPage.
void UIAcademyWindow::TurnPages(int count)
{
    if (m_DraggablePanel)
        m_DraggablePanel->ScrollPage(-count);
}

// Watches the panel's position, so dragging and the scroll buttons are both noticed here without
// an event from either.
void UIAcademyWindow::EachFrame()
{
    if (!m_DraggablePanel || m_AdminItemsForDisplay.empty())
        return;
    // The offset divided by the page size gives the page: at 190 with pages of 100, 1.9 rounds to
    // 2. The page therefore changes halfway through a scroll.
    const int page = RoundToInt(m_DraggablePanel->GetSceneObject().LocalPosition().y / m_DraggablePanel->m_PageSize);
    // Positions dragged past either end are ignored, which keeps the last valid index, and an
    // unchanged page costs no further work.
    if (page < 0 || page >= CountOf(m_AdminItemsForDisplay) || page == m_CurrentIndex)
        return;
    m_CurrentIndex = page;
    // Only experts have a price and picture that depend on the page. ShowExpert goes first because
    // it sets the contract that ShowStartButton judges.
    if (IsTrainingExperts())
        ShowExpert();
    ShowStartButton();
}

// Returns 0 when no page is on show, for instance when the player owns no administrators;
// ShowExpert takes 0 as nothing to train.
int UIAcademyWindow::KindOnShow() const
{
    return m_CurrentIndex >= 0 && m_CurrentIndex < CountOf(m_AdminItemsForDisplay)
               ? m_AdminItemsForDisplay[m_CurrentIndex].m_ItemId
               : 0;
}

void UIAcademyWindow::SetMode(AdministratorWindowState mode)
{
    m_CurrentWindowState = mode;
    Refresh();
}

// Mode 0 stands for ordinary administrators and 1 for experts; with both in the list, experts win
// because they are handled last. SetMode is called outright, so the change does not hang on
// SetChecked raising OnCheckboxClick.
void UIAcademyWindow::ShowOfficeGuide(const std::vector<int>& modes)
{
    if (Contains(modes, 0))
    {
        m_AdministratorsCheckBox->SetChecked(true);
        m_GoldAdministratorsCheckBox->SetChecked(false);
        SetMode(AdministratorWindowState::Administrator);
    }
    if (Contains(modes, 1))
    {
        m_GoldAdministratorsCheckBox->SetChecked(true);
        m_AdministratorsCheckBox->SetChecked(false);
        SetMode(AdministratorWindowState::GoldAdministrator);
    }
}

void UIAcademyWindow::Refresh()
{
    const bool experts = IsTrainingExperts();
    // The pages are shared by both modes, so each must switch between the owned amount and the
    // owned/cost form.
    for (const auto& page : m_AdminItems)
        if (page)
            page->Refresh(experts);
    for (const auto& object : m_NormalObjects)
        object->SetActive(!experts);
    for (const auto& object : m_GoldObjects)
        object->SetActive(experts);
    if (experts)
    {
        ShowTextKey(m_DescriptionLabel, "office_experts");
        ShowExpert();
    }
    else
    {
        m_AdminImage->SetTextureId(kSilhouette);
        ShowText(m_DescriptionLabel, m_QuarterLogic->Item()->Description());
        SetPriceByContract(m_ContractItemForAdministrator);
    }
    // Comes last, since both branches above may replace or clear the selected contract.
    ShowStartButton();
}

void UIAcademyWindow::ShowExpert()
{
    const int kind = KindOnShow();
    const ContractItem* training = kind != 0 ? TrainingFor(kind) : nullptr;
    const bool rewards = training && !training->m_rewardItems.empty();
    // Shows whom the course yields: the contract's first reward, or the silhouette when there is
    // no contract or no reward.
    m_AdminImage->SetTextureId(rewards ? training->m_rewardItems.front().m_ItemId : kSilhouette);
    // A price that is not shown is not charged either.
    if (training)
        SetPriceByContract(training);
    else
        HidePrice();
}

// Shows one part of the price and selects the contract with it. Gold comes before silver, and
// silver before the first resource, so a price of 5 gold and 200 silver shows only the 5 gold.
void UIAcademyWindow::SetPriceByContract(const ContractItem* contract)
{
    if (!contract)
    {
        Log::Error("Cannot find any contract item in quarter");
        return HidePrice();
    }
    // The price is asked of a temporary Contract made for this quarter, not read from the item as
    // TrainingFor does.
    const Pay price = Make<Contract>(ContractData(*m_QuarterLogic, *contract))->GetStartPrice();
    // Selected before the price is sorted out; the failing path below clears it again through
    // HidePrice.
    m_SelectedContract = contract;
    m_ResourceItem->SetActive(true);
    if (price.m_RealMoney >= 1)
        return m_ResourceItem->Init(UIResourceItem::GOLD, price.m_RealMoney, true);
    if (price.m_GameMoney >= 1)
        return m_ResourceItem->Init(UIResourceItem::SILVER, price.m_GameMoney, true);
    // Administrators in the price are skipped here, as only a ResourceItem matches; their cost
    // stands on the page itself.
    const auto resource = std::ranges::find_if(
        price.m_Items, [](const ItemPrice& item) { return FindItem<ResourceItem>(item.m_ItemId) != nullptr; });
    if (resource == price.m_Items.end())
    {
        Log::Error("Cannot find any resource in contract start price");
        return HidePrice();
    }
    m_ResourceItem->Init(resource->m_ItemId, resource->m_Amount, true);
}

// Dropping the contract together with the widget means that CourseOnShow carries a null contract
// while no price is visible.
void UIAcademyWindow::HidePrice()
{
    m_ResourceItem->SetActive(false);
    m_SelectedContract = nullptr;
}

// Takes a copy of the present choice, so a course already handed out does not change when the page
// or mode does.
AcademyCourses::Course UIAcademyWindow::CourseOnShow() const
{
    return {.academy = m_QuarterLogic,
            .contract = m_SelectedContract,
            .kind = KindOnShow(),
            .experts = IsTrainingExperts()};
}

void UIAcademyWindow::ShowStartButton()
{
    const bool can = AcademyCourses::CanBegin(CourseOnShow());
    m_StartButton->SetLocked(!can);
    // The colour is set apart from the lock, and a button without a sprite is merely locked.
    if (const Ref<UISprite> face = m_StartButton->GetComponentInChildren<UISprite>())
        face->SetSpriteName(can ? "green_button" : "grey_button");
}

void UIAcademyWindow::OnStartButtonClick()
{
    const AcademyCourses::Course course = CourseOnShow();
    // Asked again because the lock dates from the last ShowStartButton, and because retry comes
    // through here as well.
    if (!AcademyCourses::CanBegin(course))
        return;
    // The price, check and act parts all use the course captured at the tap, so turning a page
    // meanwhile cannot charge for one course and begin another. A retry starts over and reads
    // whatever is on show by then.
    PaidAction{.price = AcademyCourses::PriceOf(course),
               .shopPurpose = {"shop_purpose_create_contract", m_QuarterLogic->Item()->m_itemNameKey},
               .retry = [this] { OnStartButtonClick(); },
               .check = [course](OptionalOut<GameError> error) { return AcademyCourses::Check(course, error); },
               .act =
                   [this, course] {
                       // Without a drop the flying animation is left out, but the sound below
                       // still plays.
                       if (const Ptr<ItemDrop> drop = AcademyCourses::Begin(course))
                           UiUtility::ShowFlyAnimationForDrop(UiUtility::TopLayerPosition(m_StartButton), *drop);
                       SoundManager::Instance()->PlaySound("sfx_023");
                   }}
        .Run(*this);
}
