/*
 * Shows one research tree by keeping widgets only for the strips near the scroll position. A new
 * layout is sorted into strips by x without making any widget; the per-frame pass then empties the
 * strips that went out of range and fills those that came in. Focusing a research moves the panel
 * only, so its node widget may not exist until a later pass, and the pointer looks for it after a
 * delay. Widgets pass between the pools and the strips' lists, so a strip has to give its widgets
 * back before it is dropped.
 */
#include "game/shop/research/UIResearchTreeWidget.h"

#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "engine/scene/Routine.h"
#include "game/common/IWidgetLocator.h"
#include "game/core/util/Extensions.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/research/Research.h"
#include "game/fleet/research/ResearchManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/controls/scrolling/UICustomDraggablePanel.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/hud/UIHighlightPointer.h"
#include "game/shop/research/UIResearchTreeNode.h"
#include "toolkit/widgets/UISprite.h"

namespace
{
// Picks both the pool and the strip's list for a node: these two types use the small template, any
// other the large one. ShowChunk asks once and uses the answer twice, so a widget returns to the
// pool it came from.
bool IsSmall(const Research& research)
{
    const ResearchType type = research.Item()->m_ResearchType;
    return type == ResearchType::Regular || type == ResearchType::RegularGold;
}

/// Once the GUI is gone, as while the level is torn down, there are no pointers to hide.
Ref<UIHighlightPointer> PointerLayer()
{
    const Ref<GUIManager> gui = GUIManager::Instance();
    return gui ? gui->m_Pointer : nullptr;
}
} // namespace

void UIResearchTreeEdge::Describe(Fields<UIResearchTreeEdge>& fields)
{
    fields.Required("m_Sprite", &UIResearchTreeEdge::m_Sprite);
}
REGISTER_CLASS(UIResearchTreeEdge);

// A size of (-120, 80) gives this object the scale (-1, 1, 0) and the child (120, 80, 0). The
// child is found by name, not through m_Sprite; without it only the signs take effect.
void UIResearchTreeEdge::SetSize(Vec2 size)
{
    m_Size = size;
    GetSceneObject().SetLocalScale({Sign(size.x), Sign(size.y), 0});
    if (const Ref<SceneObject> sprite = GetSceneObject().FindChild("Sprite"))
        sprite->SetLocalScale({std::abs(size.x), std::abs(size.y), 0});
}

void UIResearchTreeEdge::SetSpriteType(int type)
{
    // Kept as given even when the first sprite stands in for it: type 7 draws research_line1, yet
    // SpriteType() answers 7.
    m_SpriteType = type;
    if (m_Sprite)
        m_Sprite->SetSpriteName(type == 3 ? "research_line3" : type == 2 ? "research_line2" : "research_line1");
}

int UIResearchTreeWidget::ChunkIndex(float x)
{
    // A strip is centred on its multiple of the chunk size: 740 / 500 = 1.48 falls in strip 1, and
    // 760 / 500 = 1.52 in strip 2.
    return RoundToInt(x / CONTENT_CHUNK_SIZE);
}

void UIResearchTreeWidget::Describe(Fields<UIResearchTreeWidget>& fields)
{
    fields.Required("m_Container", &UIResearchTreeWidget::m_Container);
    fields.Required("m_ContainerDraggablePanel", &UIResearchTreeWidget::m_ContainerDraggablePanel);
    fields.Optional("m_ScrollLeftButton", &UIResearchTreeWidget::m_ScrollLeftButton);
    fields.Optional("m_ScrollRightButton", &UIResearchTreeWidget::m_ScrollRightButton);
}
REGISTER_CLASS(UIResearchTreeWidget);

void UIResearchTreeWidget::OnInitialize()
{
    m_SmallNodesPool = SceneObjectPool(SMALL_NODE_TEMPLATE, m_Container, false);
    m_LargeNodesPool = SceneObjectPool(LARGE_NODE_TEMPLATE, m_Container, false);
    m_EdgesPool = SceneObjectPool(EDGE_TEMPLATE, m_Container, false);
    // Kept in a field, so that OnDeinitialize unsubscribes from the same object.
    if ((m_ResearchManager = ResearchManager::Instance()))
    {
        m_ResearchManager->ResearchingStart.Add(this, &UIResearchTreeWidget::RefreshNodes);
        m_ResearchManager->ResearchingFinish.Add(this, &UIResearchTreeWidget::RefreshNodes);
    }
    if (m_ScrollRightButton)
        m_ScrollRightButton->OnButtonClick.Add(this, [this] { m_ContainerDraggablePanel->Scroll(SCROLL_DELTA, 1); });
    if (m_ScrollLeftButton)
        m_ScrollLeftButton->OnButtonClick.Add(this, [this] { m_ContainerDraggablePanel->Scroll(-SCROLL_DELTA, 1); });
}

