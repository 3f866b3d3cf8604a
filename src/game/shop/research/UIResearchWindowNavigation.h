#pragma once

#include "game/gui/controls/UIDataWidget.h"
#include "game/shop/research/ResearchTreeLayout.h"

class Research;
class UIBaseButton;
class UIBaseImage;
class UISprite;

/// One research of the drawer: its picture on a slot, which jumps to it in the tree.
class UIResearchWindowNavigationItem final : public UIDataWidget<Research>
{
public:
    static constexpr Color OPAQUE_COLOR{1, 1, 1, 1};
    static constexpr Color SEMITRANSPARENT_COLOR{1, 1, 1, 0.45f};
    static constexpr const char* GOLD_SPRITE = "nav_slot_gold";
    static constexpr const char* BLUE_SPRITE = "nav_slot_blue";

    static void Describe(Fields<UIResearchWindowNavigationItem>& fields);

    Event<Ref<UIResearchWindowNavigationItem>> SelectButtonClick;

    [[nodiscard]] Ref<UIBaseImage> MainImage() const { return m_MainImage; }
    [[nodiscard]] Ref<UISprite> BackgroundSprite() const { return m_BackgroundSprite; }
    [[nodiscard]] Ref<UIBaseButton> SelectButton() const { return m_SelectButton; }

private:
    void OnInitialize() override;
    void OnDataChanged() override;

    Ref<UIBaseImage> m_MainImage;
    Ref<UISprite> m_BackgroundSprite;
    Ref<UIBaseButton> m_SelectButton;
};

/// The drawer's page for one tree: its items, in the order of their names, take the tree's transport researches
/// from left to right.
class UIResearchWindowNavigationLayout final
    : public UIDataWidget<std::vector<ResearchTreeLayoutNode>, const std::vector<ResearchTreeLayoutNode>*>
{
public:
    static void Describe(Fields<UIResearchWindowNavigationLayout>& fields);

    Event<Ref<UIResearchWindowNavigationLayout>, Ref<Research>> ResearchSelect;

    [[nodiscard]] int LayoutId() const { return m_LayoutId; }
    /// How far the drawer rises for this page.
    [[nodiscard]] float ContentSize() const { return m_ContentSize; }
    [[nodiscard]] const std::vector<Ref<UIResearchWindowNavigationItem>>& Widgets() const { return m_Widgets; }

private:
    void OnInitialize() override;
    void OnDataChanged() override;

    int m_LayoutId = 0;
    float m_ContentSize = 200;
    std::vector<Ref<UIResearchWindowNavigationItem>> m_Widgets;
};

/// The drawer under the tree that lists the researches that unlock transports, so that the player can jump to them.
/// Its data is the tree's layout; it starts closed and stays open or closed across the tabs.
class UIResearchWindowNavigation final : public UIDataWidget<ResearchTreeLayout, const ResearchTreeLayout*>
{
public:
    static constexpr float ANIMATION_DURATION = 0.5f;
    static constexpr Vec3 CLOSED_CONTENT_POSITION{0, 0, 0};

    static void Describe(Fields<UIResearchWindowNavigation>& fields);

    Event<Ref<UIResearchWindowNavigation>, Ref<Research>> ResearchSelect;

    [[nodiscard]] bool ContentOpened() const { return m_ContentOpened; }
    /// A change slides the content.
    void SetContentOpened(bool opened);
    [[nodiscard]] Ref<UIResearchWindowNavigationLayout> DisplayingLayout() const { return m_DisplayingLayout; }

    [[nodiscard]] Ref<SceneObject> Content() const { return m_Content; }
    [[nodiscard]] Ref<UIBaseButton> OpenButton() const { return m_OpenButton; }
    [[nodiscard]] Ref<UIBaseButton> CloseButton() const { return m_CloseButton; }
    [[nodiscard]] Ref<UIBaseButton> LargeCloseButton() const { return m_LargeCloseButton; }
    [[nodiscard]] const std::vector<Ref<UIResearchWindowNavigationLayout>>& LayoutWidgets() const
    {
        return m_LayoutWidgets;
    }

    /// The nodes of the researches that the catalogue's transports require, each once, from left to right.
    [[nodiscard]] static std::vector<ResearchTreeLayoutNode> TransportNodes(const ResearchTreeLayout& layout);

private:
    void OnInitialize() override;
    void OnDataChanged() override;
    void Slide();

    Ref<SceneObject> m_Content;
    Ref<UIBaseButton> m_OpenButton, m_CloseButton, m_LargeCloseButton;
    std::vector<Ref<UIResearchWindowNavigationLayout>> m_LayoutWidgets;
    Ref<UIResearchWindowNavigationLayout> m_DisplayingLayout;
    /// The page's nodes, which it reads while it shows them.
    std::vector<ResearchTreeLayoutNode> m_DisplayingNodes;
    bool m_ContentOpened = false;
};
