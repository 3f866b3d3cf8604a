#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/fleet/research/ResearchUtility.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/shop/research/UIResearchInfoWindowContext.h"

class GameError;
class UIBaseButton;
class UIBaseImage;
class UILabel;

/// Describes one research that is not running: its start with the price, why it is locked, or, once done, the way to
/// what it unlocked. It redraws whenever it is on top again. The context is a UIResearchInfoWindowContext.
class UIResearchInfoWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    using ContextData = UIResearchInfoWindowContext;

    static void Describe(Fields<UIResearchInfoWindow>& fields);

    [[nodiscard]] Ref<::Research> Research() const { return m_Research; }
    /// A message of the guide: the start button's shield, if the research is the one that it leads to.
    void ShowGuide(const std::vector<int>& sendedIds);

    [[nodiscard]] Ref<UIBaseButton> CloseButton() const { return m_CloseButton; }
    [[nodiscard]] Ref<UIBaseButton> ResearchButton() const { return m_ResearchButton; }
    [[nodiscard]] Ref<UIBaseButton> RedirectButton() const { return m_RedirectButton; }
    [[nodiscard]] Ref<UIBaseImage> ResearchButtonPriceImage() const { return m_ResearchButtonPriceImage; }
    [[nodiscard]] Ref<UILabel> ItemNameLabel() const { return m_ItemNameLabel; }
    [[nodiscard]] Ref<UILabel> ItemDescriptionLabel() const { return m_ItemDescriptionLabel; }
    [[nodiscard]] Ref<UIBaseImage> ItemImage() const { return m_ItemImage; }
    [[nodiscard]] Ref<SceneObject> LockObject() const { return m_LockObject; }
    [[nodiscard]] Ref<UILabel> LockReasonLabel() const { return m_LockReasonLabel; }

    [[nodiscard]] Ref<SceneObject> LocateWidget(std::string_view tag) override;
    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override;

    void Refresh();
    void ShowRegular();
    void ShowLocked(const Ptr<GameError>& error);
    void ShowPrice();
    void ShowRedirect(ResearchUtility::Redirect redirect);
    void StartResearching();
    void Redirect();

    Ref<UIBaseButton> m_CloseButton, m_ResearchButton, m_RedirectButton;
    Ref<UIBaseImage> m_ResearchButtonPriceImage, m_ItemImage;
    Ref<UILabel> m_ItemNameLabel, m_ItemDescriptionLabel, m_LockReasonLabel;
    Ref<SceneObject> m_LockObject;
    Ref<::Research> m_Research;
};
