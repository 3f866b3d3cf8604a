#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIGridPlus;
class UIItemView;
class UILabel;
struct PlayerLevelData;

/// Announces a new level, with its reward, which has been paid already, and the best vehicle that it brings. The
/// context is the PlayerLevelData.
class UILevelUpWindow final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    static void Describe(Fields<UILevelUpWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_acceptButton; }
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    /// Writes the accept button's caption again.
    void OnSharingChange(bool sharing);

private:
    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void PlaySoundOnOpen() override;
    void ShowRewards(const PlayerLevelData& level);
    void ShowNewVehicle(int level);

    Ref<UIBaseButton> m_crossButton, m_acceptButton;
    Ref<UIGridPlus> m_rewardsGrid;
    Ref<UIItemView> m_availebleItem;
    Ref<UILabel> m_levelLabel, m_AcceptButtonLabel;
    Ref<SceneObject> m_availabilityGroup, m_lever;
    int m_Level = 0;
};
