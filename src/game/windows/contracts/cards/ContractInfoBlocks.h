#pragma once

#include "engine/scene/Component.h"

// The blocks from which the big card and the air card are put together. Each redraws from the contract it is given.

class AirContract;
class CellGrid;
class Contract;
class UIBaseButton;
class UIBaseImage;
class UIContractResourceItem;
class UILabel;
class UIResourceItem;
class UITimer;
struct UIContractPanelItemData;

/// The name, picture, time and main resource on a big card.
class UIContractInfo final : public Component
{
public:
    static void Describe(Fields<UIContractInfo>& fields);

    void Refresh(const UIContractPanelItemData& data);

private:
    Ref<UIBaseImage> m_ContractIcon;
    Ref<UILabel> m_ContractName;
    Ref<UITimer> m_DurationTimer;
    Ref<UILabel> m_ResourceName;
};

/// The price on a big card. What the mine has in store counts as the player's.
class UIContractStartInfo final : public Component
{
public:
    static void Describe(Fields<UIContractStartInfo>& fields);

    void Refresh(const Contract& contract);

private:
    Ref<UIResourceItem> m_CellTemplate;
    Ref<CellGrid> m_ResourceList;
    /// Stands in for an empty price.
    Ref<SceneObject> m_FreeNote;
};

/// The reward on a big card, with a button to what else the contract may bring.
class UIContractRewardInfo final : public Component
{
public:
    static void Describe(Fields<UIContractRewardInfo>& fields);

    void Refresh(Ref<Contract> contract);

private:
    void WhenCreated() override;

    Ref<UIContractResourceItem> m_CellTemplate;
    Ref<SceneObject> m_PanelWithDrop, m_PanelWithoutDrop;
    Ref<CellGrid> m_ResourceListWithDrop, m_ResourceListWithoutDrop;
    Ref<UIBaseButton> m_DropButton;
    Color m_HighlightColor{0.30588236f, 0.4509804f, 0, 1};
    Color m_NormalColor{0.09803922f, 0.17254902f, 0.09411765f, 1};

    Ref<Contract> m_contract;
};

/// The price, reward and time of an air contract on offer.
class UIContractBaseInfo final : public Component
{
public:
    static void Describe(Fields<UIContractBaseInfo>& fields);

    void Init(Ref<Contract> contract);
    void Refresh();

private:
    Ref<CellGrid> m_StartResourceList, m_RewardResourceList;
    Ref<UITimer> m_Timer;
    Ref<UIResourceItem> m_StartCellTemplate, m_RewardCellTemplate;

    Ref<Contract> m_contract;
};

/// The reward and the countdown of an air contract under way.
class UIContractWorkingInfo final : public Component
{
public:
    static void Describe(Fields<UIContractWorkingInfo>& fields);

    void Init(Ref<Contract> contract);
    void Refresh();

private:
    Ref<CellGrid> m_RewardResourceList;
    Ref<UITimer> m_Timer;
    Ref<UIResourceItem> m_RewardCellTemplate;

    Ref<Contract> m_contract;
};

/// The countdown until a declined air contract is replaced.
class UIContractRestartInfo final : public Component
{
public:
    static void Describe(Fields<UIContractRestartInfo>& fields);

    void Init(Ref<Contract> contract);
    void Refresh();

private:
    Ref<UITimer> m_Timer;

    Ref<AirContract> m_contract;
};

/// Names the parts of a card that show its transport.
class UIContractTransportInfo final : public Component
{
public:
    static void Describe(Fields<UIContractTransportInfo>& fields);

    Ref<UIBaseButton> m_TransportWindowButton;
    Ref<UIBaseImage> m_Icon;
    Ref<UILabel> m_Label;
    Ref<SceneObject> m_DisablePanel;
};
