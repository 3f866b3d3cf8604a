#pragma once

#include "engine/scene/Component.h"

class UIAllignedGridPlus;
class UIBaseImagePlus;
class UILabel;
struct Pay;

/// One picture and amount of a UIPricePanel.
class UIPricePanelItem final : public Component
{
public:
    static void Describe(Fields<UIPricePanelItem>& fields);

    [[nodiscard]] int IconID() const;
    void SetIconID(int textureId);
    [[nodiscard]] const std::string& Amount() const;
    void SetAmount(std::string_view text);
    [[nodiscard]] const Color& GetColor() const;
    void SetColor(const Color& color);
    void SetLackColor(bool lack) { SetColor(lack ? m_LackColor : m_BaseColor); }

private:
    Ref<UIBaseImagePlus> m_resourceIcon;
    Ref<UILabel> m_resourceLabel;
    Color m_LackColor = Colors::kRed;
    Color m_BaseColor;
};

/// A price as one compact line that fits on a button: silver, gold, items.
class UIPricePanel final : public Component
{
public:
    static void Describe(Fields<UIPricePanel>& fields);

    /// `checkLack` colours the silver and the items that the player is short of now.
    void Display(const Pay& price, bool checkLack);

private:
    using Lines = std::vector<Ref<UIPricePanelItem>>;

    [[nodiscard]] Ptr<UIPricePanelItem> LoadLineTemplate();
    [[nodiscard]] Lines CreateLines(const Pay& price, Ref<UIPricePanelItem> original);
    void MakeRoomForAmounts(const Lines& lines) const;

    Ref<UIAllignedGridPlus> m_allignedGrid;
    /// Looked up by its path once, not for each price.
    Ref<UIPricePanelItem> m_LineTemplate;
    /// The room that each character of an amount needs beyond the first.
    float m_textCharWidth = 22;
};
