/*
 * Declares the widget that draws one research in the tree and answers taps on its two buttons. A
 * change of data leads through OnDataChanged to Refresh, which picks a Look and applies it, while
 * EachFrame handles the countdown. The colours below are the tints that the looks and the slot
 * types combine.
 */
#pragma once

#include "game/gui/controls/UIDataWidget.h"

class Research;
class TransportItem;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UIResourceWidget;
class UISprite;

/// One research of the tree: its slot, name, picture and price, with a look for each state. Its main button opens the
/// research's information, or the early finish while it runs. The tree takes it from a pool and gives it back.
class UIResearchTreeNode final : public UIDataWidget<Research>
{
public:
    static constexpr const char* REGULAR_SPRITE_NAME = "research_slot_blue";
    static constexpr const char* GOLD_SPRITE_NAME = "research_slot_gold";
    // Full opacity at 60% brightness, for the background of locked and running researches.
    static constexpr Color OPAQUE_DARK_COLOR{0.6f, 0.6f, 0.6f, 1};
    static constexpr Color OPAQUE_COLOR{1, 1, 1, 1};
    // Full brightness at 40% opacity, for the picture in those same looks.
    static constexpr Color SEMITRANSPARENT_COLOR{1, 1, 1, 0.4f};
    static constexpr Color GLOW_BASE_COLOR{1, 1, 1, 1};
    // Less red and 58% opacity give the glow of the blue slots a pale cyan tint.
    static constexpr Color GLOW_DARK_COLOR{0.78f, 1, 1, 0.58f};

    static void Describe(Fields<UIResearchTreeNode>& fields);

    // Needed after a change of state or lock that leaves the same research in place, since
    // OnDataChanged reports only a change of data.
    void Refresh();

    [[nodiscard]] Ref<UILabel> ItemNameLabel() const { return m_ItemNameLabel; }
    [[nodiscard]] Ref<UILabel> ResearchingTimeLabel() const { return m_ResearchingTimeLabel; }
    [[nodiscard]] Ref<UIBaseImage> ItemImage() const { return m_ItemImage; }
    [[nodiscard]] Ref<UIBaseButton> InfoButton() const { return m_InfoButton; }
    [[nodiscard]] Ref<UIBaseButton> MainButton() const { return m_MainButton; }
    [[nodiscard]] Ref<UISprite> BackgroundSprite() const { return m_BackgroundSprite; }
    [[nodiscard]] Ref<SceneObject> ResearchingContent() const { return m_ResearchingContent; }
    [[nodiscard]] Ref<SceneObject> ResearchedContent() const { return m_ResearchedContent; }
    [[nodiscard]] Ref<UILabel> ResearchingLabel() const { return m_ResearchingLabel; }
    [[nodiscard]] Ref<UISprite> GlowSprite() const { return m_GlowSprite; }
    [[nodiscard]] Ref<UIResourceWidget> ResearchPoints() const { return m_ResearchPoints; }

private:
    // A research's state combined with its lock. Default also serves a node without a research. A
    // new value needs its own row in ShowLook, or it is drawn like Default.
    enum class Look
    {
        Default,
        NotResearchedNotLocked,
        NotResearchedLocked,
        Researching,
        ResearchedLocked,
        ResearchedNotLocked
    };

    void OnInitialize() override;
    void OnDataChanged() override { Refresh(); }
    void EachFrame() override;

    void ShowCommon();
    [[nodiscard]] Look ChooseLook() const;
    void ShowLook(Look look);
    void OnMainButton();
    void OnInfoButton();
    void OpenRapidWindow();
    void OpenInfoWindow();

    Ref<UILabel> m_ItemNameLabel, m_ResearchingTimeLabel, m_ResearchingLabel;
    Ref<UIBaseImage> m_ItemImage;
    Ref<UIBaseButton> m_InfoButton, m_MainButton;
    Ref<UISprite> m_BackgroundSprite, m_GlowSprite;
    Ref<SceneObject> m_ResearchingContent, m_ResearchedContent;
    Ref<UIResourceWidget> m_ResearchPoints;
    // Not owned. Set by Refresh, and null when there is no research or it unlocks no such item;
    // OnInfoButton then opens the research's information.
    const TransportItem* m_TransportItemUnlockedByThisResearch = nullptr;
};