void UIResearchTreeWidget::OnDeinitialize()
{
    if (m_ResearchManager)
    {
        m_ResearchManager->ResearchingStart.RemoveAll(this);
        m_ResearchManager->ResearchingFinish.RemoveAll(this);
    }
}

void UIResearchTreeWidget::OnDataChanged()
{
    // Clearing the strips would lose the lists of widgets in use, which would then never return to
    // their pools, so they are handed back first.
    HideAllChunks();
    m_ContentChunks.clear();
    const ResearchTreeLayout* layout = Data();
    int widest = 0;
    if (layout)
        for (const ResearchTreeLayoutNode& node : layout->nodes)
            widest = std::max(widest, node.x);
    if (!layout && !m_ContainerDraggablePanel)
        // The window is torn down, and its panel has gone first.
        return;
    // The width is the largest x plus one strip: nodes up to x = 3200 give 3700. A null layout
    // leaves a panel 500 wide with no strips.
    m_ContainerDraggablePanel->SetSize({static_cast<float>(widest) + CONTENT_CHUNK_SIZE, 100});
    m_ContainerDraggablePanel->ResetPosition();
    m_ContainerDraggablePanel->RestrictWithinBounds(true);
    if (!layout)
        return;
    for (const ResearchTreeLayoutNode& node : layout->nodes)
        ChunkAt(ChunkIndex(static_cast<float>(node.x))).m_Nodes.push_back(node);
    // A line is filed under its own x alone, whatever its width, and comes and goes with that
    // strip.
    for (const ResearchTreeLayoutEdge& edge : layout->edges)
        ChunkAt(ChunkIndex(static_cast<float>(edge.x))).m_Edges.push_back(edge);
}

// Strips are made on first use, so they stand in order of arrival, not of position. The reference
// holds only until the next call, as emplace_back may move the elements; the callers use it at
// once.
UIResearchTreeWidget::ContentChunk& UIResearchTreeWidget::ChunkAt(int position)
{
    if (ContentChunk* chunk = FindBy(m_ContentChunks, &ContentChunk::m_Position, position))
        return *chunk;
    return m_ContentChunks.emplace_back(ContentChunk{.m_Position = position});
}

void UIResearchTreeWidget::EachFrame()
{
    const float scroll = m_Container->LocalPosition().x;
    // The container moves left as the view moves right, hence the minus. A scroll of -2000 covers
    // x from 600 to 3400, which is strips 1 to 7.
    const int first = ChunkIndex(-CONTENT_DISPLAY_SIZE - scroll), last = ChunkIndex(CONTENT_DISPLAY_SIZE - scroll);
    const auto inRange = [&](const ContentChunk& chunk) {
        return chunk.m_Position >= first && chunk.m_Position <= last;
    };
    bool hidden = false;
    // Strips that leave are emptied before new ones are filled, so the widgets just given back can
    // be used again in the same frame. What still lies in the pools afterwards is switched off.
    for (ContentChunk& chunk : m_ContentChunks)
        if (chunk.m_Visible && !inRange(chunk))
        {
            HideChunk(chunk);
            hidden = true;
        }
    for (ContentChunk& chunk : m_ContentChunks)
        if (!chunk.m_Visible && inRange(chunk))
            ShowChunk(chunk);
    if (hidden)
        DeactivatePoolObjects();
}

void UIResearchTreeWidget::ShowChunk(ContentChunk& chunk)
{
    // Set even if some nodes get no widget: one whose research or pool object is missing is passed
    // over, and is not tried again until the strip has been hidden and shown once more.
    chunk.m_Visible = true;
    for (const ResearchTreeLayoutNode& node : chunk.m_Nodes)
    {
        const Ref<Research> research = m_ResearchManager ? m_ResearchManager->FindResearch(node.id) : nullptr;
        if (!research)
            continue;
        const bool small = IsSmall(*research);
        const Ref<SceneObject> object = (small ? m_SmallNodesPool : m_LargeNodesPool).Pop();
        if (!object)
            continue;
        object->SetActive(true);
        const Ref<UIResearchTreeNode> widget = object->GetComponent<UIResearchTreeNode>();
        widget->SetData(research);
        (small ? chunk.m_SmallNodeWidgets : chunk.m_LargeNodeWidgets).push_back(widget);
        object->SetLocalPosition({static_cast<float>(node.x), static_cast<float>(node.y), -1});
    }
    for (const ResearchTreeLayoutEdge& edge : chunk.m_Edges)
    {
        const Ref<SceneObject> object = m_EdgesPool.Pop();
        if (!object)
            continue;
        object->SetActive(true);
        const Ref<UIResearchTreeEdge> line = object->GetComponent<UIResearchTreeEdge>();
        line->SetSize({static_cast<float>(edge.w), static_cast<float>(edge.h)});
        line->SetSpriteType(edge.t);
        chunk.m_EdgeWidgets.push_back(line);
        object->SetLocalPosition({static_cast<float>(edge.x), static_cast<float>(edge.y), 0});
    }
}

