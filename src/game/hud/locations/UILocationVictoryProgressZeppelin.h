#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Contract;
class ContractItem;
class InventorySlot;
class Location;
class UIBaseButton;
class UILabel;
class UILargeItemPanel;

/// The bottom HUD's panel on the air event, which has no rival: what a start of the zeppelin contract still needs,
/// that contract's time and whether it will be back before the event ends, and the event's time left. It only reads.
class UILocationVictoryProgressZeppelin final : public Component
{
public:
    static void Describe(Fields<UILocationVictoryProgressZeppelin>& fields);

    void Initialize();
    void UpdateItemsInfo();
    void OnItemAdd(Ref<InventorySlot> slot, int amount);
    void OnContractRegister(Ref<Contract> contract);
    void OnContractUnregister(Ref<Contract> contract);
    void OnContractButtonClick();
    /// Guides the player to where the tile's item is found.
    void OnButtonClick(int itemId);

private:
    static constexpr std::size_t kMostTiles = 4;

    void WhenFirstRun() override;
    void EachFrame() override;

    std::vector<Ref<UILargeItemPanel>> m_Items;
    Ref<SceneObject> m_DontHaveContractObject, m_HaveContractObject, m_Warning;
    Ref<UILabel> m_LocationTimerLabel, m_ContractTimerLabel;
    Ref<UIBaseButton> m_ContractButton;

    bool m_Initialized = false;
    Ref<Location> m_Location;
    /// Held until the manager lets it go.
    Ptr<Contract> m_Contract;
    const ContractItem* m_ContractItem = nullptr;
};
