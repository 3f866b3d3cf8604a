#include "game/gui/messages/UIMessageItem.h"

#include "engine/scene/Fields.h"
#include "game/content/device/RunOptions.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/controls/buttons/UIBaseButton.h"
#include "game/gui/messages/PushMessage.h"
#include "toolkit/widgets/UILabel.h"

void UIMessageItem::Describe(Fields<UIMessageItem>& fields)
{
    fields.Required("m_button", &UIMessageItem::m_button);
    fields.Required("m_label", &UIMessageItem::m_label);
}
REGISTER_CLASS(UIMessageItem);

void UIMessageItem::WhenCreated()
{
    GetSceneObject().SetLocalPosition(HIDDEN_POSITION);
    m_button->OnButtonClick.Add(this, &UIMessageItem::OnClick);
    m_label->SetText("");
}

bool UIMessageItem::IsUp() const
{
    return m_State == MessageState::ShowAnimationPlaying || m_State == MessageState::Visible;
}

bool UIMessageItem::Show(const Ptr<PushMessage>& message)
{
    if (!message || m_State != MessageState::Hidden)
        return false;
    DisplayingPushMessage = message;
    m_label->SetText(message->m_message);
    m_State = MessageState::ShowAnimationPlaying;
    SlideTo(GameManager::IsOnMainMap() ? VISIBLE_POSITION
                                       : VISIBLE_POSITION_LOCATIONS * RunOptions::Container().WindowScale.GetValue())
        .OnComplete(this, [this] { m_State = MessageState::Visible; });
    return true;
}

void UIMessageItem::Hide()
{
    if (!IsUp())
        return;
    m_State = MessageState::HideAnimationPlaying;
    SlideTo(HIDDEN_POSITION).OnComplete(this, [this] {
        m_State = MessageState::Hidden;
        HideAnimationComplete(this);
    });
}

Tween UIMessageItem::SlideTo(Vec3 position)
{
    m_AnimationTweener.Kill();
    return m_AnimationTweener = TweenerExtentions::SavedDOLocalMove(this, position, ANIMATION_DURATION);
}

void UIMessageItem::OnClick()
{
    if (!IsUp())
        return;
    DisplayingPushMessage->OnMessageClick();
    Hide();
}
