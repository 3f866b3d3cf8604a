/*
 * Lets the player tick friends on a paged, filtered list and hands the ticked ids to a callback.
 * OnOpened() copies the context and builds one fixed set of rows, which are then refilled for
 * every page and filter. The ids in m_SelectedFacebookUserIds decide who is ticked; the rows only
 * mirror them. A tick travels from the checkbox through the row's SetSelected() and
 * SelectionChange to OnSelectionChange(), which updates the ids. RefreshItems() sets ticks by the
 * same path, so it must give a row its friend before its tick.
 */
#include "game/windows/social/UISelectFriendsWindow.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "base/Text.h"
#include "engine/Frame.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/camera/DragController.h"
#include "game/presentation/pictures/UIAsyncImage.h"
#include "game/social/FacebookUser.h"
#include "game/social/UISelectFriendsWindowContext.h"
#include "toolkit/widgets/controls/UICheckbox.h"
#include "toolkit/widgets/controls/UIInput.h"

#include <ranges>

REGISTER_CLASS(UISelectFriendsWindowItem);
REGISTER_CLASS(UISelectFriendsWindow);

void UISelectFriendsWindowItem::Describe(Fields<UISelectFriendsWindowItem>& fields)
{
    fields.Required("m_FacebookUserImage", &UISelectFriendsWindowItem::m_FacebookUserImage);
    fields.Required("m_NameLabel", &UISelectFriendsWindowItem::m_NameLabel);
    fields.Required("m_SelectCheckbox", &UISelectFriendsWindowItem::m_SelectCheckbox);
}

void UISelectFriendsWindowItem::WhenCreated()
{
    m_SelectCheckbox->OnCheckboxClick.Add(this, [this](Ref<UICheckbox>, bool checked) { SetSelected(checked); });
}

void UISelectFriendsWindowItem::SetFacebookUser(const FacebookUser* user)
{
    // The row keeps its own copy, so what GetFacebookUser() returns does not depend on the
    // window's list of displayed friends, which each filtering replaces.
    m_FacebookUser = user ? std::make_shared<const FacebookUser>(*user) : nullptr;
    PlayerPictureExtension::DisplayPlayerPicture(*m_FacebookUserImage, user);
    // A friend's name is his own text, never markup.
    m_NameLabel->SetMarkup(false);
    m_NameLabel->SetText(m_FacebookUser ? m_FacebookUser->Name : "");
}

void UISelectFriendsWindowItem::SetAvailable(bool available)
{
    m_Available = available;
    m_SelectCheckbox->GetSceneObject().SetActive(available);
}

void UISelectFriendsWindowItem::SetSelected(bool selected)
{
    m_Selected = selected;
    m_SelectCheckbox->SetChecked(selected);
    // Raised even when the value is the one the row already had, so listeners must bear repeats.
    SelectionChange(this);
}

void UISelectFriendsWindow::Describe(Fields<UISelectFriendsWindow>& fields)
{
    fields.Required("m_ItemTemplate", &UISelectFriendsWindow::m_ItemTemplate);
    fields.Required("m_Grid", &UISelectFriendsWindow::m_Grid);
    fields.Required("m_WindowCaptionLabel", &UISelectFriendsWindow::m_WindowCaptionLabel);
    fields.Required("m_MessageLabel", &UISelectFriendsWindow::m_MessageLabel);
    fields.Required("m_ActionButtonLabel", &UISelectFriendsWindow::m_ActionButtonLabel);
    fields.Required("m_NoActionButtonLabel", &UISelectFriendsWindow::m_NoActionButtonLabel);
    fields.Required("m_CloseButton", &UISelectFriendsWindow::m_CloseButton);
    fields.Required("m_SelectButton", &UISelectFriendsWindow::m_SelectButton);
    fields.Required("m_DeselectButton", &UISelectFriendsWindow::m_DeselectButton);
    fields.Required("m_ActionButton", &UISelectFriendsWindow::m_ActionButton);
    fields.Required("m_NoActionButton", &UISelectFriendsWindow::m_NoActionButton);
    fields.Required("m_PrevPageButton", &UISelectFriendsWindow::m_PrevPageButton);
    fields.Required("m_NextPageButton", &UISelectFriendsWindow::m_NextPageButton);
    fields.Required("m_FilterInput", &UISelectFriendsWindow::m_FilterInput);
}

