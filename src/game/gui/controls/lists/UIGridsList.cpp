/*
 * Keeps blocks of items alive around the view of a draggable panel. WhenCreated() records the
 * panel's start and the length of a block. The first block has to come from a call to
 * CreateGrid(); from then on EachLateFrame() asks for the neighbours of blocks whose edges come
 * near or into the view. Making a block also destroys those at m_iGridDestroyRange from it.
 * Positions count from the first block, so m_FirstGridIndex is set whenever m_Grids has an entry.
 */
#include "game/gui/controls/lists/UIGridsList.h"

#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/layout/UIGrid.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

void GridBlocks::Describe(Fields<GridBlocks>& fields)
{
    fields.Required("m_ItemTemplate", &GridBlocks::m_ItemTemplate);
    fields.Required("m_GridTemplate", &GridBlocks::m_GridTemplate);
    fields.Optional("m_iGridItemsCount", &GridBlocks::m_iGridItemsCount);
    fields.Optional("m_iGridCreateTreshold", &GridBlocks::m_iGridCreateTreshold);
    fields.Optional("m_iGridDestroyRange", &GridBlocks::m_iGridDestroyRange);
}
REGISTER_CLASS(GridBlocks);

void GridBlocks::WhenCreated()
{
    m_IsHorizontal = GetComponent<UIDraggablePanel>()->scale.x > 0;
    m_Panel = GetComponent<UIPanel>();
    m_StartingClipRange = m_Panel->ClipRange();
    m_StartingLocalPosition = GetSceneObject().LocalPosition();

    const UIGrid& grid = *m_GridTemplate;
    // Rounded up: 12 items at 5 per line take (12 + 4) / 5 = 3 lines.
    const int lines =
        grid.maxPerLine > 0 ? (m_iGridItemsCount + grid.maxPerLine - 1) / grid.maxPerLine : m_iGridItemsCount;
    m_GridLength = (m_IsHorizontal ? grid.cellWidth : grid.cellHeight) * static_cast<float>(lines);
}

void GridBlocks::EachLateFrame()
{
    const Vec2 start = Vec2(m_StartingLocalPosition) + Vec2(m_StartingClipRange);
    const float scroll = glm::dot(Vec2(GetSceneObject().LocalPosition()) - start, Direction());
    const float viewLength = m_IsHorizontal ? m_StartingClipRange.z : m_StartingClipRange.w;
    const auto threshold = static_cast<float>(m_iGridCreateTreshold);

    // Gathered first, since CreateGrid() adds to and removes from m_Grids, which must not happen
    // during the loop over it.
    std::vector<int> wanted;
    for (const auto& [index, grid] : m_Grids)
    {
        // With a scroll of 0, a length of 480, a view of 600 and a threshold of 100, the first
        // block asks for both neighbours: 0 > -100 and 480 < 700.
        const float nearEdge = scroll + m_GridLength * static_cast<float>(index - *m_FirstGridIndex);
        if (nearEdge > -threshold)
            wanted.push_back(index - 1);
        if (nearEdge + m_GridLength < viewLength + threshold)
            wanted.push_back(index + 1);
    }
    for (const int index : wanted)
        CreateGrid(index);
}

void GridBlocks::CreateGrid(int index)
{
    const Ref<UIGrid> grid = index < 0 || m_Grids.contains(index) ? nullptr : BuildGrid(index);
    if (!grid)
        return;
    m_Grids[index] = grid;
    // Kept until Clear(), so a list may open at block 5 without blocks 0 to 4; block 7 then stands
    // two lengths further on.
    m_FirstGridIndex = m_FirstGridIndex.value_or(index);
    const Vec2 offset = GridOffset() * static_cast<float>(index - *m_FirstGridIndex);
    grid->GetSceneObject().SetLocalPosition(m_GridTemplate->GetSceneObject().LocalPosition() + Vec3(offset, 0));
    // Only the blocks at exactly this distance go: with a range of 2, making block 3 destroys 1
    // and 5.
    DestroyGrid(index - m_iGridDestroyRange);
    DestroyGrid(index + m_iGridDestroyRange);
    grid->Reposition();
}

Ref<UIGrid> GridBlocks::BuildGrid(int index)
{
    const int first = index * m_iGridItemsCount;
    // Of 30 items in blocks of 12, block 2 holds 24 to 29; block 3 would start at 36 and is not
    // built.
    const int end = std::min(first + m_iGridItemsCount, ItemsCount());
    if (first >= end)
        return nullptr;

    const Ref<UIGrid> grid = Instantiate(m_GridTemplate, GetSceneObject());
    grid->GetSceneObject().SetName("Grid " + std::to_string(index));
    grid->SetActive(true);
    for (int itemIndex = first; itemIndex < end; ++itemIndex)
    {
        const Ref<SceneObject> item = Instantiate(m_ItemTemplate, grid->GetSceneObject());
        item->SetActive(true);
        InitItem(*item, itemIndex);
    }
    return grid;
}

void GridBlocks::DestroyGrid(int index)
{
    if (const auto entry = m_Grids.extract(index))
    {
        entry.mapped()->SetActive(false);
        entry.mapped()->DestroyObject();
    }
}

void GridBlocks::Clear()
{
    if (!m_Panel)
        return;
    m_Panel->SetClipRange(m_StartingClipRange);
    GetSceneObject().SetLocalPosition(m_StartingLocalPosition);
    while (!m_Grids.empty())
        DestroyGrid(m_Grids.begin()->first);
    m_FirstGridIndex.reset();
}
