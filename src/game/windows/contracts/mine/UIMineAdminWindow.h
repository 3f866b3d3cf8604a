#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/common/ITestScriptEntity.h"
#include "game/gui/windows/UIBaseWindow.h"

class AdministratorItem;
class MineLogic;
class UIAllignedGridPlus;
class UIAsyncImage;
class UIBaseImage;
class UILabel;
class UIWindowCaption;

/// One post of a mine's staff, filled by a friend or by an administrator whom the player has, buys or earns.
class UIMineAdminItem final : public Component, public ITestScriptEntity
{
public:
    enum class State
    {
        InGameAdmin = 0,
        FriendAdmin = 1,
        Empty = 2
    };

    static void Describe(Fields<UIMineAdminItem>& fields);

    Event<Ref<UIMineAdminItem>> OnChange;

    /// `friendId` is the friend's id in the social network, or empty.
    void Init(Ref<MineLogic> mine, const AdministratorItem* adminItem, std::string friendId, State state);
    void Refresh();

    [[nodiscard]] State GetState() const { return m_State; }
    [[nodiscard]] const std::string& FriendAdmin() const { return m_FriendAdmin; }
    [[nodiscard]] Ref<UIBaseButton> BuyButton() const { return m_buyButton; }
    /// The find button.
    [[nodiscard]] Ref<UIBaseButton> InfoButton() const { return m_infoButton; }
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    void WhenCreated() override;

    void OnBuyButtonClick();
    void OnAdButtonClick();
    void OnInfoButtonClick();
    [[nodiscard]] bool IsVacant() const { return m_State == State::Empty && m_AdminItem; }
    [[nodiscard]] std::string HolderName(bool byFriend) const;
    void Fill();

    Ref<UILabel> m_buttonPriceLabel;
    /// Who fills the post, or for whom it waits.
    Ref<UILabel> m_NameLabel;
    Ref<UIBaseButton> m_buyButton, m_AdButton, m_infoButton;
    Ref<UIBaseImage> m_adminTexture;
    Ref<SceneObject> m_emptyTexture;
    Ref<UIAsyncImage> m_friendTexture;
    /// Shown on a post that is filled.
    Ref<SceneObject> m_FilledMark;

    Ref<MineLogic> m_Mine;
    const AdministratorItem* m_AdminItem = nullptr;
    std::string m_FriendAdmin;
    State m_State = State::Empty;
};

/// Staffs a new mine, which starts working once every post is filled. The context is the MineLogic.
class UIMineAdminWindow final : public UIBaseWindow, public IDefaultButtonContainer, public ITestScriptEntity
{
public:
    static void Describe(Fields<UIMineAdminWindow>& fields);

    [[nodiscard]] const std::vector<Ref<UIMineAdminItem>>& MineAdminItems() const { return m_mineAdminItems; }
    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_applyButton; }
    bool CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId) override;

private:
    void OnOpened(const Any& context) override;
    void OnFocused() override;

    void CreateAdminList();
    [[nodiscard]] bool IsFullyStaffed() const;
    void OnItemChanged(Ref<UIMineAdminItem> sender);
    void ApplyAdministartors();
    void OnFacebookButtonClick();
    void OnInfoButtonClick();
    /// A guide's step: marks the button that sets the mine to work once all its posts are filled.
    void ShowStaffingGuide(int mineId);

    Ref<UIBaseButton> m_closeButton, m_applyButton, m_facebookButton;
    Ref<UIWindowCaption> m_WindowLabel;
    Ref<UIAllignedGridPlus> m_adminList;
    Ref<UIMineAdminItem> m_SlotTemplate;
    Ref<SceneObject> m_ApplyContainer, m_InviteContainer, m_SocialPanel, m_SocialReplacementPanel;

    Ref<MineLogic> m_Mine;
    std::vector<Ref<UIMineAdminItem>> m_mineAdminItems;
    const AdministratorItem* m_AdministratorItem = nullptr;
    int m_RequiredAdministratorsNumber = 0;
};
