#pragma once

#include "engine/scene/Component.h"
#include "game/hud/HudRoot.h"

#include <limits>

class Contract;
class UIGrid;
class UILabel;
class UIPanel;
class UIWidget;

/// A line with a contract's name and the time that it still takes.
class UIActiveCintractHUDItem final : public Component
{
public:
    static void Describe(Fields<UIActiveCintractHUDItem>& fields);

    [[nodiscard]] Ref<Contract> GetContract() const { return m_Contract; }
    void BindContract(Ref<Contract> contract);
    /// The ground behind the words, which the list makes see-through while it makes way.
    [[nodiscard]] Ref<UIWidget> Plate() const { return m_Plate; }

private:
    void EachFrame() override;

    Ref<UILabel> m_timeLabel, m_contractName;
    Ref<UIWidget> m_Plate;
    Ref<Contract> m_Contract;
};

/// Lists the contracts that are under way: an offer that waits to be started has no line. The list keeps to the upper
/// part of the screen, clear of the middle, where the guides bring what they show: the lines that would reach further
/// down are folded into a last one that counts them. Where the view cannot bring a sign or a name out from under the
/// list, as at the top of the map, the list makes way while it would cover one: the plates behind its words turn
/// see-through, and the words keep their colours, for a list that looks faded would read as one that is switched off.
class UIActivContractsHUDPanel final : public Component
{
public:
    static void Describe(Fields<UIActivContractsHUDPanel>& fields);

    /// Whether it makes way, or is turning see-through to, for a sign under it.
    [[nodiscard]] bool MakesWay() const { return m_Yields; }
    /// The alpha of the plates behind the words: 1 in full, lower while it makes way.
    [[nodiscard]] float PlateAlpha() const { return m_PlateAlpha; }

private:
    void WhenCreated() override;
    void EachFrame() override;
    [[nodiscard]] Ref<UIActiveCintractHUDItem> LineOf(Ref<Contract> contract) const;
    void AddLine(Ref<Contract> contract);
    void RemoveLine(Ref<Contract> contract);
    /// How many lines the screen has room for, the folded one included.
    [[nodiscard]] int Room() const;
    void FitLines();
    /// Whether a shown line lies over a sign or a name of the map or the town on the screen.
    [[nodiscard]] bool CoversASign() const;
    void Yield();
    void ShowPlates();

    Ref<UIGrid> m_listItems;
    Ref<UIActiveCintractHUDItem> m_activeContractItemPrefab;
    /// Counts the lines that are folded away; it stands in the cell after the last shown line.
    Ref<SceneObject> m_MoreLine;
    Ref<UILabel> m_MoreLabel;
    Ref<UIWidget> m_MorePlate;
    /// How far down the screen the lines may reach, as a part of its height from the top.
    float m_LowestReach = 0.38f;
    /// The list's own panel: a template without one never makes way.
    Ref<UIPanel> m_Panel;
    bool m_Yields = false;
    float m_PlateAlpha = 1;
    /// When it last lay over a sign, in game seconds.
    double m_CoveredAt = -std::numeric_limits<double>::infinity();
};

/// Holds the list of contracts at the right edge. It slides out of the screen while windows cover the map, and while
/// routes are offered, whose panels it would cover.
class UIRightHud final : public HudRoot
{
public:
    static void Describe(Fields<UIRightHud>& fields);

    Ref<UIActivContractsHUDPanel> m_ActiveContractsPanel;

private:
    void WhenCreated() override;
    void SetShown(bool shown, bool immediate) override;
    void Place(bool immediate);

    Ref<SceneObject> m_Container;
    Vec3 m_ShowPosition{}, m_HidePosition{1200, 0, 0};
    /// As the windows want it.
    bool m_Shown = true;
};
