/*
 * Builds a paged, searchable list of friends from which the player picks helpers for one mine. On
 * opening, the friends are grouped once into a base list that owns them and their ticks; the
 * filtered list only points into it, and a page shows a slice of that filtered list. Rows report
 * ticks by friend id, and the window writes them back to the base list, so they outlast paging and
 * filtering. Changing the filter rebuilds the pointers, then the last page index, then the page,
 * in that order. Both call buttons end in one method that sends the ids and closes the window.
 */
#include "game/windows/social/UICallFriendsWindow.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "base/Text.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/pictures/UIAsyncImage.h"
#include "game/social/CallFriendItem.h"
#include "game/social/FacebookManager.h"
#include "game/social/FacebookMineAdminManager.h"
#include "game/social/UICallFriendsWindowContext.h"
#include "toolkit/widgets/controls/UICheckbox.h"
#include "toolkit/widgets/controls/UIInput.h"

REGISTER_CLASS(UICallFriendItem);
REGISTER_CLASS(UICallFriendsWindow);

namespace
{
// One matching device is enough; a user without devices gives false.
bool HasDevice(const FacebookUser& user, std::string_view os)
{
    return FindBy(user.Devices, &FacebookUserDevice::Os, os) != nullptr;
}
} // namespace

void UICallFriendItem::Describe(Fields<UICallFriendItem>& fields)
{
    fields.Required("m_FriendImageTexture", &UICallFriendItem::m_FriendImageTexture);
    fields.Required("m_FriendTextLabel", &UICallFriendItem::m_FriendTextLabel);
    fields.Required("m_CheckBox", &UICallFriendItem::m_CheckBox);
}

void UICallFriendItem::WhenCreated()
{
    // The id is read at the time of the click, not now, so this one subscription also works for
    // the friend that Init() sets later.
    m_CheckBox->OnCheckboxClick.Add(
        this, [this](Ref<UICheckbox>, bool checked) { OnCheckboxClick(m_FacebookUserId, checked); });
}

void UICallFriendItem::Init(const CallFriendItem& friendItem)
{
    m_FacebookUserId = friendItem.m_user.Id;
    const std::string& name = friendItem.m_user.Name;
    // A friend's name is his own text, never markup.
    m_FriendTextLabel->SetMarkup(false);
    // The note is only added to the text: a friend already at a mine can still be ticked and
    // called.
    m_FriendTextLabel->SetText(friendItem.workingAtMine ? name + " " + LocMan::GetStr("call_friends_at_mine") : name);
    PlayerPictureExtension::DisplayPlayerPicture(*m_FriendImageTexture, &friendItem.m_user);
    m_CheckBox->SetChecked(friendItem.selected);
}

void UICallFriendsWindow::Describe(Fields<UICallFriendsWindow>& fields)
{
    fields.Optional("m_maxUsersOnPage", &UICallFriendsWindow::m_maxUsersOnPage);
    fields.Optional("m_maxFirstPageUsersInstalled", &UICallFriendsWindow::m_maxFirstPageUsersInstalled);
    fields.Required("m_closeButton", &UICallFriendsWindow::m_closeButton);
    fields.Required("m_Grid", &UICallFriendsWindow::m_Grid);
    fields.Required("m_input", &UICallFriendsWindow::m_input);
    fields.Required("m_CallAllButton", &UICallFriendsWindow::m_CallAllButton);
    fields.Required("m_CallButton", &UICallFriendsWindow::m_CallButton);
    fields.Required("m_Left", &UICallFriendsWindow::m_Left);
    fields.Required("m_Right", &UICallFriendsWindow::m_Right);
    fields.Required("m_ItemTemplate", &UICallFriendsWindow::m_ItemTemplate);
    fields.Message("OnTextChanged", &UICallFriendsWindow::OnTextChanged);
}

void UICallFriendsWindow::OnOpened(const Any& context)
{
    const auto* data = context.As<UICallFriendsWindowContext>();
    // A context of another type closes the window before any button is wired or list built.
    if (!data)
        return Close();
    m_mineId = data->m_mineId;
    CloseOnTap(this, {m_closeButton});
    OnTap(this, m_CallAllButton, &UICallFriendsWindow::CallAll);
    OnTap(this, m_CallButton, &UICallFriendsWindow::Call);
    // The page may fall outside the range here, as -1 does from the first page; ShowPage() clamps
    // it.
    OnTap(this, m_Left, [this] { ShowPage(m_currentPage - 1); });
    OnTap(this, m_Right, [this] { ShowPage(m_currentPage + 1); });
    // The lists come first, because ShowPage() clamps to the last page index that they set.
    BuildFriendLists();
    ShowPage(0);
}

