#pragma once

#include "game/city/quarters/AcademyCourses.h"
#include "game/common/Pay.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseButton;
class BaseQuarterLogic;
class ContractItem;
class UIBaseImage;
class UICheckbox;
class UIDraggablePanel;
class UILabel;
class UIResourceItem;
class UIWindowCaption;

/// One page of the academy: a kind of administrator with the number that the player has.
class UIAcademyAdminItem final : public Component
{
public:
    static void Describe(Fields<UIAcademyAdminItem>& fields);

    /// `cost` is how many of them make an expert.
    void Init(int itemId, int amount, int cost);
    void Refresh(bool showCost);

private:
    Ref<UIBaseImage> m_adminTexture;
    Ref<UILabel> m_AmountLabel;
    Ref<SceneObject> m_AmountPlate;
    Color m_LackColor = Colors::kRed;
    int m_Amount = 0;
    int m_Cost = 0;
};

/// Retrains an administrator for another trade, drawn at random, or turns several into an expert. The context is the
/// academy quarter, whose contracts only supply prices and rewards.
class UIAcademyWindow final : public UIBaseWindow
{
public:
    enum class AdministratorWindowState
    {
        Administrator = 0,
        GoldAdministrator = 1
    };

    static void Describe(Fields<UIAcademyWindow>& fields);

    /// The ids are those of the two modes.
    void ShowOfficeGuide(const std::vector<int>& modes);

private:
    void OnOpened(const Any& context) override;
    void PlaySoundOnOpen() override;
    void EachFrame() override;

    void ReadContracts();
    void CreatePages();
    void TurnPages(int count);
    void SetMode(AdministratorWindowState mode);
    [[nodiscard]] bool IsTrainingExperts() const
    {
        return m_CurrentWindowState == AdministratorWindowState::GoldAdministrator;
    }
    /// The administrator item on the page in view; 0 for none.
    [[nodiscard]] int KindOnShow() const;
    /// The contract that makes an expert of that kind, or null.
    [[nodiscard]] const ContractItem* TrainingFor(int administratorItemId) const;

    void Refresh();
    void ShowExpert();
    void SetPriceByContract(const ContractItem* contract);
    void HidePrice();

    /// The course of the page in view and the price shown.
    [[nodiscard]] AcademyCourses::Course CourseOnShow() const;
    void ShowStartButton();
    void OnStartButtonClick();

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_DescriptionLabel;
    Ref<UIBaseButton> m_StartButton, m_CloseButton, m_ScrollUpButton, m_ScrollDownButton;
    Ref<SceneObject> m_AdminItemsPanel, m_NobodyNote;
    Ref<UIAcademyAdminItem> m_PageTemplate;
    Ref<UIResourceItem> m_ResourceItem;
    Ref<UIBaseImage> m_AdminImage;
    Ref<UICheckbox> m_AdministratorsCheckBox, m_GoldAdministratorsCheckBox;
    std::vector<Ref<SceneObject>> m_GoldObjects, m_NormalObjects;
    Ref<UIDraggablePanel> m_DraggablePanel;

    Ref<BaseQuarterLogic> m_QuarterLogic;
    AdministratorWindowState m_CurrentWindowState = AdministratorWindowState::Administrator;
    const ContractItem* m_ContractItemForAdministrator = nullptr;
    std::vector<const ContractItem*> m_ContractItemForGoldAdministrator;
    std::vector<ItemPrice> m_AdminItemsForDisplay;
    std::vector<Ref<UIAcademyAdminItem>> m_AdminItems;
    int m_CurrentIndex = -1;
    /// Null whenever no price is shown.
    const ContractItem* m_SelectedContract = nullptr;
};
