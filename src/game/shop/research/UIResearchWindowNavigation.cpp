/*
 * Fills the drawer with the researches that unlock transports in the current tree, and slides it
 * open and shut. Data goes down in three steps: the drawer picks the page whose id matches the
 * layout, gives it the list of nodes, and the page hands one research to each of its items. A
 * press travels back up the same way, each level raising its own event for the one above. The
 * pages point into m_DisplayingNodes, so they have to let go before that list is replaced.
 */
#include "game/shop/research/UIResearchWindowNavigation.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/core/util/Extensions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/items/UIBaseImage.h"
#include "toolkit/tweens/UITweener.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/layout/UIGrid.h"

#include <algorithm>

void UIResearchWindowNavigationItem::Describe(Fields<UIResearchWindowNavigationItem>& fields)
{
    fields.Required("m_MainImage", &UIResearchWindowNavigationItem::m_MainImage);
    fields.Required("m_BackgroundSprite", &UIResearchWindowNavigationItem::m_BackgroundSprite);
    fields.Required("m_SelectButton", &UIResearchWindowNavigationItem::m_SelectButton);
}
REGISTER_CLASS(UIResearchWindowNavigationItem);

void UIResearchWindowNavigationItem::OnInitialize()
{
    m_SelectButton->OnButtonClick.Add(this, [this] { SelectButtonClick(this); });
}

void UIResearchWindowNavigationItem::OnDataChanged()
{
    const Ref<Research> research = Data();
    if (!research)
        return m_MainImage->SetTextureId(0);
    const ResearchItem& item = *research->Item();
    m_MainImage->SetTextureId(item.m_itemId);
    // Full opacity needs both: a finished research whose item still fails CheckUnlock stays
    // semitransparent.
    const bool open = research->State() == ResearchState::Researched && item.CheckUnlock();
    m_MainImage->SetColor(open ? OPAQUE_COLOR : SEMITRANSPARENT_COLOR);
    const bool gold =
        item.m_ResearchType == ResearchType::RegularGold || item.m_ResearchType == ResearchType::SpecialGold;
    m_BackgroundSprite->SetSpriteName(gold ? GOLD_SPRITE : BLUE_SPRITE);
}

void UIResearchWindowNavigationLayout::Describe(Fields<UIResearchWindowNavigationLayout>& fields)
{
    fields.Required("m_LayoutId", &UIResearchWindowNavigationLayout::m_LayoutId);
    fields.Optional("m_ContentSize", &UIResearchWindowNavigationLayout::m_ContentSize);
}
REGISTER_CLASS(UIResearchWindowNavigationLayout);

void UIResearchWindowNavigationLayout::OnInitialize()
{
    m_Widgets = GetComponentsInChildren<UIResearchWindowNavigationItem>(Inactive::Include);
    // The slots follow the order of their object names, and the first one gets the leftmost node,
    // so renaming an object can move its slot.
    std::ranges::stable_sort(m_Widgets, {}, [](const auto& item) { return item->GetSceneObject().Name(); });
    for (const auto& item : m_Widgets)
        item->SelectButtonClick.Add(this, [this](Ref<UIResearchWindowNavigationItem> pressed) {
            if (pressed && pressed->Data())
                ResearchSelect(this, pressed->Data());
        });
}

void UIResearchWindowNavigationLayout::OnDataChanged()
{
    for (const auto& item : m_Widgets)
        item->SetData(nullptr);
    if (!Data())
        return;
    const Ref<ResearchManager> researches = ResearchManager::Instance();
    // The longer side is cut: five slots and seven nodes show the first five nodes, while five
    // slots and three nodes leave two slots empty, to be switched off below.
    const std::size_t count = std::min(m_Widgets.size(), Data()->size());
    for (std::size_t index = 0; index < count; ++index)
        m_Widgets[index]->SetData(researches ? researches->FindResearch((*Data())[index].id) : nullptr);
    // A slot without a research would be a bare frame: the others close up in the middle.
    for (const auto& item : m_Widgets)
        item->GetSceneObject().SetActive(item->Data() != nullptr);
    // Comes after the switching, so that the row is laid out for the slots now in use.
    if (const Ref<CellGrid> row = GetComponentInChildren<CellGrid>(Inactive::Include))
        row->Reposition();
}

