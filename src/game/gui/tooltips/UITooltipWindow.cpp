/*
 * Fills a character's remark from the context it is opened with and lets a tap on the screen plane
 * close it.
 */
#include "game/gui/tooltips/UITooltipWindow.h"

#include "game/economy/ItemManager.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"

void UITooltipWindow::Describe(Fields<UITooltipWindow>& fields)
{
    fields.Required("m_screenPlane", &UITooltipWindow::m_screenPlane);
    fields.Required("m_textLabel", &UITooltipWindow::m_textLabel);
    fields.Required("m_CharacterImage", &UITooltipWindow::m_CharacterImage);
    fields.Optional("m_CharacterNameLabel", &UITooltipWindow::m_CharacterNameLabel);
}
REGISTER_CLASS(UITooltipWindow);

void UITooltipWindow::OnOpened(const Any& context)
{
    // Wired before the context is read: Open() guards this hook, so a window that fails to fill
    // itself can still be tapped away.
    CloseOnTap(this, {m_screenPlane});
    const auto& [text, characterId] = context.Get<ContextData>();
    ShowText(m_textLabel, text);
    m_CharacterImage->SetTextureId(characterId);
    // An id that matches no item leaves the name label as the layout has it.
    if (const BaseItem* character = FindItem(characterId))
        ShowText(m_CharacterNameLabel, character->Name());
}
