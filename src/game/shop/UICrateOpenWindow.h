#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/shop/CrateOpenWindowData.h"

class CellGrid;
class Texture;
class UIBaseButton;
class UIItemView;
class UILabel;
class UITexture;

/// Reveals what the crates just opened held, one crate after another. The player has the things already.
class UICrateOpenWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static void Describe(Fields<UICrateOpenWindow>& fields);

    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;
    Ref<SceneObject> LocateWidget(std::string_view tag) override;

private:
    void OnOpened(const Any& context) override;
    void WhenDestroyed() override;

    void UpdateCrateInfo();
    /// Takes the next crate.
    void UpdateRewards();
    void AddView(const ItemPrice& reward);
    void SetRevealed(bool revealed);
    void PlayAnim();
    void OnCloseWindowClick();

    Ref<CellGrid> m_rewardItemGrid;
    Ref<UIBaseButton> m_closeWindow, m_openButton, m_collectButton;
    Ref<UITexture> m_crateImage;
    Ref<UILabel> m_WindowCaption, m_CounterLabel;
    Ref<UIItemView> m_SealedViewTemplate, m_InstantViewTemplate;
    Ref<SceneObject> m_CounterObject, m_ResizebleBackground;
    /// By the number of items; the last serves for any more.
    std::vector<Vec3> m_ResizebleBackgroundScales;

    CrateOpenWindowData m_windowData;
    std::vector<Ref<UIItemView>> m_itemViewList;
    Ptr<Texture> m_crateTexture;
};