void UICallFriendsWindow::BuildFriendLists()
{
    std::vector<FacebookUser> friends = FacebookManager::Instance()->Friends();
    // The order by id carries through the grouping below, so friends within a group stay sorted by
    // it.
    std::ranges::stable_sort(
        friends, [](const FacebookUser& a, const FacebookUser& b) { return Text::Compare(a.Id, b.Id) < 0; });
    const FacebookMineAdminManager& staff = *FacebookMineAdminManager::Instance();
    // Those with the game fill most of the first page, and a few on "iOS" the rest of it.
    std::vector<CallFriendItem> installed, onIos, others, working;
    for (FacebookUser& user : friends)
    {
        // The user is moved into the item, so every test below has to read item.m_user.
        CallFriendItem item{.m_user = std::move(user)};
        // Tested before the rest, so that a friend already at a mine takes none of the limited
        // places on the first page. With the defaults of 15 and 8, the first 8 with the game go to
        // the first group and the next 7 with an "iOS" device to the second. A ninth friend with
        // the game can still enter the second group by his device; otherwise he joins the others.
        // If a group stays short, those after it move up.
        item.workingAtMine = staff.IsOccupied(item.m_user.Id);
        if (item.workingAtMine)
            working.push_back(std::move(item));
        else if (item.m_user.Installed && CountOf(installed) < m_maxFirstPageUsersInstalled)
            installed.push_back(std::move(item));
        else if (HasDevice(item.m_user, "iOS") && CountOf(onIos) < m_maxUsersOnPage - m_maxFirstPageUsersInstalled)
            onIos.push_back(std::move(item));
        else
            others.push_back(std::move(item));
    }
    m_BaseUsersList = std::move(installed);
    for (std::vector<CallFriendItem>* group : {&onIos, &others, &working})
        std::ranges::move(*group, std::back_inserter(m_BaseUsersList));
    m_SortedUsersList.clear();
    // Pointers are taken only once the base list is complete. Adding to it later could reallocate
    // it and leave them dangling.
    for (CallFriendItem& item : m_BaseUsersList)
        m_SortedUsersList.push_back(&item);
    UpdateLastPageIndex();
}

// The index counts from 0: 31 friends at 15 a page give 2, and 30 give 2 lowered to 1, since the
// last page would otherwise be empty. An empty list gives 0. The page size must not be 0.
void UICallFriendsWindow::UpdateLastPageIndex()
{
    const int count = CountOf(m_SortedUsersList);
    m_LastPageIndex = count / m_maxUsersOnPage;
    if (count > 0 && count % m_maxUsersOnPage == 0)
        --m_LastPageIndex;
}

void UICallFriendsWindow::ShowPage(int page)
{
    m_currentPage = std::clamp(page, 0, m_LastPageIndex);
    const int first = m_currentPage * m_maxUsersOnPage;
    // The last page may be short: with 31 friends, page 2 starts at 30 and shows 1. An empty list
    // gives 0 rows.
    const int count = std::clamp(CountOf(m_SortedUsersList) - first, 0, m_maxUsersOnPage);
    // The old rows are detached while they are still listed; one that outlived the rebuild would
    // otherwise go on reporting its ticks here.
    for (const Ref<UICallFriendItem>& row : m_UIFriendsItemsOnPage)
        row->OnCheckboxClick.RemoveAll(this);
    m_UIFriendsItemsOnPage.clear();
    // The zero padding makes text order equal number order: "000009" comes before "000010", while
    // a plain "10" would come before "9".
    RebuildChildren(m_Grid->GetSceneObject(), m_ItemTemplate, std::views::iota(first, first + count),
                    [this](UICallFriendItem& row, int index) {
                        // The grid places its rows in the order of their names, as text.
                        row.GetSceneObject().SetName(Format("{0:D6}_UICallFriendItem", index));
                        row.Init(*m_SortedUsersList[index]);
                        row.OnCheckboxClick.Add(this, &UICallFriendsWindow::OnItemCheckboxClick);
                        m_UIFriendsItemsOnPage.emplace_back(&row);
                    });
}

// The tick goes to the base list, which the filtered pointers share, so a row made again for the
// same friend shows it.
void UICallFriendsWindow::OnItemCheckboxClick(const std::string& facebookUserId, bool selected)
{
    const auto hasId = [&](const CallFriendItem& item) { return item.m_user.Id == facebookUserId; };
    if (CallFriendItem* item = FindFirst(m_BaseUsersList, hasId))
        item->selected = selected;
}

void UICallFriendsWindow::OnTextChanged(const std::string& text)
{
    m_currentPage = 0;
    // Both sides are lowered, so case does not matter. An empty filter is found at 0 in each name
    // and brings back the whole base list in its order. For "an", Anna (0) comes before Dan (1)
    // and Joanna (2).
    const std::string filter = Text::ToLower(text);
    std::vector<std::pair<std::size_t, CallFriendItem*>> found;
    for (CallFriendItem& item : m_BaseUsersList)
        if (const std::size_t at = Text::ToLower(item.m_user.Name).find(filter); at != std::string::npos)
            found.emplace_back(at, &item);
    // Where the text begins in the name, earlier first; the same place keeps the order of the base list.
    std::ranges::stable_sort(found, {}, &std::pair<std::size_t, CallFriendItem*>::first);
    m_SortedUsersList.clear();
    for (const auto& [at, item] : found)
        m_SortedUsersList.push_back(item);
    UpdateLastPageIndex();
    ShowPage(0);
}

// Takes the rows of the shown page only, ticked or not.
void UICallFriendsWindow::CallAll()
{
    SendHelpRequest(
        Mapped(m_UIFriendsItemsOnPage, [](const Ref<UICallFriendItem>& row) { return row->FacebookUserId(); }));
}

void UICallFriendsWindow::Call()
{
    // Goes through the base list, so ticked friends on other pages or hidden by the filter are
    // called too.
    std::vector<std::string> ids;
    for (const CallFriendItem& item : m_BaseUsersList)
        if (item.selected)
            ids.push_back(item.m_user.Id);
    SendHelpRequest(ids);
}

void UICallFriendsWindow::SendHelpRequest(const std::vector<std::string>& facebookUserIds)
{
    // Once the window has closed, a further tap sends nothing.
    if (!IsOpen())
        return;
    // With nobody chosen no request goes out, but the window still closes.
    if (!facebookUserIds.empty())
        FacebookMineAdminManager::Instance()->SendHelpRequest(m_mineId, facebookUserIds);
    Close();
}
