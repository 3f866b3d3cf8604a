/*
 * Draws one research of the tree and opens a window that suits its state when it is tapped.
 * Refresh does the drawing: ShowCommon fills what depends on the item, ChooseLook reduces state
 * and lock to one Look, and ShowLook applies that look's switches and colours. The countdown is
 * updated apart from this, on each frame. A node may hold no research, so the methods test Data()
 * before they use it.
 */
#include "game/shop/research/UIResearchTreeNode.h"

#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/common/IWidgetLocator.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ids/ResourceIds.h"
#include "game/core/util/Extensions.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchRapidProxy.h"
#include "game/fleet/research/ResearchUtility.h"
#include "game/gui/UiUtility.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/gui/windows/WindowKit.h"
#include "game/shop/research/UIResearchInfoWindowContext.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
// Does nothing for a null part, so ShowLook can apply a row without testing each part.
void Switch(const Ref<SceneObject>& part, bool shown)
{
    if (part)
        Extensions::SetActiveAndUpdateWidgets(*part, shown);
}

template <class Widget>
void Paint(const Ref<Widget>& widget, const Color& color)
{
    if (widget)
        widget->SetColor(color);
}
} // namespace

void UIResearchTreeNode::Describe(Fields<UIResearchTreeNode>& fields)
{
    fields.Required("m_ItemNameLabel", &UIResearchTreeNode::m_ItemNameLabel);
    fields.Required("m_ResearchingTimeLabel", &UIResearchTreeNode::m_ResearchingTimeLabel);
    fields.Required("m_ItemImage", &UIResearchTreeNode::m_ItemImage);
    fields.Required("m_InfoButton", &UIResearchTreeNode::m_InfoButton);
    fields.Required("m_MainButton", &UIResearchTreeNode::m_MainButton);
    fields.Required("m_BackgroundSprite", &UIResearchTreeNode::m_BackgroundSprite);
    fields.Required("m_ResearchingContent", &UIResearchTreeNode::m_ResearchingContent);
    fields.Required("m_ResearchedContent", &UIResearchTreeNode::m_ResearchedContent);
    fields.Required("m_ResearchingLabel", &UIResearchTreeNode::m_ResearchingLabel);
    fields.Required("m_GlowSprite", &UIResearchTreeNode::m_GlowSprite);
    fields.Required("m_ResearchPoints", &UIResearchTreeNode::m_ResearchPoints);
}
REGISTER_CLASS(UIResearchTreeNode);

void UIResearchTreeNode::OnInitialize()
{
    // The fixed text and the handlers need setting only once: the handlers read Data() when
    // tapped, so they also fit a research assigned later.
    ShowTextKey(m_ResearchingLabel, "research_widget_researching_label");
    OnTap(this, m_MainButton, &UIResearchTreeNode::OnMainButton);
    OnTap(this, m_InfoButton, &UIResearchTreeNode::OnInfoButton);
}

void UIResearchTreeNode::Refresh()
{
    ShowCommon();
    ShowLook(ChooseLook());
    // Looked up here for OnInfoButton. Without data it becomes null, so a reused node does not
    // keep the item of its previous research.
    m_TransportItemUnlockedByThisResearch =
        Data() ? ResearchUtility::GetTransportItemUnlockedByResearch(Data()->Item()->m_itemId) : nullptr;
}

void UIResearchTreeNode::ShowCommon()
{
    const Ref<Research> research = Data();
    // Blanks the name, picture and points, so that a reused node shows nothing of the research it
    // held before.
    if (!research)
    {
        m_BackgroundSprite->SetSpriteName(REGULAR_SPRITE_NAME);
        ShowText(m_ItemNameLabel, "");
        m_ItemImage->SetTextureId(0);
        m_ResearchPoints->Display(0, 0);
        return;
    }
    const ResearchItem& item = *research->Item();
    // Regular and Special share the blue slot and its tinted glow; every other type gets the gold
    // slot with the untinted glow.
    const bool blue = item.m_ResearchType == ResearchType::Regular || item.m_ResearchType == ResearchType::Special;
    m_BackgroundSprite->SetSpriteName(blue ? REGULAR_SPRITE_NAME : GOLD_SPRITE_NAME);
    m_GlowSprite->SetColor(blue ? GLOW_DARK_COLOR : GLOW_BASE_COLOR);
    ShowText(m_ItemNameLabel, item.Name());
    m_ItemImage->SetTextureId(item.m_itemId);
    const Pay price = research->GetStartResearchingPay();
    // Of the whole price only the research points appear on the node: 3 points and 500 silver show
    // 3. A price without points displays 0.
    const ItemPrice* points = FindBy(price.m_Items, &ItemPrice::m_ItemId, ResourceIds::kResearchPoint);
    if (points)
        m_ResearchPoints->Display(points->m_ItemId, points->m_Amount);
    else
        m_ResearchPoints->Display(0, 0);
}

