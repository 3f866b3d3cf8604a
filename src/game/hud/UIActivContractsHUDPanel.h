#pragma once

#include "engine/scene/Component.h"
#include "game/hud/HudRoot.h"

class Contract;
class UIGrid;
class UILabel;

/// A line with a contract's name and the time that it still takes.
class UIActiveCintractHUDItem final : public Component
{
public:
    static void Describe(Fields<UIActiveCintractHUDItem>& fields);

    [[nodiscard]] Ref<Contract> GetContract() const { return m_Contract; }
    void BindContract(Ref<Contract> contract);

private:
    void EachFrame() override;

    Ref<UILabel> m_timeLabel, m_contractName;
    Ref<Contract> m_Contract;
};

/// Lists the contracts that are under way: an offer that waits to be started has no line.
class UIActivContractsHUDPanel final : public Component
{
public:
    static void Describe(Fields<UIActivContractsHUDPanel>& fields);

private:
    void WhenCreated() override;
    [[nodiscard]] Ref<UIActiveCintractHUDItem> LineOf(Ref<Contract> contract) const;
    void AddLine(Ref<Contract> contract);
    void RemoveLine(Ref<Contract> contract);

    Ref<UIGrid> m_listItems;
    Ref<UIActiveCintractHUDItem> m_activeContractItemPrefab;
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
