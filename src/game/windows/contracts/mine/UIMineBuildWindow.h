#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class MineLogic;
class UIAllignedGridPlus;
class UIBaseImage;
class UILabel;
class UIResizer;
class UIWindowCaption;

/// Comes up over a site, tells what a mine there costs and yields, and starts building it. The context is the
/// MineLogic.
class UIMineBuildWindow final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIMineBuildWindow>& fields);

    void ShowBuildGuide(const std::vector<int>& mineIds);

    [[nodiscard]] Ref<MineLogic> Mine() const { return m_Mine; }
    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_buildButton; }
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    void OnOpened(const Any& context) override;

    void CreateResourceList();
    void ShowProduction();
    void PlaceOverMine();
    void OnBuildButtonClick();

    Ref<UIBaseButton> m_closeButton, m_buildButton;
    Ref<UIAllignedGridPlus> m_resourceList;
    Ref<SceneObject> m_Time;
    Ref<UIBaseImage> m_productionResourceIcon, m_MinePicture;
    Ref<UILabel> m_productionResourceLabel, m_resources_info_label;
    Ref<UIWindowCaption> m_windowCaption;
    /// It hangs from its top, and grows with each further line of the price. The build button moves with its edge.
    Ref<SceneObject> m_resizeBackground;
    std::vector<Ref<UIResizer>> m_resizeObjects;

    Ref<MineLogic> m_Mine;
};
