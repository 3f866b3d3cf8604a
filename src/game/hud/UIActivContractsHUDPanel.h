#pragma once

#include "engine/scene/Component.h"
#include "game/hud/HudRoot.h"

#include <limits>
#include <optional>
#include <utility>
#include <vector>

class Contract;
class UIGrid;
class UILabel;
class UIPanel;

/// How a line of the list makes way for a sign under it.
struct MakingWay
{
    /// When it last lay over much of a sign, in game seconds.
    double coveredAt = -std::numeric_limits<double>::infinity();
    bool yields = false;
    /// How far it has faded: 0 in full, 1 as far as it goes.
    float depth = 0;
    /// Of the whole line, words and all: 1 in full, lower while it makes way.
    float alpha = 1;
};

/// A line with a contract's name, the mine or town that it serves and the time that it still takes.
class UIActiveCintractHUDItem final : public Component
{
public:
    static void Describe(Fields<UIActiveCintractHUDItem>& fields);

    [[nodiscard]] Ref<Contract> GetContract() const { return m_Contract; }
    void BindContract(Ref<Contract> contract);
    /// How far it makes way for a sign under it.
    [[nodiscard]] MakingWay& Way() { return m_Way; }
    [[nodiscard]] const MakingWay& Way() const { return m_Way; }

private:
    void EachFrame() override;

    Ref<UILabel> m_timeLabel, m_contractName;
    /// Tells apart two contracts of a kind, as two regular runs.
    Ref<UILabel> m_PlaceLabel;
    Ref<Contract> m_Contract;
    MakingWay m_Way;
};

/// Lists the contracts that are under way: an offer that waits to be started has no line. The list keeps to the upper
/// part of the screen, clear of the middle, where the guides bring what they show: the lines that would reach further
/// down are folded into a last one that counts them. Where the view cannot bring a sign or a name out from under the
/// list, as at the top of the map, a line that lies over much of one makes way: it fades whole, words and all, far
/// enough for the sign to show through and not so far that the line cannot be read. A line over a mere edge of a sign
/// stays as it is, and so do the others, so that the list does not read as switched off.
class UIActivContractsHUDPanel final : public Component
{
public:
    static void Describe(Fields<UIActivContractsHUDPanel>& fields);

    /// Whether a line makes way, or is fading to, for a sign under it.
    [[nodiscard]] bool MakesWay() const { return m_Yields; }
    /// Whether the object lies on a line that makes way, or is fading to; the lines in full are drawn as they stand.
    [[nodiscard]] bool MakesWayAt(const SceneObject& object) const;

private:
    void WhenCreated() override;
    void EachFrame() override;
    [[nodiscard]] Ref<UIActiveCintractHUDItem> LineOf(Ref<Contract> contract) const;
    void AddLine(Ref<Contract> contract);
    void RemoveLine(Ref<Contract> contract);
    /// How far down the lines may reach, in the grid's units from the top of the first line's cell: neither to the
    /// middle of the screen nor down beside the quest column, where it stands under them.
    [[nodiscard]] float Room();
    /// How high, in the HUD's space, the quest column reaches under the lines, where it does. The lines count where
    /// they stand once the HUD has slid into its place, so that they come back folded from the first frame.
    [[nodiscard]] std::optional<float> ColumnReach();
    /// How far, in the HUD's space, the list stands from its place on the screen while its HUD slides.
    [[nodiscard]] Vec3 SlidFromItsPlace() const;
    void FitLines();
    void Yield();
    /// Notes which of the shown lines lie over a sign or a name of the map or the town on the screen.
    void LookUnder(const std::vector<std::pair<Ref<SceneObject>, MakingWay*>>& rows) const;

    Ref<UIGrid> m_listItems;
    Ref<UIActiveCintractHUDItem> m_activeContractItemPrefab;
    /// Counts the lines that are folded away; it stands in the cell after the last shown line.
    Ref<SceneObject> m_MoreLine;
    Ref<UILabel> m_MoreLabel;
    MakingWay m_MoreWay;
    /// How far down the screen the lines may reach, as a part of its height from the top.
    float m_LowestReach = 0.43f;
    /// Where a line begins and ends, across the grid.
    std::optional<Vec2> m_LineSpan;
    /// The list's own panel: a template without one never makes way.
    Ref<UIPanel> m_Panel;
    bool m_Yields = false;
};

/// Holds the list of contracts at the right edge. It slides out of the screen while windows cover the map, and while
/// routes are offered, whose panels it would cover.
class UIRightHud final : public HudRoot
{
public:
    static void Describe(Fields<UIRightHud>& fields);

    Ref<UIActivContractsHUDPanel> m_ActiveContractsPanel;

    /// How far, in the HUD's space, the list stands from its place on the screen: none once it has slid in.
    [[nodiscard]] Vec3 SlidFromItsPlace() const;

private:
    void WhenCreated() override;
    void SetShown(bool shown, bool immediate) override;
    void Place(bool immediate);

    Ref<SceneObject> m_Container;
    Vec3 m_ShowPosition{}, m_HidePosition{1200, 0, 0};
    /// As the windows want it.
    bool m_Shown = true;
};
