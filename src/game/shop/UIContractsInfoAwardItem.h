#pragma once

#include "engine/scene/Component.h"

class UIAllignedGridPlus;
class UIBaseImage;
class UIDraggablePanel;
class UILabel;

/// One thing that a crate or contract may give, or the note that it can give nothing.
class UIContractsInfoAwardItem final : public Component
{
public:
    enum class AwardRate
    {
        verylow = 1,
        low = 2,
        medium = 3,
        often = 4,
        veryoften = 5
    };

    static void Describe(Fields<UIContractsInfoAwardItem>& fields);

    /// No chance at all counts as medium.
    [[nodiscard]] static AwardRate ConvertChanceToRate(float chance);

    [[nodiscard]] int TextureId() const;
    /// Ignores an id below 1.
    void SetTextureId(int id);
    [[nodiscard]] const std::string& ItemName() const { return m_itemName; }
    /// Ignores an empty name.
    void SetItemName(std::string name);
    [[nodiscard]] int ItemCount() const { return m_ItemCount; }
    void SetItemCount(int count);
    [[nodiscard]] float AwardChance() const { return m_awardChance; }
    void SetAwardChance(float chance);

    AwardRate m_awardRate = AwardRate::medium;
    /// Makes it the placeholder; read when it first runs.
    bool m_isDummie = false;

private:
    void WhenFirstRun() override;

    Ref<UIBaseImage> m_itemImage;
    Ref<UILabel> m_itemLabel, m_CountLabel;
    Ref<SceneObject> m_dummieContainer, m_contents;
    std::string m_itemName;
    int m_ItemCount = 0;
    float m_awardChance = 0.5f;
};

/// The list of awards that the information windows of crates, contracts and rewards share.
namespace AwardList
{
/// A new cell of the template in the grid.
Ref<UIContractsInfoAwardItem> AddCell(UIAllignedGridPlus& grid, std::string_view templatePath);
/// Clips the scrolling panel to the rectangle between two corner markers.
void Clip(UIDraggablePanel& panel, const SceneObject& topLeft, const SceneObject& bottomRight);
} // namespace AwardList