void UIResearchWindowNavigation::Describe(Fields<UIResearchWindowNavigation>& fields)
{
    fields.Required("m_Content", &UIResearchWindowNavigation::m_Content);
    fields.Required("m_OpenButton", &UIResearchWindowNavigation::m_OpenButton);
    fields.Required("m_CloseButton", &UIResearchWindowNavigation::m_CloseButton);
    fields.Required("m_LargeCloseButton", &UIResearchWindowNavigation::m_LargeCloseButton);
}
REGISTER_CLASS(UIResearchWindowNavigation);

void UIResearchWindowNavigation::OnInitialize()
{
    m_LayoutWidgets = GetComponentsInChildren<UIResearchWindowNavigationLayout>(Inactive::Include);
    m_Content->SetLocalPosition(CLOSED_CONTENT_POSITION);
    m_OpenButton->SetActive(true);
    m_CloseButton->SetActive(false);
    m_LargeCloseButton->SetActive(false);
    m_OpenButton->OnButtonClick.Add(this, [this] { SetContentOpened(true); });
    m_CloseButton->OnButtonClick.Add(this, [this] { SetContentOpened(false); });
    m_LargeCloseButton->OnButtonClick.Add(this, [this] { SetContentOpened(false); });
    for (const auto& page : m_LayoutWidgets)
    {
        // The page gathers its items when it is initialized, and needs them before its first
        // SetData, or there would be no slots to fill.
        page->Initialize();
        page->ResearchSelect.Add(this, [this](Ref<UIResearchWindowNavigationLayout>, Ref<Research> research) {
            ResearchSelect(this, research);
        });
    }
}

// Gathers the researches named in the transports' locks that this tree contains, ordered by x. If
// two transports both need research 12, it is listed once. The nodes are copies, so the list does
// not point into the layout.
std::vector<ResearchTreeLayoutNode> UIResearchWindowNavigation::TransportNodes(const ResearchTreeLayout& layout)
{
    std::vector<ResearchTreeLayoutNode> nodes;
    nodes.reserve(16);
    for (const TransportItem* transport : ItemManager::Instance()->GetItems<TransportItem>())
        for (const int id : transport->m_LockParametersEx.m_Researches)
            if (const ResearchTreeLayoutNode* node = layout.FindNode(id);
                node && !FindBy(nodes, &ResearchTreeLayoutNode::id, id))
                nodes.push_back(*node);
    // Nodes with the same x keep the order in which the transports named them.
    std::ranges::stable_sort(nodes, {}, &ResearchTreeLayoutNode::x);
    return nodes;
}

void UIResearchWindowNavigation::OnDataChanged()
{
    m_DisplayingLayout = nullptr;
    // Every page is emptied before m_DisplayingNodes is refilled below, because the page on show
    // holds a pointer to that list.
    for (const auto& page : m_LayoutWidgets)
    {
        Extensions::SetActiveAndUpdateWidgets(page->GetSceneObject(), false);
        page->SetData(nullptr);
    }
    // A layout whose id matches no page leaves m_DisplayingLayout null, a case that Slide allows
    // for.
    if (const ResearchTreeLayout* layout = Data())
        if ((m_DisplayingLayout = FindBy(m_LayoutWidgets, &UIResearchWindowNavigationLayout::LayoutId, layout->id)))
        {
            m_DisplayingNodes = TransportNodes(*layout);
            Extensions::SetActiveAndUpdateWidgets(m_DisplayingLayout->GetSceneObject(), true);
            m_DisplayingLayout->SetData(&m_DisplayingNodes);
        }
    // The open position depends on the page, so a change of tree has to move an open drawer too.
    Slide();
}

void UIResearchWindowNavigation::SetContentOpened(bool opened)
{
    // The exchange answers the former state, so asking for the current one again starts no new
    // animation.
    if (std::exchange(m_ContentOpened, opened) != opened)
        Slide();
}

void UIResearchWindowNavigation::Slide()
{
    // Also runs while the window is torn down, when its parts may have gone before it.
    ShowPart(m_OpenButton, !m_ContentOpened);
    ShowPart(m_CloseButton, m_ContentOpened);
    ShowPart(m_LargeCloseButton, m_ContentOpened);
    if (!m_Content)
        return;
    // With a page whose content size is 300, an open drawer goes to (0, 300, 0); with no page it
    // goes to the origin.
    const Vec3 target = !m_ContentOpened     ? CLOSED_CONTENT_POSITION
                        : m_DisplayingLayout ? Vec3(0, m_DisplayingLayout->ContentSize(), 0)
                                             : Vec3(0);
    TweenPosition::Begin(*m_Content, ANIMATION_DURATION, target);
}
