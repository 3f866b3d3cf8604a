/*
 * Collects a written comment and queues it for the server together with the star count given on
 * opening. Both buttons lead to the same handler, which queues the command and then closes.
 * Meanwhile EachFrame looks at the system keyboard at intervals and slides the content up or back
 * when its visibility has changed.
 */
#include "game/shop/rewards/UICommentGameWindow.h"

#include "engine/Frame.h"
#include "engine/platform/Application.h"
#include "engine/render/Screen.h"
#include "game/core/TweenerExtentions.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/controls/UIInput.h"

namespace
{
constexpr float kMoveSeconds = 0.5f;
/// How far below the middle of the screen the raised content stands.
constexpr float kRaisedBelowMiddle = 320;
} // namespace

void UICommentGameWindow::Describe(Fields<UICommentGameWindow>& fields)
{
    fields.Required("m_input", &UICommentGameWindow::m_input);
    fields.Required("m_CloseButton", &UICommentGameWindow::m_CloseButton);
    fields.Required("m_CommentButton", &UICommentGameWindow::m_CommentButton);
    fields.Required("m_Container", &UICommentGameWindow::m_Container);
}
REGISTER_CLASS(UICommentGameWindow);

void UICommentGameWindow::OnOpened(const Any& context)
{
    const int* stars = context.As<int>();
    // Without a star count there is nothing to file the comment under, so the window closes before
    // any button is bound.
    if (!stars)
        return Close();
    m_Stars = *stars;
    OnTap(this, m_CloseButton, &UICommentGameWindow::OnCloseButtonClicked);
    OnTap(this, m_CommentButton, &UICommentGameWindow::OnCloseButtonClicked);
}

void UICommentGameWindow::OnCloseButtonClicked()
{
    // Both buttons send what stands in the field, even nothing; a second tap finds the window closing.
    if (!IsOpen())
        return;
    CreateFeedbackCommand();
    Close();
}

void UICommentGameWindow::CreateFeedbackCommand()
{
    ServerCommandTransport::Instance()->EnqueueCommand(Make<SaveFeedbackCommand>(m_Stars, m_input->Text()));
}

void UICommentGameWindow::EachFrame()
{
    // The timer starts at 0, so the first look comes as soon as any frame time has passed.
    m_ResetTime -= Time::DeltaTime();
    if (m_ResetTime >= 0)
        return;
    m_ResetTime = RESET_TIME;
    UpdateWindow();
}

void UICommentGameWindow::UpdateWindow()
{
    const bool keyboard = Application::IsScreenKeyboardVisible();
    if (keyboard == m_UpState)
        return;
    m_UpState = keyboard;
    // On a screen 1920 high the content rises to 960 - 320 = 640; without the keyboard it returns
    // to 0.
    MoveContainer(keyboard ? Vec3(0, static_cast<float>(Screen::Height()) * 0.5f - kRaisedBelowMiddle, 0) : Vec3(0));
}

void UICommentGameWindow::MoveContainer(Vec3 position)
{
    // Stops a slide still under way, or two tweens would pull the container to different places.
    m_Tween.Kill();
    m_Tween = TweenerExtentions::SavedDOLocalMove(m_Container, position, kMoveSeconds);
}

bool UICommentGameWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event,
                          {{ComponentId::ButtonClose, m_CloseButton}, {ComponentId::ButtonOk, m_CommentButton}});
}

Ref<SceneObject> UICommentGameWindow::LocateWidget(std::string_view tag)
{
    return WidgetByTag(tag, {{"CLOSE", m_CloseButton}});
}
