#pragma once

#include "game/windows/contracts/quarters/UIBaseQuarterContractsWindow.h"

class MapQuarterLogic;
class UIAllignedGridPlus;
class UIResourceItem;

/// The contracts and the storage of a working quarter on the map, which is the context. One with two contracts has the
/// layout "UIMapQuarterWindowFewContracts".
class UIMapQuarterWindow final : public UIBaseQuarterContractsWindow
{
public:
    static void Describe(Fields<UIMapQuarterWindow>& fields);

    [[nodiscard]] Ref<MapQuarterLogic> QuarterLogic() const { return m_QuarterLogic; }
    /// The argument is a HighlightContractInWindowData, whose cities do not matter here.
    void ShowContractGuide(const Any& argument);

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override
    {
        if (!IsFirstFocusOfItsOpening())
            Refresh();
    }
    void PlaySoundOnOpen() override;
    int GuideId() const override;
    Ref<MapObjectStorage> PayingStorage() const override;
    void OfferUpgrade() override;

    void Refresh();
    void ShowPicture();
    void ShowStorage();
    Routine GuideToContract(Any argument);

    Ref<UILabel> m_StorageLabel;
    Ref<UIAllignedGridPlus> m_StorageGrid;
    Ref<UIResourceItem> m_ResourceItemPrefab;

    Ref<MapQuarterLogic> m_QuarterLogic;
};
