#pragma once

#include "game/windows/contracts/quarters/UIBaseQuarterContractsWindow.h"

class BaseQuarterLogic;

/// The contracts of a working market or works in a city. The context is the quarter. It is drawn late in every frame in
/// which it has come to the top. One with two contracts or fewer has the layout "UIContractQuarterWindowFewContracts".
class UIContractQuarterWindow final : public UIBaseQuarterContractsWindow
{
public:
    static void Describe(Fields<UIContractQuarterWindow>& fields);

    [[nodiscard]] Ref<BaseQuarterLogic> QuarterLogic() const { return m_QuarterLogic; }
    /// The argument is a HighlightContractInWindowData.
    void ShowContractGuide(const Any& argument);

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override { m_PendingRefresh = true; }
    void PlaySoundOnOpen() override;
    void EachLateFrame() override;
    int GuideId() const override;
    Ref<MapObjectStorage> PayingStorage() const override { return nullptr; }
    void OfferUpgrade() override;

    void Refresh();
    void ShowGuideAndPage();

    Ref<BaseQuarterLogic> m_QuarterLogic;
    bool m_PendingRefresh = false;
    /// The contract item that the guide wants shown, or 0, and its page.
    int m_HighlightQuarter = 0;
    int m_MoveToHighlight = 0;
    Ref<RunningRoutine> m_Scrolling;
};
