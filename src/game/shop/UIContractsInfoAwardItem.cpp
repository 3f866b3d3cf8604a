/*
 * Fills one award cell with picture, name, count and chance, and offers the helpers with which
 * windows create such cells and clip the list around them. A window calls AddCell, sets the cell's
 * values, and may mark it as the placeholder before the cell first runs. The setters for picture
 * and name ignore empty values, so what the cell showed before stays.
 */
#include "game/shop/UIContractsInfoAwardItem.h"

#include "game/content/DynamicContentProvider.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

void UIContractsInfoAwardItem::Describe(Fields<UIContractsInfoAwardItem>& fields)
{
    fields.Required("m_itemImage", &UIContractsInfoAwardItem::m_itemImage);
    fields.Required("m_itemLabel", &UIContractsInfoAwardItem::m_itemLabel);
    fields.Required("m_dummieContainer", &UIContractsInfoAwardItem::m_dummieContainer);
    fields.Required("m_contents", &UIContractsInfoAwardItem::m_contents);
    fields.Optional("m_CountLabel", &UIContractsInfoAwardItem::m_CountLabel);
}
REGISTER_CLASS(UIContractsInfoAwardItem);

UIContractsInfoAwardItem::AwardRate UIContractsInfoAwardItem::ConvertChanceToRate(float chance)
{
    using enum AwardRate;
    // Ordered from high to low, because the first floor that the chance exceeds decides. The
    // comparison is strict: 0.5 gives medium, 0.1 gives verylow, and exactly 0.8 gives often, not
    // veryoften.
    constexpr std::pair<float, AwardRate> kFloors[]{
        {0.8f, veryoften}, {0.6f, often}, {0.4f, medium}, {0.2f, low}, {0, verylow}};
    for (const auto& [floor, rate] : kFloors)
        if (chance > floor)
            return rate;
    // Reached when the chance is 0 or below, as it then exceeds none of the floors.
    return medium;
}

int UIContractsInfoAwardItem::TextureId() const
{
    return m_itemImage->TextureId();
}

void UIContractsInfoAwardItem::SetTextureId(int id)
{
    if (id > 0)
        m_itemImage->SetTextureId(id);
}

void UIContractsInfoAwardItem::SetItemName(std::string name)
{
    if (name.empty())
        return;
    m_itemName = std::move(name);
    ShowText(m_itemLabel, m_itemName);
}

void UIContractsInfoAwardItem::SetItemCount(int count)
{
    // The label is written only when the count changes. The count starts at 0, so a first call
    // with 0 leaves the label's text as the template has it.
    if (std::exchange(m_ItemCount, count) != count)
        ShowText(m_CountLabel, ToText(count));
}

void UIContractsInfoAwardItem::SetAwardChance(float chance)
{
    // The chance and its rate are set together here; writing m_awardRate directly would let them
    // disagree.
    m_awardChance = chance;
    m_awardRate = ConvertChanceToRate(chance);
}

void UIContractsInfoAwardItem::WhenFirstRun()
{
    // Exactly one of the two containers is shown. The flag is read only here, so setting it later
    // does not switch the cell over.
    m_dummieContainer->SetActive(m_isDummie);
    m_contents->SetActive(!m_isDummie);
}

Ref<UIContractsInfoAwardItem> AwardList::AddCell(UIAllignedGridPlus& grid, std::string_view templatePath)
{
    // The cell becomes a child of the grid but is not laid out yet; the caller repositions the
    // grid once all its cells are in.
    return Instantiate(DynamicContentProvider::Load<UIContractsInfoAwardItem>(templatePath), grid.GetSceneObject());
}

void AwardList::Clip(UIDraggablePanel& panel, const SceneObject& topLeft, const SceneObject& bottomRight)
{
    const Vec2 first = topLeft.LocalPosition(), second = bottomRight.LocalPosition();
    // The range is a centre and a size. Markers at (-100, 200) and (100, -200) give centre (0, 0)
    // and size (200, 400). The absolute value lets the markers be any two opposite corners.
    panel.GetComponent<UIPanel>()->SetClipRange({(first + second) / 2.f, glm::abs(second - first)});
}
