#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class ContractItem;
class MapQuarterLogic;
class UIBaseButton;
class UIGridPlus;
class UILabel;
class UITexturePlus;
class UITimer;
struct HighlightContractInWindowData;

/// Starts the one contract of a map quarter that builds something from the player's materials, such as the airship
/// hangar: a tile for each item it needs, the picture of what it yields and how long it runs. The context is the
/// MapQuarterLogic.
class UICollectionTransportWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UICollectionTransportWindow>& fields);

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    /// Marks the start button when the guide is after this quarter's contract, and ends the guide otherwise.
    void ShowContractGuide(const Any& argument);

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override;
    void ShowStartItems();
    void OnTileClick(int itemId);
    void StartContract();

    Ref<UIBaseButton> m_CloseButton, m_StartButton;
    Ref<UILabel> m_WindowCaption, m_WindowLabel, m_WindowText, m_ButtonText;
    Ref<UITimer> m_Timer;
    Ref<UIGridPlus> m_Grid;
    Ref<UITexturePlus> m_Texture;

    Ref<MapQuarterLogic> QuarterLogic;
    const ContractItem* m_Contract = nullptr;
};
