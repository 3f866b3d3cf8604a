#pragma once

#include "engine/scene/Component.h"
#include "game/windows/fleet/UIDepoWindowContext.h"

class BaseQuarterLogic;
class UIBaseButton;
class UIBaseImagePlus;
class UILabel;
class UISpritePlus;

/// The card among the engines and wagons that is neither, and leads the player to more transport: a gold offer, the
/// workshop, more service slots or the academy. The depot's rows and lists and the transport window hold them.
class UIItemPanel final : public Component
{
public:
    enum class UIItemPanelType
    {
        buygold = 0,
        buysilver = 1,
        addslot = 2,
        academy = 3,
        assemble = 4
    };

    static void Describe(Fields<UIItemPanel>& fields);
    /// Null when the template is missing.
    static Ref<UIItemPanel> CreatePanel(SceneObject& parent);

    void Init(UIItemPanelType panelType, DepoSection section);
    void HideTopCableFix();

    [[nodiscard]] UIItemPanelType PanelType() const { return m_PanelType; }
    [[nodiscard]] DepoSection Section() const { return my_inventorySection; }
    [[nodiscard]] Ref<UIBaseButton> MainButton() const { return m_buttonMain; }

    [[nodiscard]] std::string_view HeaderText() const;
    [[nodiscard]] std::string_view BuyGoldText() const;
    [[nodiscard]] std::string_view BuySilverText() const;
    [[nodiscard]] std::string_view GetAssembleText() const;
    [[nodiscard]] std::string_view AddText() const;

private:
    void WhenFirstRun() override;
    void OnMainButtonClick();
    void OpenAcademy() const;
    void SetGold();
    void SetBlue();
    void SetImage();
    void ShowInfo(bool shown);

    Ref<UIBaseButton> m_buttonMain;
    Ref<UILabel> m_buttonLabel, m_topLabel, m_bottomLabel, m_InfoLabel;
    Ref<UISpritePlus> m_buttonSprite;
    Ref<UIBaseImagePlus> m_image;
    Ref<SceneObject> m_GoldPanel, m_BluePanel, m_InfoPanel, m_TopCableFix;

    UIItemPanelType m_PanelType = UIItemPanelType::academy;
    DepoSection my_inventorySection = DepoSection::Train;
    Ref<BaseQuarterLogic> m_TargetQuarter;
};
