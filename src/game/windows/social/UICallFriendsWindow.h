#pragma once

#include "game/gui/windows/UIBaseWindow.h"

struct CallFriendItem;
class UIAllignedGridPlus;
class UIBaseButton;
class UIAsyncImage;
class UICheckbox;
class UIInput;
class UILabel;

/// One friend on a page of the call-friends window.
class UICallFriendItem final : public Component
{
public:
    static void Describe(Fields<UICallFriendItem>& fields);

    /// With the friend's id and the new tick.
    Event<std::string, bool> OnCheckboxClick;

    void Init(const CallFriendItem& friendItem);
    [[nodiscard]] const std::string& FacebookUserId() const { return m_FacebookUserId; }

private:
    void WhenCreated() override;

    Ref<UIAsyncImage> m_FriendImageTexture;
    Ref<UILabel> m_FriendTextLabel;
    Ref<UICheckbox> m_CheckBox;
    /// Of the friend item that it shows.
    std::string m_FacebookUserId;
};

/// Asks friends for help as administrators of one mine: the friends with the game come first, then a few on "iOS",
/// then the rest, and those who run a mine already last. The player ticks them, or calls a whole page. The context
/// is a UICallFriendsWindowContext.
class UICallFriendsWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UICallFriendsWindow>& fields);

    /// The filter's change handler.
    void OnTextChanged(const std::string& text);
    [[nodiscard]] int CurrentPage() const { return m_currentPage; }
    [[nodiscard]] int LastPageIndex() const { return m_LastPageIndex; }
    [[nodiscard]] const std::vector<Ref<UICallFriendItem>>& ItemsOnPage() const { return m_UIFriendsItemsOnPage; }

private:
    void OnOpened(const Any& context) override;

    void BuildFriendLists();
    void UpdateLastPageIndex();
    void ShowPage(int page);
    void OnItemCheckboxClick(const std::string& facebookUserId, bool selected);
    void CallAll();
    void Call();
    void SendHelpRequest(const std::vector<std::string>& facebookUserIds);

    int m_maxUsersOnPage = 15;
    int m_maxFirstPageUsersInstalled = 8;
    Ref<UIBaseButton> m_closeButton, m_CallAllButton, m_CallButton, m_Left, m_Right;
    Ref<UIAllignedGridPlus> m_Grid;
    Ref<UIInput> m_input;
    Ref<UICallFriendItem> m_ItemTemplate;

    int m_mineId = 0;
    /// Made once, when the window opens.
    std::vector<CallFriendItem> m_BaseUsersList;
    /// Those of the base list that pass the filter.
    std::vector<CallFriendItem*> m_SortedUsersList;
    std::vector<Ref<UICallFriendItem>> m_UIFriendsItemsOnPage;
    int m_currentPage = 0;
    int m_LastPageIndex = 0;
};