void UISelectFriendsWindow::OnOpened(const Any& context)
{
    const auto* data = context.As<UISelectFriendsWindowContext>();
    if (!data)
        return Close();
    m_Action = data->m_Action;
    m_FacebookUsers = data->m_FacebookUsers;
    m_UnavailableFacebookUserIds = data->m_UnavailableFacebookUserIds;
    ShowText(m_WindowCaptionLabel, data->m_WindowCaptionText);
    ShowText(m_MessageLabel, data->m_WindowMessageText);
    ShowText(m_ActionButtonLabel, data->m_ActionButtonText);
    ShowText(m_NoActionButtonLabel, data->m_ActionButtonText);

    CloseOnTap(this, {m_CloseButton});
    OnTap(this, m_SelectButton, &UISelectFriendsWindow::SelectAll);
    OnTap(this, m_DeselectButton, &UISelectFriendsWindow::DeselectAll);
    OnTap(this, m_ActionButton, &UISelectFriendsWindow::OnActionButtonClick);
    OnTap(this, m_PrevPageButton, [this] { SetPageNumber(m_PageNumber - 1); });
    OnTap(this, m_NextPageButton, [this] { SetPageNumber(m_PageNumber + 1); });
    CreateItems();

    // Has to come before SelectAll(), whose RefreshItems() fills the rows from this list. The rows
    // themselves must exist by then too, hence CreateItems() above.
    RefreshDisplayingFacebookUsers();
    SelectAll();
}

void UISelectFriendsWindow::CreateItems()
{
    RebuildChildren(m_Grid->GetSceneObject(), m_ItemTemplate, std::views::iota(0, ITEMS_PER_PAGE),
                    [this](UISelectFriendsWindowItem& item, int index) {
                        // The grid places its rows in the order of their names.
                        item.GetSceneObject().SetName(Format("{0:D6}", index));
                        item.SelectionChange.Add(this, &UISelectFriendsWindow::OnSelectionChange);
                        m_Items.emplace_back(&item);
                        if (const Ref<DragController> swipes = item.GetComponentInChildren<DragController>())
                        {
                            // Against the finger: a swipe to the left brings the next page.
                            swipes->OnMoveRight.Add(this, [this] { SetPageNumber(m_PageNumber + 1); });
                            swipes->OnMoveLeft.Add(this, [this] { SetPageNumber(m_PageNumber - 1); });
                            m_DragControllers.push_back(swipes);
                        }
                    });
}

int UISelectFriendsWindow::MaxPageNumber() const
{
    const int count = CountOf(m_DisplayingFacebookUsers);
    // Rounds the number of pages up, then takes off one because pages count from 0: 17 friends
    // give 24 / 8 - 1 = 2, and 16 give 23 / 8 - 1 = 1. An empty list would give -1, which max()
    // lifts to 0 so that the clamp in SetPageNumber() has a valid range.
    return std::max((count + ITEMS_PER_PAGE - 1) / ITEMS_PER_PAGE - 1, 0);
}

void UISelectFriendsWindow::SetPageNumber(int pageNumber)
{
    const int clamped = std::clamp(pageNumber, 0, MaxPageNumber());
    if (std::exchange(m_PageNumber, clamped) != clamped)
        RefreshItems();
}

// Waits for the typing to rest: each change of the text starts the delay anew, and the list is
// filtered once when it has run out. A timer at 0 or below means that nothing is pending.
void UISelectFriendsWindow::EachFrame()
{
    const std::string& text = m_FilterInput->Text();
    if (text != m_FilterString)
    {
        m_FilterString = text;
        m_FilterTimer = FILTER_DELAY;
        return;
    }
    if (m_FilterTimer <= 0)
        return;
    m_FilterTimer -= Time::DeltaTime();
    if (m_FilterTimer > 0)
        return;
    // Set directly rather than by SetPageNumber(), which would draw from the old list and would
    // skip the redraw if the page was already 0.
    m_PageNumber = 0;
    RefreshDisplayingFacebookUsers();
    RefreshItems();
}