// Gives the widgets back but leaves their objects active. The caller follows with
// DeactivatePoolObjects once any refill is done, or unused widgets would stay switched on.
void UIResearchTreeWidget::HideChunk(ContentChunk& chunk)
{
    chunk.m_Visible = false;
    const Ref<UIHighlightPointer> pointers = PointerLayer();
    const auto giveBack = [&](std::vector<Ref<UIResearchTreeNode>>& widgets, SceneObjectPool& pool) {
        for (const Ref<UIResearchTreeNode>& widget : std::exchange(widgets, {}))
        {
            if (!widget)
                continue;
            widget->SetData(nullptr);
            pool.Push(widget->GetSceneObject());
            // The pointer belongs to this very widget, which may show another research next.
            if (pointers)
                pointers->HidePointer(widget);
        }
    };
    giveBack(chunk.m_SmallNodeWidgets, m_SmallNodesPool);
    giveBack(chunk.m_LargeNodeWidgets, m_LargeNodesPool);
    for (const Ref<UIResearchTreeEdge>& line : std::exchange(chunk.m_EdgeWidgets, {}))
        if (line)
            m_EdgesPool.Push(line->GetSceneObject());
}

void UIResearchTreeWidget::HideAllChunks()
{
    for (ContentChunk& chunk : m_ContentChunks)
        if (chunk.m_Visible)
            HideChunk(chunk);
    DeactivatePoolObjects();
}

void UIResearchTreeWidget::DeactivatePoolObjects()
{
    for (const SceneObjectPool* pool : {&m_SmallNodesPool, &m_LargeNodesPool, &m_EdgesPool})
        for (const Ref<SceneObject>& object : pool->PoolObjects())
            if (object)
                Extensions::SetActiveAndUpdateWidgets(*object, false);
}

// The event's research is ignored and every widget in use is refreshed. Strips out of range need
// nothing, as ShowChunk hands their nodes the research afresh.
void UIResearchTreeWidget::RefreshNodes(Ref<Research>)
{
    for (const ContentChunk& chunk : m_ContentChunks)
        for (const auto* widgets : {&chunk.m_SmallNodeWidgets, &chunk.m_LargeNodeWidgets})
            for (const Ref<UIResearchTreeNode>& widget : *widgets)
                if (widget)
                    widget->Refresh();
}

void UIResearchTreeWidget::FocusResearch(int researchItemId, bool showPointer, float offset)
{
    const ResearchTreeLayoutNode* node = Data() ? Data()->FindNode(researchItemId) : nullptr;
    if (!node)
        return;
    if (const Ref<UIHighlightPointer> pointers = PointerLayer())
        pointers->RemoveAllPointers();
    // A node at x = 2000 with an offset of -570 sends the panel to x = -2570.
    m_ContainerDraggablePanel->MoveToPosition({-static_cast<float>(node->x) + offset, 0}, false);
    if (showPointer)
        ShowPointerLater(researchItemId);
}

void UIResearchTreeWidget::ShowPointerLater(int researchItemId)
{
    // The lambda captures nothing, because a coroutine copies its parameters but not the closure,
    // a temporary that is gone once this statement ends.
    StartRoutine([](UIResearchTreeWidget* tree, int researchItemId) -> Routine {
        co_await Seconds(POINTER_DELAY);
        // By now the frame's pass has filled the strip of the node, if it is still in view.
        const Ref<UIResearchTreeNode> node = tree->FindResearchWidget(researchItemId);
        const Ref<UIHighlightPointer> pointers = PointerLayer();
        const Ref<UIBaseWindow> window = tree->GetComponentInParents<UIBaseWindow>();
        // The widget is looked up after the wait, since pooled widgets change their research as
        // strips come and go. If the node has left the range by now, no pointer appears.
        if (!node || !pointers)
            co_return;
        pointers->ShowPointer(SceneObjectOf(node), {}, window ? window->WindowCamera() : nullptr, node,
                              POINTER_LIFETIME);
    }(this, researchItemId));
}

Ref<UIResearchTreeNode> UIResearchTreeWidget::FindResearchWidget(int researchItemId) const
{
    for (const ContentChunk& chunk : m_ContentChunks)
        for (const auto* widgets : {&chunk.m_SmallNodeWidgets, &chunk.m_LargeNodeWidgets})
            for (const Ref<UIResearchTreeNode>& widget : *widgets)
                if (widget && widget->Data() && widget->Data()->Item()->m_itemId == researchItemId)
                    return widget;
    return nullptr;
}

int UIResearchTreeWidget::ShownNodeCount() const
{
    int count = 0;
    for (const ContentChunk& chunk : m_ContentChunks)
        count += CountOf(chunk.m_SmallNodeWidgets) + CountOf(chunk.m_LargeNodeWidgets);
    return count;
}

int UIResearchTreeWidget::ShownEdgeCount() const
{
    int count = 0;
    for (const ContentChunk& chunk : m_ContentChunks)
        count += CountOf(chunk.m_EdgeWidgets);
    return count;
}
