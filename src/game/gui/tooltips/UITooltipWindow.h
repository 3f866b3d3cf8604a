/*
 * Declares a window whose context pairs a remark with the character who makes it.
 */
#pragma once

#include "game/common/IDefaultButtonContainer.h"
#include "game/gui/windows/UIBaseWindow.h"

class UIBaseImage;
class UILabel;

/// A character's short remark, which any tap dismisses.
class UITooltipWindow final : public UIBaseWindow, public IDefaultButtonContainer
{
public:
    struct ContextData
    {
        std::string m_Text;
        // Serves twice in OnOpened(): as the texture id of the picture and as the item id that
        // yields the name.
        int m_CharacterId = 0;
    };

    static void Describe(Fields<UITooltipWindow>& fields);

    // The same button that OnOpened() hands to CloseOnTap().
    [[nodiscard]] Ref<UIBaseButton> DefaultButton() const override { return m_screenPlane; }

private:
    void OnOpened(const Any& context) override;

    Ref<UIBaseButton> m_screenPlane;
    Ref<UILabel> m_textLabel, m_CharacterNameLabel;
    Ref<UIBaseImage> m_CharacterImage;
};
