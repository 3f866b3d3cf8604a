#pragma once

#include "game/gui/windows/UIBaseWindow.h"

#include <functional>
#include <memory>

class DragController;
class UIBaseButton;
struct FacebookUser;
class UIAsyncImage;
class UICheckbox;
class UIGridPlus;
class UIInput;
class UILabel;
class UIWindowCaption;

/// One row of the friend picker: the friend's picture and name, and his tick unless he cannot be chosen.
class UISelectFriendsWindowItem final : public Component
{
public:
    static void Describe(Fields<UISelectFriendsWindowItem>& fields);

    /// When the tick changes, by the player or by the window.
    Event<Ref<UISelectFriendsWindowItem>> SelectionChange;

    /// Null for a row without a friend.
    [[nodiscard]] const FacebookUser* GetFacebookUser() const { return m_FacebookUser.get(); }
    /// Null clears the row.
    void SetFacebookUser(const FacebookUser* user);
    [[nodiscard]] bool Available() const { return m_Available; }
    /// An unavailable friend shows no checkbox.
    void SetAvailable(bool available);
    [[nodiscard]] bool Selected() const { return m_Selected; }
    void SetSelected(bool selected);

private:
    void WhenCreated() override;

    Ref<UIAsyncImage> m_FacebookUserImage;
    Ref<UILabel> m_NameLabel;
    Ref<UICheckbox> m_SelectCheckbox;

    std::shared_ptr<const FacebookUser> m_FacebookUser;
    bool m_Available = true;
    bool m_Selected = false;
};

/// A paged picker of friends, eight to a page, filtered by name as the player types. Every friend who can be chosen
/// starts ticked. The action runs with the ticked ids once the window has closed. The context is a
/// UISelectFriendsWindowContext.
class UISelectFriendsWindow final : public UIBaseWindow
{
public:
    static constexpr int ITEMS_PER_PAGE = 8;
    /// Seconds after the last change of the filter's text before it applies.
    static constexpr float FILTER_DELAY = 1.0f;

    static void Describe(Fields<UISelectFriendsWindow>& fields);

    [[nodiscard]] int PageNumber() const { return m_PageNumber; }
    /// Clamped to the pages there are; a change redraws the rows.
    void SetPageNumber(int pageNumber);
    [[nodiscard]] int MaxPageNumber() const;
    [[nodiscard]] const std::vector<Ref<UISelectFriendsWindowItem>>& Items() const { return m_Items; }

private:
    void OnOpened(const Any& context) override;
    /// The filter is read each frame.
    void EachFrame() override;

    void CreateItems();
    void RefreshDisplayingFacebookUsers();
    void RefreshItems();
    void RefreshButtons();
    void SelectAll();
    void DeselectAll();
    void OnSelectionChange(Ref<UISelectFriendsWindowItem> item);
    void OnActionButtonClick();

    Ref<UISelectFriendsWindowItem> m_ItemTemplate;
    Ref<UIGridPlus> m_Grid;
    Ref<UIWindowCaption> m_WindowCaptionLabel;
    Ref<UILabel> m_MessageLabel, m_ActionButtonLabel, m_NoActionButtonLabel;
    Ref<UIBaseButton> m_CloseButton, m_SelectButton, m_DeselectButton, m_ActionButton, m_NoActionButton;
    Ref<UIBaseButton> m_PrevPageButton, m_NextPageButton;
    Ref<UIInput> m_FilterInput;

    std::function<void(const std::vector<std::string>&)> m_Action;
    std::vector<FacebookUser> m_FacebookUsers;
    std::vector<std::string> m_UnavailableFacebookUserIds;
    /// In the order in which they were ticked.
    std::vector<std::string> m_SelectedFacebookUserIds;
    std::vector<FacebookUser> m_DisplayingFacebookUsers;
    std::vector<Ref<UISelectFriendsWindowItem>> m_Items;
    std::vector<Ref<DragController>> m_DragControllers;
    int m_PageNumber = 0;
    std::string m_FilterString;
    float m_FilterTimer = 0;
};
