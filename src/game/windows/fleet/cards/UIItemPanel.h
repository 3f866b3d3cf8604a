#pragma once

#include "engine/scene/Component.h"
#include "game/windows/fleet/UIDepoWindowContext.h"

class UIBaseButton;
class UIBaseImagePlus;
class UILabel;
class UISpritePlus;

/// The card among the engines and wagons that is neither, and leads the player to more transport.
class UIItemPanel final : public Component
{
public:
    enum class UIItemPanelType
    {
        // TODO(depot): buygold 0, buysilver 1, academy 3 and assemble 4.
        addslot = 2
    };

    static void Describe(Fields<UIItemPanel>& fields);
    /// Null when the template is missing.
    static Ref<UIItemPanel> CreatePanel(SceneObject& parent);

    void Init(UIItemPanelType panelType, DepoSection section);

private:
    void WhenFirstRun() override;
    void OnMainButtonClick();
    void SetBlue();
    [[nodiscard]] std::string_view AddText() const;

    Ref<UIBaseButton> m_buttonMain;
    Ref<UILabel> m_buttonLabel, m_topLabel, m_bottomLabel;
    Ref<UISpritePlus> m_buttonSprite;
    Ref<UIBaseImagePlus> m_image;
    Ref<SceneObject> m_GoldPanel, m_BluePanel;

    UIItemPanelType m_PanelType = UIItemPanelType::addslot;
    DepoSection my_inventorySection = DepoSection::Train;
};
