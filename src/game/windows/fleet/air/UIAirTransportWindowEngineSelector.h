#pragma once

#include "engine/scene/Component.h"

class ContractItem;
class TransportEngine;
class TransportItem;
class UIBaseButton;
class UIBaseImage;
class UIEngineWindowRating;
class UILabel;
class UISpriteSlider;

/// Shows one airship at a time for the player to choose: those in service, else one from the reserve, else the one
/// for hire.
class UIAirTransportWindowEngineSelector final : public Component
{
public:
    /// An airship of the player's, only the item of the one for hire, or neither.
    struct Entry
    {
        bool operator==(const Entry&) const = default;

        const TransportItem* item = nullptr;
        Ptr<TransportEngine> engine;
    };

    static void Describe(Fields<UIAirTransportWindowEngineSelector>& fields);

    Event<Ref<UIAirTransportWindowEngineSelector>> SelectedItemChange;

    /// Null empties it.
    void SetContractItem(const ContractItem* contractItem);
    /// Keeps the selection while that is still on offer.
    void Refresh();

    [[nodiscard]] const ContractItem* GetContractItem() const { return m_ContractItem; }
    [[nodiscard]] const std::vector<Entry>& Items() const { return m_Items; }
    [[nodiscard]] const Entry& SelectedItem() const { return m_SelectedItem; }

private:
    void WhenCreated() override;
    [[nodiscard]] std::vector<Entry> BuildItemsList() const;
    void SelectItem(const Entry& entry);
    void Turn(int step);
    void PutIntoService();
    void RefreshDisplay();

    Ref<UIBaseButton> m_InfoButton, m_PrevButton, m_NextButton, m_ExploitButton;
    std::vector<Ref<UIBaseImage>> m_ItemImages;
    Ref<SceneObject> m_ItemFrame, m_RentBadge, m_ExploitMessageObject;
    Ref<UILabel> m_NameLabel, m_OwnedLabel;
    Ref<UIEngineWindowRating> m_Rating;
    Ref<UISpriteSlider> m_DurabilityBar;

    const ContractItem* m_ContractItem = nullptr;
    std::vector<Entry> m_Items;
    Entry m_SelectedItem;
};
