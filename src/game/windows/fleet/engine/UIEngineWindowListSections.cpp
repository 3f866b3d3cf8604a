/*
 * Fills horizontal strips of item icons for an engine or wagon. A change of data empties the strip
 * and asks the subclass for ids through Elements(); ShowItemStrip() then creates, names and
 * arranges the icons and decides between centring and scrolling. The two subclasses supply just
 * the ids and a constant look: one lists the wagons of an engine, the other the distinct rewards
 * of matching contracts.
 */
#include "game/windows/fleet/engine/UIEngineWindowListSections.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "game/core/util/Extensions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/ContractItem.h"
#include "game/economy/items/FleetItems.h"
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"
#include "game/gui/items/UIResourceItem.h"
#include "game/gui/windows/WindowKit.h"

namespace
{
// The strips keep a reference to their look, so these constants need static lifetime.
const UIEngineWindowItemStrip::Look kWagons{UIEngineWindowWagonsContent::LIST_ELEMENT_WIDTH, 5,
                                            "transinfo_win_wagons_header", "Prefabs/GUI/Engine/Wagon Item", true};
const UIEngineWindowItemStrip::Look kResources{UIEngineWindowResourcesContent::LIST_ELEMENT_WIDTH, 7,
                                               "transinfo_win_resources_header", "Prefabs/GUI/Engine/Resource Item",
                                               false};
} // namespace

void UIEngineWindowItemStrip::Describe(Fields<UIEngineWindowItemStrip>& fields)
{
    fields.Required("m_Container", &UIEngineWindowItemStrip::m_Container);
    fields.Required("m_DraggablePanel", &UIEngineWindowItemStrip::m_DraggablePanel);
    fields.Required("m_CaptionLabel", &UIEngineWindowItemStrip::m_CaptionLabel);
    fields.Required("m_ScrollLeftButton", &UIEngineWindowItemStrip::m_ScrollLeftButton);
    fields.Required("m_ScrollRightButton", &UIEngineWindowItemStrip::m_ScrollRightButton);
}
REGISTER_CLASS(UIEngineWindowItemStrip);

void UIEngineWindowItemStrip::OnInitialize()
{
    ShowTextKey(m_CaptionLabel, m_Look.captionKey);
    OnTap(this, m_ScrollLeftButton, [this] { m_DraggablePanel->Scroll(-SCROLL_AMOUNT, 1); });
    OnTap(this, m_ScrollRightButton, [this] { m_DraggablePanel->Scroll(SCROLL_AMOUNT, 1); });
}

void UIEngineWindowItemStrip::OnDataChanged()
{
    // Also needed when there is no list, since ShowItemStrip(), which clears the container itself,
    // is not called then.
    m_Container->DestroyChildren();
    if (const std::optional<std::vector<int>> elements = Elements())
        ShowItemStrip(m_Look, *m_Container, *m_DraggablePanel, m_ScrollLeftButton, m_ScrollRightButton, *elements);
}

void ShowItemStrip(const ItemStripLook& look, SceneObject& container, UICustomDraggablePanel& panel,
                   const Ref<UIBaseButton>& scrollLeft, const Ref<UIBaseButton>& scrollRight,
                   const std::vector<int>& ids)
{
    container.DestroyChildren();
    // The index advances only for elements that were created, so the names have no gaps.
    for (int index = 0; const int id : ids)
        if (const Ref<SceneObject> element = Extensions::InstantiateChild(container, look.elementAsset))
        {
            if (const Ref<UIResourceItem> icon = element->GetComponent<UIResourceItem>())
                icon->Init(id, 0, look.tooltip);
            // Named after Init(), which names an item by its kind, so that the strip keeps the list's order.
            element->SetName(Format("{0:D3}", index++));
        }
    Extensions::ArrangeChildren(container, {look.elementWidth, 0, 0}, true);
    const int count = CountOf(ids);
    panel.SetSize({static_cast<float>(count) * look.elementWidth, 100});
    // Wagons have a threshold of 5: four of them are centred, while five start at the left edge.
    panel.relativePositionOnReset = {count < look.centringThreshold ? 0.5f : 0, 0};
    // Size and relative position must be set before the reset, and the question whether the panel
    // scrolls comes after both.
    panel.ResetPosition();
    const bool scrolls = panel.ShouldMoveHorizontally();
    ShowPart(scrollLeft, scrolls);
    ShowPart(scrollRight, scrolls);
}

UIEngineWindowWagonsContent::UIEngineWindowWagonsContent() : UIEngineWindowItemStrip(kWagons) {}
REGISTER_CLASS(UIEngineWindowWagonsContent);

std::optional<std::vector<int>> UIEngineWindowWagonsContent::Elements() const
{
    const auto* engine = dynamic_cast<const TransportItem*>(Data());
    // The cast gives null for missing data as well as for an item that is not an engine, so a
    // wagon has no list here.
    if (!engine)
        return std::nullopt;
    auto wagons = ItemManager::Instance()->GetItems<WagonItem>(engine->m_wagonIds);
    std::erase_if(wagons, [](const WagonItem* wagon) { return wagon->m_isTender; });
    // Wagons with equal sort indexes keep the order in which the manager returned them.
    std::ranges::stable_sort(wagons, {}, &WagonItem::m_sortIndex);
    return Mapped(wagons, [](const WagonItem* wagon) { return wagon->m_itemId; });
}

UIEngineWindowResourcesContent::UIEngineWindowResourcesContent() : UIEngineWindowItemStrip(kResources) {}
REGISTER_CLASS(UIEngineWindowResourcesContent);

// Walks through all contracts and collects rewards in the order first met. If two matching
// contracts both pay money and give items 7, 9 and 9, 4, the result is silver, 7, 9, 4. An item
// that no contract takes yields an empty list, which is still a list, unlike the result for
// missing data.
std::optional<std::vector<int>> UIEngineWindowResourcesContent::Elements() const
{
    if (!Data())
        return std::nullopt;
    const int id = Data()->m_itemId;
    std::vector<int> rewards;
    const auto add = [&](int reward) {
        if (!Contains(rewards, reward))
            rewards.push_back(reward);
    };
    for (const ContractItem* contract : ItemManager::Instance()->GetItems<ContractItem>())
        if (Contains(contract->m_transportIds, id) || Contains(contract->m_wagonIds, id))
        {
            // Money is an amount in a field of its own, so it enters the strip under the silver
            // id, ahead of the contract's items.
            if (contract->m_rewardMoneyGame > 0)
                add(UIResourceItem::SILVER);
            for (const ItemPrice& reward : contract->m_rewardItems)
                add(reward.m_ItemId);
        }
    return rewards;
}