UIResearchTreeNode::Look UIResearchTreeNode::ChooseLook() const
{
    const Ref<Research> research = Data();
    if (!research)
        return Look::Default;
    switch (research->State())
    {
    case ResearchState::NotResearched:
        // Called without an error to fill, because the node shows only whether the research is
        // locked and leaves the reason to the information window.
        return research->Item()->CheckUnlock() ? Look::NotResearchedNotLocked : Look::NotResearchedLocked;
    case ResearchState::Researching: return Look::Researching;
    case ResearchState::Researched:
        // Being researched does not settle the lock: a finished research whose item fails
        // CheckUnlock gets the darker look.
        return research->Item()->CheckUnlock() ? Look::ResearchedNotLocked : Look::ResearchedLocked;
    }
    return Look::Default;
}

void UIResearchTreeNode::ShowLook(Look look)
{
    // The settings of one look. The rows below fill it by position, so a change in the order of
    // these members must be made in every row too; swapped bools would still compile.
    struct Row
    {
        bool glow;
        Color background, name, picture;
        bool researching, researched, points;
    };
    constexpr Color bright = OPAQUE_COLOR, dark = OPAQUE_DARK_COLOR, faded = SEMITRANSPARENT_COLOR;
    // For example, NotResearchedLocked has no glow, a background at 0.6 brightness, a picture at
    // 0.4 opacity and no points. The points appear in one look only, that of a research which is
    // unlocked and not yet started.
    const Row row = [&]() -> Row {
        switch (look)
        {
        case Look::NotResearchedNotLocked: return {true, bright, bright, bright, false, false, true};
        case Look::NotResearchedLocked: return {false, dark, bright, faded, false, false, false};
        case Look::Researching: return {false, dark, bright, faded, true, false, false};
        case Look::ResearchedLocked: return {false, dark, bright, faded, false, true, false};
        case Look::ResearchedNotLocked: return {true, bright, bright, bright, false, true, false};
        case Look::Default: break;
        }
        return {true, bright, bright, bright, false, false, false};
    }();
    // Every part is set on or off for each look, so nothing of the previous look stays behind.
    Switch(SceneObjectOf(m_GlowSprite), row.glow);
    m_BackgroundSprite->SetColor(row.background);
    Paint(m_ItemNameLabel, row.name);
    m_ItemImage->SetColor(row.picture);
    Switch(m_ResearchingContent, row.researching);
    Switch(m_ResearchedContent, row.researched);
    Switch(SceneObjectOf(m_ResearchPoints), row.points);
}

void UIResearchTreeNode::EachFrame()
{
    // The remaining time changes without a change of data, so Refresh would not keep it current.
    // In other states the text is left alone.
    if (Data() && Data()->State() == ResearchState::Researching)
        ShowText(m_ResearchingTimeLabel, Tools::GetHHMMSStime(Data()->RemainingTime()));
}

void UIResearchTreeNode::OnMainButton()
{
    if (!Data())
        return;
    // The state is read at the tap and not taken from the last drawing, so a research that has
    // finished meanwhile leads to its information.
    if (Data()->State() == ResearchState::Researching)
        return OpenRapidWindow();
    OpenInfoWindow();
}

void UIResearchTreeNode::OnInfoButton()
{
    if (!Data())
        return;
    if (Data()->State() == ResearchState::Researching)
        return OpenRapidWindow();
    // The one difference from the main button: if the research unlocks a transport item, that
    // item's information opens instead of the research's.
    if (m_TransportItemUnlockedByThisResearch)
        return UiUtility::ShowObjectInformationWindow(m_TransportItemUnlockedByThisResearch);
    OpenInfoWindow();
}

void UIResearchTreeNode::OpenRapidWindow()
{
    // The window works on a proxy around the research. Both callers have made sure that Data() is
    // not null.
    WindowsManager::Instance()->OpenWindow("UIRapidWindow", Make<ResearchRapidProxy>(Data()), false, false);
}

void UIResearchTreeNode::OpenInfoWindow()
{
    // The context must be exactly this type: UIResearchInfoWindow closes itself when it is opened
    // with any other.
    WindowsManager::Instance()->OpenWindow("UIResearchInfoWindow", UIResearchInfoWindowContext{Data()}, false, false);
}