void UISelectFriendsWindow::RefreshDisplayingFacebookUsers()
{
    // Both sides are put in upper case, so "ann" finds "Hannah". Only the view shrinks: ticked
    // friends whom the filter hides keep their place among the selected ids.
    const std::string filter = Text::ToUpper(m_FilterString);
    m_DisplayingFacebookUsers = Filtered(
        m_FacebookUsers, [&](const FacebookUser& user) { return Text::Contains(Text::ToUpper(user.Name), filter); });
}

void UISelectFriendsWindow::RefreshItems()
{
    // Page 2 starts at entry 16, so its fourth row stands for entry 19. With 19 friends the last
    // entry is 18, and the rows from the fourth on are hidden.
    const int first = m_PageNumber * ITEMS_PER_PAGE;
    for (int i = 0; i < CountOf(m_Items); ++i)
    {
        UISelectFriendsWindowItem& item = *m_Items[i];
        const int index = first + i;
        const bool shown = index < CountOf(m_DisplayingFacebookUsers);
        item.GetSceneObject().SetActive(shown);
        if (!shown)
        {
            // The friend is cleared first: SetSelected(false) raises SelectionChange, and with the
            // old friend still in the row OnSelectionChange() would strike him from the ticked
            // ids.
            item.SetFacebookUser(nullptr);
            item.SetAvailable(true);
            item.SetSelected(false);
            continue;
        }
        const FacebookUser& user = m_DisplayingFacebookUsers[index];
        item.SetFacebookUser(&user);
        item.SetAvailable(!Contains(m_UnavailableFacebookUserIds, user.Id));
        item.SetSelected(Contains(m_SelectedFacebookUserIds, user.Id));
    }
    // The rows refresh the buttons through their handler only if they hold a friend, so a page
    // without any friend depends on this call.
    RefreshButtons();
}

void UISelectFriendsWindow::RefreshButtons()
{
    const bool any = !m_SelectedFacebookUserIds.empty();
    m_SelectButton->GetSceneObject().SetActive(!any);
    m_NoActionButton->GetSceneObject().SetActive(!any);
    m_DeselectButton->GetSceneObject().SetActive(any);
    m_ActionButton->GetSceneObject().SetActive(any);
}

void UISelectFriendsWindow::SelectAll()
{
    // Goes through the complete list, not the filtered one, so friends hidden by the filter are
    // ticked too. The second test keeps an id from being added twice.
    for (const FacebookUser& user : m_FacebookUsers)
        if (!Contains(m_UnavailableFacebookUserIds, user.Id) && !Contains(m_SelectedFacebookUserIds, user.Id))
            m_SelectedFacebookUserIds.push_back(user.Id);
    RefreshItems();
}

void UISelectFriendsWindow::DeselectAll()
{
    m_SelectedFacebookUserIds.clear();
    RefreshItems();
}

void UISelectFriendsWindow::OnSelectionChange(Ref<UISelectFriendsWindowItem> item)
{
    const FacebookUser* user = item->GetFacebookUser();
    if (!user)
        return;
    // RefreshItems() reports every row again, so an id is added or erased only where the row and
    // the list disagree.
    const bool known = Contains(m_SelectedFacebookUserIds, user->Id);
    if (item->Selected() && !known)
        m_SelectedFacebookUserIds.push_back(user->Id);
    else if (!item->Selected() && known)
        std::erase(m_SelectedFacebookUserIds, user->Id);
    RefreshButtons();
}

void UISelectFriendsWindow::OnActionButtonClick()
{
    // A tap that arrives after the window has closed is dropped, as is one with nobody ticked.
    if (m_SelectedFacebookUserIds.empty() || !IsOpen())
        return;
    Close();
    if (m_Action)
        m_Action(m_SelectedFacebookUserIds);
}
