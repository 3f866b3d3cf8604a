#pragma once

#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

struct Pay;
class EngineModificationItem;
class TransportEngine;
class TransportItem;
class UIBaseButton;
class UIBaseImage;
class UIEngineWindowRating;
class UILabel;
class UIResourceWidget;
class UISpriteButton;
class UITexturePlus;
class UIWindowCaption;

/// The pattern of the windows that bring news of an engine: an action that shares the news, when the player shares,
/// and closes, and a close button. The action's caption follows the player's switch while the window is open.
class UIEngineNewsWindow : public UIBaseWindow
{
public:
    static void Describe(Fields<UIEngineNewsWindow>& fields);

    [[nodiscard]] Ref<UIBaseButton> ActionButton() const { return m_ActionButton; }
    [[nodiscard]] Ref<UIBaseButton> CloseButton() const { return m_CloseButton; }
    [[nodiscard]] Ref<SceneObject> ActionContent() const { return m_ActionContent; }

    void RefreshActionButton();
    void OnSharingChange(bool enabled);

protected:
    /// Places the action group where the window's constants say, and binds the buttons.
    void ShowActions(Vec3 positionAlone, Vec3 positionBesideSharing);
    /// Shares the story of the window's news.
    virtual void ShareNews() const = 0;

    Ref<UIWindowCaption> m_WindowCaption;

private:
    void OnActionButtonClicked();
    void OnCloseButtonClicked();

    Ref<UIBaseButton> m_ActionButton, m_CloseButton;
    Ref<SceneObject> m_ActionContent;
};

/// A new engine has joined the fleet: its picture, name and description. The context is a UINewTransportWindowContext.
class UINewTransportWindow final : public UIEngineNewsWindow, public ITestScriptEntity
{
public:
    static constexpr Vec3 ACTION_CONTENT_POSITON_1{0, -340, 0};
    static constexpr Vec3 ACTION_CONTENT_POSITON_2{70, -340, 0};

    static void Describe(Fields<UINewTransportWindow>& fields);

    [[nodiscard]] const TransportItem* EngineItem() const { return m_EngineItem; }
    [[nodiscard]] Ref<UIWindowCaption> WindowCaption() const { return m_WindowCaption; }
    [[nodiscard]] Ref<UIBaseImage> MainImage() const { return m_MainImage; }
    [[nodiscard]] Ref<UILabel> DescriptionLabel() const { return m_DescriptionLabel; }

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    Ref<SceneObject> LocateWidget(std::string_view tag) override;

private:
    void OnOpened(const Any& context) override;
    void ShareNews() const override;

    Ref<UIBaseImage> m_MainImage;
    Ref<UILabel> m_DescriptionLabel;
    const TransportItem* m_EngineItem = nullptr;
};

/// An engine has reached its top modification: the modification, the engine and every star lit. Nothing in the game
/// opens it yet; the first engine of a kind to get there has "UIAllModificationWindow". The context is a
/// UINewModificationWindowContext.
class UINewModificationWindow final : public UIEngineNewsWindow
{
public:
    static constexpr Vec3 ACTION_CONTENT_POSITON_1{0, -336, 0};
    static constexpr Vec3 ACTION_CONTENT_POSITON_2{70, -336, 0};

    static void Describe(Fields<UINewModificationWindow>& fields);

    [[nodiscard]] const TransportItem* EngineItem() const { return m_EngineItem; }
    [[nodiscard]] const EngineModificationItem* ModificationItem() const { return m_ModificationItem; }
    [[nodiscard]] Ref<UIWindowCaption> WindowCaption() const { return m_WindowCaption; }
    [[nodiscard]] Ref<UILabel> MessageLabel() const { return m_MessageLabel; }
    [[nodiscard]] Ref<UIEngineWindowRating> Rating() const { return m_Rating; }
    [[nodiscard]] Ref<UIBaseImage> ModificationImage() const { return m_ModificationImage; }
    [[nodiscard]] Ref<UIBaseImage> EngineImage() const { return m_EngineImage; }

private:
    void OnOpened(const Any& context) override;
    void ShareNews() const override;

    Ref<UILabel> m_MessageLabel;
    Ref<UIEngineWindowRating> m_Rating;
    Ref<UIBaseImage> m_ModificationImage, m_EngineImage;
    const TransportItem* m_EngineItem = nullptr;
    const EngineModificationItem* m_ModificationItem = nullptr;
};

/// The reward for an engine's last modification: its stars, a medal and what it pays, which the collect button takes
/// once the engine has every modification. It is drawn once, as it opens. The context is a
/// UITransportUpgradeRewardWindowContext.
class UITransportUpgradeRewardWindow final : public UIBaseWindow, public ITestScriptEntity
{
public:
    static constexpr Color SolidColor{1, 1, 1, 1};
    static constexpr Color SemitransparentColor{1, 1, 1, 0.5f};
    /// Seconds before the first star lights, and between two stars.
    static constexpr float AnimationDelay = 0.5f;
    static constexpr float AnimationInterval = 0.2f;

    static void Describe(Fields<UITransportUpgradeRewardWindow>& fields);

    [[nodiscard]] Ref<UIWindowCaption> WindowCaption() const { return m_WindowCaption; }
    [[nodiscard]] Ref<UILabel> MessageLabel() const { return m_MessageLabel; }
    [[nodiscard]] Ref<UIBaseButton> CloseButton() const { return m_CloseButton; }
    [[nodiscard]] Ref<UISpriteButton> MainButton() const { return m_MainButton; }
    [[nodiscard]] Ref<UITexturePlus> MedalTexture() const { return m_MedalTexture; }
    [[nodiscard]] Ref<SceneObject> MedalObject() const { return m_MedalObject; }
    [[nodiscard]] Ref<UIEngineWindowRating> Rating() const { return m_Rating; }
    [[nodiscard]] Ref<SceneObject> RewardContainer() const { return m_RewardContainer; }
    [[nodiscard]] Ref<UIResourceWidget> RewardWidgetTemplate() const { return m_RewardWidgetTemplate; }

    bool CallEvent(ComponentId id, UIEventId event, int itemId) override;
    Ref<SceneObject> LocateWidget(std::string_view tag) override;

private:
    void OnOpened(const Any& context) override;
    void Refresh();
    void DisplayReward(const Pay& pay);
    void PlayMedalAnimation(float delay);
    void MainButton_ClickEvent();
    void ClaimMaxUpgradeReward(Ref<TransportEngine> engine);
    void CloseButton_ClickEvent();

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_MessageLabel;
    Ref<UIBaseButton> m_CloseButton;
    Ref<UISpriteButton> m_MainButton;
    Ref<UITexturePlus> m_MedalTexture;
    Ref<SceneObject> m_MedalObject;
    Ref<UIEngineWindowRating> m_Rating;
    Ref<SceneObject> m_RewardContainer;
    Ref<UIResourceWidget> m_RewardWidgetTemplate;
    Ref<TransportEngine> m_Engine;
};
