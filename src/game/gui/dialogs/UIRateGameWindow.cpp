/*
 * Collects a star rating and decides where it goes. Each click on a star runs through
 * OnStarClick() into SetRating(), which redraws all the stars and switches the rate button. Rate()
 * then either hands a low rating to the comment window or sends it and opens the store link, while
 * the close button sends whatever rating is set at that moment, even 0.
 */
#include "game/gui/dialogs/UIRateGameWindow.h"

#include "base/Ranges.h"
#include "game/common/ids/CharacterIds.h"
#include "game/content/GameConfig.h"
#include "game/core/GameManager.h"
#include "game/core/commands/GameCommands.h"
#include "game/core/commands/ServerCommandTransport.h"
#include "game/economy/ItemManager.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICheckbox.h"

namespace
{
// The lowest rating that leads to the store; anything below it goes to the comment window.
constexpr int kHappyRating = 4;
} // namespace

void UIRateGameWindow::Describe(Fields<UIRateGameWindow>& fields)
{
    fields.Required("m_CloseButton", &UIRateGameWindow::m_CloseButton);
    fields.Required("m_RateButton", &UIRateGameWindow::m_RateButton);
    fields.Required("m_CharacterAnchor", &UIRateGameWindow::m_CharacterAnchor);
    fields.Required("m_CharacterName", &UIRateGameWindow::m_CharacterName);
    fields.Required("m_RateButtonSprite", &UIRateGameWindow::m_RateButtonSprite);
    // The order of this list matters, because a star's index is what OnStarClick() turns into a
    // rating.
    fields.Required("m_Stars", &UIRateGameWindow::m_Stars);
}
REGISTER_CLASS(UIRateGameWindow);

void UIRateGameWindow::OnOpened(const Any&)
{
    OnTap(this, m_CloseButton, &UIRateGameWindow::SendFeedbackAndClose);
    OnTap(this, m_RateButton, &UIRateGameWindow::Rate);
    for (const Ref<UICheckbox>& star : m_Stars)
        star->OnCheckboxClick.Add(this, &UIRateGameWindow::OnStarClick);
    CharacterUtility::CreateCharacterHalf(m_CharacterAnchor, CharacterIds::kAdviser);
    ShowText(m_CharacterName, ItemName(CharacterIds::kAdviser));
    SetRating(0);
}

void UIRateGameWindow::OnStarClick(Ref<UICheckbox> star, bool checked)
{
    // Checking the third star (index 2) gives 3. Clicking it again unchecks it and gives 2, so the
    // clicked star and those after it go out.
    SetRating(IndexOf(m_Stars, star) + (checked ? 1 : 0));
}

void UIRateGameWindow::SetRating(int stars)
{
    m_Rating = stars;
    for (int index = 0; const Ref<UICheckbox>& star : m_Stars)
        star->SetChecked(index++ < stars);
    m_RateButtonSprite->SetSpriteName(stars > 0 ? "green_button" : "grey_button");
    m_RateButton->SetActive(stars > 0);
}

void UIRateGameWindow::Rate()
{
    // A low rating is not sent from here; it travels to the comment window as its argument.
    if (m_Rating < kHappyRating)
    {
        Close();
        return WindowsManager::Instance()->OpenWindow("UICommentGameWindow", m_Rating, true);
    }
    SendFeedbackAndClose();
    if (const std::string& link = GameManager::Instance()->Configuration().AppStoreLink; !link.empty())
        Application::OpenUrl(link);
}

void UIRateGameWindow::SendFeedbackAndClose()
{
    ServerCommandTransport::Instance()->EnqueueCommand(Make<SaveFeedbackCommand>(m_Rating, ""));
    Close();
}

bool UIRateGameWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonClose, m_CloseButton}});
}
