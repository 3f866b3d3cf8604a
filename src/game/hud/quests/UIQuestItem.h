#pragma once

#include "engine/scene/Component.h"
#include "game/common/ITestScriptEntity.h"
#include "toolkit/tweens/Tween.h"

class BaseGuide;
class DialogMessage;
class Quest;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UISprite;

enum class UIQuestPanelItemState
{
    Closed = 0,
    Opening = 1,
    Opened = 2,
    Closing = 3
};

/// A row of a quest list. A tap leads to the current task or, once the quest is completed, pays its reward.
class UIQuestItem final : public Component, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIQuestItem>& fields);

    Event<Ref<UIQuestItem>> Opened, Closed, OnBubbleHided;

    [[nodiscard]] Ref<Quest> GetQuest() const { return m_Quest; }
    void SetQuest(Ref<Quest> quest);
    [[nodiscard]] UIQuestPanelItemState State() const { return m_State; }
    [[nodiscard]] Ref<UIBaseButton> MainButton() const { return m_MainButton; }
    [[nodiscard]] Ref<UIBaseButton> InfoButton() const { return m_InfoButton; }
    [[nodiscard]] Ref<UIBaseImage> Image() const { return m_Image; }

    void Open(float duration, float delay);
    void Close(float duration, float delay);
    /// Slides the text part in or out.
    void ShowMainInfo(bool show, bool force, bool setEase);
    /// The same, and it stays so.
    void SetVisualMainInfo(bool show);

    [[nodiscard]] bool IsBubbleShowing() const { return m_IsBubbleShowing; }
    /// Also true for a row without a bubble.
    [[nodiscard]] bool WasBubbleShown() const { return m_WasBubbleShown; }
    void ShowBubble();
    void HideBubble(bool force = false);

    void ShowGuide();
    [[nodiscard]] bool InfoButtonPulsationEnabled() const;
    void SetInfoButtonPulsationEnabled(bool enabled);

    [[nodiscard]] int CompareTo(Ref<UIQuestItem> other) const;
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    void WhenCreated() override;
    void Refresh();
    void OnTaskCompleted();
    void OnMainButtonClicked();
    void OnMainInfoButtonClick();
    void OnInfoButtonClicked();
    void HideGuide();
    void FadeBubble(float alpha);
    void DropBubble();
    [[nodiscard]] bool IsDialog() const;
    [[nodiscard]] Vec3 OpenPosition() const;

    Ref<SceneObject> m_Container, m_CompletedSprite, m_DropPoint, m_MainInfo, m_GuidePosition;
    Vec3 m_ClosedContainerPosition{-200, 0, 0};
    Vec3 m_MainInfoClosePosition{-600, 0, 0};
    Vec3 m_GuidePosClose{}, m_GuidePosOpen{};
    Ref<UIBaseImage> m_Image;
    Ref<UILabel> m_CaptionLabel, m_MessageLabel;
    Ref<UIBaseButton> m_MainButton, m_InfoButton, m_MainInfoButton;
    Ref<UISprite> m_InfoSprite, m_BackgroundSprite;
    Color m_RegularColor{0, 0, 0, 1}, m_CompletedColor{0, 1, 0, 1};
    Ref<BaseGuide> m_Guide;
    Ref<DialogMessage> m_Message;

    Ref<Quest> m_Quest;
    UIQuestPanelItemState m_State = UIQuestPanelItemState::Closed;
    bool m_IsBubbleShowing = false;
    bool m_WasBubbleShown = false;
    bool m_ShowMainInfo = false;
    /// Runs while the text part shows for a moment.
    Ref<RunningRoutine> m_Peek;
    Tween m_BubbleFade;
};

/// Closes a completed quest and scatters its reward from a part of the HUD to the middle of the view.
void CollectQuestReward(Quest& quest, const SceneObject& source);
