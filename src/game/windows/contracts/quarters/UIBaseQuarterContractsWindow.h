#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/contracts/cards/UIContractPanelItemData.h"

#include <span>

class DraggablePanel;
class MapObjectStorage;
class UIBaseImage;
class UIContractPanel;
class UIBaseButton;
class UILabel;
struct HighlightContractInWindowData;

/// What the windows of a quarter in a city and of one on the map share: a heading, an upgrade button and a strip of
/// contracts that need no transport.
class UIBaseQuarterContractsWindow : public UIBaseWindow, public ITestScriptEntity
{
public:
    /// The most cards shown, the first contracts that the quarter offers: the others never show.
    static constexpr int kMostCards = 4;

    static void Describe(Fields<UIBaseQuarterContractsWindow>& fields);

    [[nodiscard]] Ref<UIContractPanel> ContractPanel() const { return m_ContractPanel; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    void ShowUpgradeGuidePointerIDs(const std::vector<int>& ids);

protected:
    using Binder = std::function<ContractData(const ContractItem&)>;

    /// Of those that are both offered and asked for; null when there is none.
    [[nodiscard]] static const BaseItem* ChooseGuidedContract(const HighlightContractInWindowData& wanted,
                                                              const std::vector<int>& offeredIds, int level);
    /// One for each of the first few contracts, in catalogue order.
    [[nodiscard]] static std::vector<UIContractPanelItemData> MakeCards(std::span<const int> contractIds, int level,
                                                                        const Binder& bind);

    /// All but the close button.
    void WireControls();
    void ShowHeading(const BaseItem& quarterItem);
    void ShowCards(const std::vector<UIContractPanelItemData>& cards, Ref<MapObjectStorage> storage,
                   bool showPlayerResources);
    /// From the first page on. Does nothing in a layout that shows all cards at once.
    void ScrollToPage(int page);
    /// Tells the player what stands in the way of an upgrade, if anything does.
    [[nodiscard]] static bool CheckUpgradeOffered(bool hasUpgrade, int quarterId);

    Ref<UIBaseButton> m_UpgradeButton, m_CloseButton;
    Ref<UIContractPanel> m_ContractPanel;
    Ref<UIBaseImage> m_ResourceImage;
    Ref<DraggablePanel> m_DraggablePanel;

private:
    /// By which the guide names the quarter.
    [[nodiscard]] virtual int GuideId() const = 0;
    /// The one that pays first for a contract; null when the player pays all.
    [[nodiscard]] virtual Ref<MapObjectStorage> PayingStorage() const = 0;
    virtual void OfferUpgrade() = 0;

    void OnUpgradeButtonClick();
    void StartContract(Ptr<Contract> contract);

    Ref<UILabel> m_NameLabel, m_DescriptionLabel, m_LevelLabel;
    Ref<UIBaseButton> m_ScrollLeftButton, m_ScrollRightButton;
};
