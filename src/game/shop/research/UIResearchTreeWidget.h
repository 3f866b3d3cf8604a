#pragma once

#include "game/core/util/SceneObjectPool.h"
#include "game/gui/controls/UIDataWidget.h"
#include "game/shop/research/ResearchTreeLayout.h"

class Research;
class ResearchManager;
class UIBaseButton;
class UICustomDraggablePanel;
class UIResearchTreeNode;
class UISprite;

/// A line of a research tree: a sprite stretched over its extent, mirrored by the extent's signs.
class UIResearchTreeEdge final : public Component
{
public:
    static void Describe(Fields<UIResearchTreeEdge>& fields);

    [[nodiscard]] Ref<UISprite> Sprite() const { return m_Sprite; }
    [[nodiscard]] Vec2 Size() const { return m_Size; }
    /// The line's scale becomes the signs, (±1, ±1, 0), and its "Sprite" child's the magnitudes, (|w|, |h|, 0).
    void SetSize(Vec2 size);
    [[nodiscard]] int SpriteType() const { return m_SpriteType; }
    /// "research_line1" to "research_line3"; any other style draws the first.
    void SetSpriteType(int type);

private:
    Ref<UISprite> m_Sprite;
    Vec2 m_Size{0, 0};
    int m_SpriteType = 1;
};

/// One research tree, which scrolls sideways. It is cut into strips of CONTENT_CHUNK_SIZE, and only the strips
/// within CONTENT_DISPLAY_SIZE of the scroll position hold node and line widgets, taken from three pools and given
/// back as the strips leave that range. The data is the layout on show, which the research window owns.
class UIResearchTreeWidget final : public UIDataWidget<ResearchTreeLayout, const ResearchTreeLayout*>
{
public:
    static constexpr float SCROLL_DELTA = 2000;
    static constexpr float CONTENT_CHUNK_SIZE = 500;
    static constexpr float CONTENT_DISPLAY_SIZE = 1400;
    /// What the pointer at a focused node waits for, and how long it stays, in seconds.
    static constexpr float POINTER_DELAY = 1, POINTER_LIFETIME = 5;

    static constexpr const char* SMALL_NODE_TEMPLATE = "Prefabs/GUI/Research/Research Node Small";
    static constexpr const char* LARGE_NODE_TEMPLATE = "Prefabs/GUI/Research/Research Node Large";
    static constexpr const char* EDGE_TEMPLATE = "Prefabs/GUI/Research/Research Edge";

    /// The strip that holds the content at x: x / CONTENT_CHUNK_SIZE, halves to the even neighbour.
    [[nodiscard]] static int ChunkIndex(float x);

    static void Describe(Fields<UIResearchTreeWidget>& fields);

    /// Scrolls the research's node to `offset` from the panel's origin at once and, with `showPointer`, points at it a
    /// second later. Nothing happens for a research that the tree lacks.
    void FocusResearch(int researchItemId, bool showPointer, float offset);
    /// The node widget that shows that research now; null while its strip holds no widgets.
    [[nodiscard]] Ref<UIResearchTreeNode> FindResearchWidget(int researchItemId) const;

    [[nodiscard]] Ref<SceneObject> Container() const { return m_Container; }
    [[nodiscard]] Ref<UICustomDraggablePanel> ContainerDraggablePanel() const { return m_ContainerDraggablePanel; }
    [[nodiscard]] Ref<UIBaseButton> ScrollLeftButton() const { return m_ScrollLeftButton; }
    [[nodiscard]] Ref<UIBaseButton> ScrollRightButton() const { return m_ScrollRightButton; }
    /// The node widgets and the line widgets that the strips hold now.
    [[nodiscard]] int ShownNodeCount() const;
    [[nodiscard]] int ShownEdgeCount() const;

private:
    /// A strip of the content and, while it is in range, its widgets.
    struct ContentChunk
    {
        int m_Position = 0;
        bool m_Visible = false;
        std::vector<ResearchTreeLayoutNode> m_Nodes;
        std::vector<ResearchTreeLayoutEdge> m_Edges;
        std::vector<Ref<UIResearchTreeNode>> m_SmallNodeWidgets, m_LargeNodeWidgets;
        std::vector<Ref<UIResearchTreeEdge>> m_EdgeWidgets;
    };

    void OnInitialize() override;
    void OnDeinitialize() override;
    void OnDataChanged() override;
    void EachFrame() override;

    ContentChunk& ChunkAt(int position);
    void ShowChunk(ContentChunk& chunk);
    void HideChunk(ContentChunk& chunk);
    void HideAllChunks();
    void DeactivatePoolObjects();
    void RefreshNodes(Ref<Research> research);
    void ShowPointerLater(int researchItemId);

    Ref<SceneObject> m_Container;
    Ref<UICustomDraggablePanel> m_ContainerDraggablePanel;
    Ref<UIBaseButton> m_ScrollLeftButton, m_ScrollRightButton;
    Ref<ResearchManager> m_ResearchManager;
    SceneObjectPool m_SmallNodesPool, m_LargeNodesPool, m_EdgesPool;
    std::vector<ContentChunk> m_ContentChunks;
};
