#pragma once

#include "game/gui/controls/UIDataWidget.h"

class DeviceItem;
class SceneObject;
class UIBaseButton;
class UICustomDraggablePanel;
class UILabel;

/// How a strip of item icons is drawn.
struct ItemStripLook
{
    float elementWidth;
    /// Fewer elements than this are centred in the strip.
    int centringThreshold;
    const char* captionKey;
    const char* elementAsset;
    bool tooltip;
};

/// Puts one icon per id into the container, in the list's order, and centres the strip or lets it scroll.
void ShowItemStrip(const ItemStripLook& look, SceneObject& container, UICustomDraggablePanel& panel,
                   const Ref<UIBaseButton>& scrollLeft, const Ref<UIBaseButton>& scrollRight,
                   const std::vector<int>& ids);

/// A read-only strip of item icons under a caption, scrolled by its buttons. The engine window's Wagons and Resources
/// sections are two of them, which differ only in what they list and how they draw it.
class UIEngineWindowItemStrip : public UIDataWidget<DeviceItem, const DeviceItem*>
{
public:
    static constexpr float SCROLL_AMOUNT = 400;

    using Look = ItemStripLook;

    static void Describe(Fields<UIEngineWindowItemStrip>& fields);

    [[nodiscard]] Ref<SceneObject> Container() const { return m_Container; }
    [[nodiscard]] Ref<UICustomDraggablePanel> DraggablePanel() const { return m_DraggablePanel; }
    [[nodiscard]] Ref<UILabel> CaptionLabel() const { return m_CaptionLabel; }
    [[nodiscard]] Ref<UIBaseButton> ScrollLeftButton() const { return m_ScrollLeftButton; }
    [[nodiscard]] Ref<UIBaseButton> ScrollRightButton() const { return m_ScrollRightButton; }

protected:
    explicit UIEngineWindowItemStrip(const Look& look) : m_Look(look) {}
    /// Ids to show; none without a list.
    [[nodiscard]] virtual std::optional<std::vector<int>> Elements() const = 0;

private:
    void OnInitialize() override;
    void OnDataChanged() override;

    const Look& m_Look;
    Ref<SceneObject> m_Container;
    Ref<UICustomDraggablePanel> m_DraggablePanel;
    Ref<UILabel> m_CaptionLabel;
    Ref<UIBaseButton> m_ScrollLeftButton, m_ScrollRightButton;
};

/// The wagons that a train engine pulls, tenders aside. Its data is the engine's item.
class UIEngineWindowWagonsContent final : public UIEngineWindowItemStrip
{
public:
    static constexpr float LIST_ELEMENT_WIDTH = 276;

    UIEngineWindowWagonsContent();

private:
    [[nodiscard]] std::optional<std::vector<int>> Elements() const override;
};

/// What an engine or wagon can earn: silver and the rewards of every contract that takes it. Its data is the item.
class UIEngineWindowResourcesContent final : public UIEngineWindowItemStrip
{
public:
    static constexpr float LIST_ELEMENT_WIDTH = 180;

    UIEngineWindowResourcesContent();

private:
    [[nodiscard]] std::optional<std::vector<int>> Elements() const override;
};
