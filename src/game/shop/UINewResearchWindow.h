#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/fleet/research/ResearchUtility.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/windows/fleet/UINewResearchWindowContext.h"

class Research;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UIWindowCaption;

/// Congratulates the player on a finished research, which the research manager queues as it finishes, and leads back
/// to the tree or on to what the research unlocked. The context is a UINewResearchWindowContext.
class UINewResearchWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    using ContextData = UINewResearchWindowContext;

    /// The spacing of the buttons in their row.
    static constexpr Vec3 BUTTONS_OFFSET{340, 0, 0};

    static void Describe(Fields<UINewResearchWindow>& fields);

    [[nodiscard]] Ref<UIWindowCaption> WindowCaption() const { return m_WindowCaption; }
    [[nodiscard]] Ref<UILabel> NameLabel() const { return m_NameLabel; }
    [[nodiscard]] Ref<UILabel> MessageLabel() const { return m_MessageLabel; }
    [[nodiscard]] Ref<UIBaseImage> MainImage() const { return m_MainImage; }
    [[nodiscard]] Ref<SceneObject> ButtonsContainer() const { return m_ButtonsContainer; }
    [[nodiscard]] Ref<UIBaseButton> ResearchRedirectButton() const { return m_ResearchRedirectButton; }
    [[nodiscard]] Ref<UIBaseButton> RedirectButton() const { return m_RedirectButton; }
    [[nodiscard]] Ref<UIBaseButton> CloseButton() const { return m_CloseButton; }
    [[nodiscard]] Ref<SceneObject> CharacterContainer() const { return m_CharacterContainer; }
    [[nodiscard]] Ref<Research> GetResearch() const { return m_Research; }

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;
    void OpenResearchWindow();
    void FollowRedirect();

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_NameLabel, m_MessageLabel;
    Ref<UIBaseImage> m_MainImage;
    Ref<SceneObject> m_ButtonsContainer, m_CharacterContainer;
    Ref<UIBaseButton> m_ResearchRedirectButton, m_RedirectButton, m_CloseButton;

    Ref<Research> m_Research;
    /// Where the redirect button leads; empty when it is hidden.
    ResearchUtility::Redirect m_Redirect;
};
