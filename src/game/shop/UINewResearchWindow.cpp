/*
 * Fills the window for a finished research and takes the player on from it. Opening reads the
 * research from the context, draws its item, and asks ResearchUtility for a redirect, which
 * decides whether the second button is shown. The research and the redirect are kept as members,
 * since the button handlers need them later. Both handlers copy what they need out of the window
 * before closing it and opening the next screen.
 */
#include "game/shop/UINewResearchWindow.h"

#include "engine/scene/Fields.h"
#include "game/common/ids/CharacterIds.h"
#include "game/content/LocMan.h"
#include "game/core/util/Extensions.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/research/Research.h"
#include "game/gui/items/CharacterUtility.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/UIWindowCaption.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/Guide.h"
#include "game/windows/fleet/UICraftWindowContext.h"
#include "game/windows/fleet/UIResearchWindowContext.h"

void UINewResearchWindow::Describe(Fields<UINewResearchWindow>& fields)
{
    fields.Required("m_WindowCaption", &UINewResearchWindow::m_WindowCaption);
    fields.Required("m_NameLabel", &UINewResearchWindow::m_NameLabel);
    fields.Required("m_MessageLabel", &UINewResearchWindow::m_MessageLabel);
    fields.Required("m_MainImage", &UINewResearchWindow::m_MainImage);
    fields.Required("m_ButtonsContainer", &UINewResearchWindow::m_ButtonsContainer);
    fields.Required("m_ResearchRedirectButton", &UINewResearchWindow::m_ResearchRedirectButton);
    fields.Required("m_RedirectButton", &UINewResearchWindow::m_RedirectButton);
    fields.Required("m_CloseButton", &UINewResearchWindow::m_CloseButton);
    fields.Required("m_CharacterContainer", &UINewResearchWindow::m_CharacterContainer);
}
REGISTER_CLASS(UINewResearchWindow);

void UINewResearchWindow::OnOpened(const Any& context)
{
    // A context of another type gives a null data, and a context without a research gives a null
    // m_Research. Both close the window here, before it is drawn or a button is hooked up.
    const Ref<ContextData> data = context.As<ContextData>();
    m_Research = data ? data->m_Research : nullptr;
    if (!m_Research)
        return Close();
    const ResearchItem& item = *m_Research->Item();
    ShowText(m_WindowCaption, LocMan::GetStr("research_completed_title"));
    ShowText(m_NameLabel, item.Name());
    m_MainImage->SetTextureId(item.m_itemId);
    CharacterUtility::CreateCharacterFull(m_CharacterContainer, CharacterIds::kProfessor);
    ShowTextKey(m_MessageLabel, "research_completed_craft_text");
    m_ResearchRedirectButton->SetCaption(LocMan::GetStr("research_completed_research_btn"));
    m_RedirectButton->SetCaption(LocMan::GetStr("show_btn"));

    // The redirect has to be known before the row is arranged, because an empty one hides its
    // button and so changes how many are laid out. It is also kept for FollowRedirect.
    m_Redirect = ResearchUtility::GetRedirectFromResearchTarget(*m_Research);
    ShowPart(m_RedirectButton, static_cast<bool>(m_Redirect));
    // A hidden button takes no place in the row, and the rest stand centred, ordered by their names.
    Extensions::ArrangeChildren(*m_ButtonsContainer, BUTTONS_OFFSET, true, true);

    // The handlers are attached after the early return above, so they can use m_Research without
    // checking it again.
    OnTap(this, m_ResearchRedirectButton, &UINewResearchWindow::OpenResearchWindow);
    OnTap(this, m_RedirectButton, &UINewResearchWindow::FollowRedirect);
    CloseOnTap(this, {m_CloseButton});
}

void UINewResearchWindow::PlaySoundOnOpen()
{
    SoundManager::Instance()->PlaySound("sfx_021");
}

void UINewResearchWindow::OpenResearchWindow()
{
    // The id is read into a local while the window is still open, because the next context is
    // built after Close().
    const int researchItemId = m_Research->Item()->m_itemId;
    Close();
    WindowsManager::Instance()->OpenWindow(
        "UIResearchWindow",
        UIResearchWindowContext{.m_FocusResearchItemId = researchItemId, .m_FocusShowPointerFlag = false}, true);
}

// An item to buy wins over an engine to modify if a redirect names both. The first case closes
// this window alone and opens the craft window on that item. The second clears every window and
// hands the research to the guide.
void UINewResearchWindow::FollowRedirect()
{
    // Closing every window destroys this one: what is needed is taken first.
    const ResearchUtility::Redirect redirect = m_Redirect;
    const Ref<Research> research = m_Research;
    if (redirect.itemToBuy)
    {
        Close();
        WindowsManager::Instance()->OpenWindow(
            "UICraftWindow", UICraftWindowContext{.m_FocusItemId = redirect.itemToBuy->m_itemId}, true);
    }
    else if (redirect.engineToModify)
    {
        WindowsManager::Instance()->CloseAllWindows();
        Guide::InstallEngineModificationByReserch(research);
    }
}

// Test scripts can reach the close button here and no other. Any other component id returns false
// without sending the event, and the item id is ignored.
bool UINewResearchWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return id == ComponentId::ButtonClose && TestHook::Send(m_CloseButton, event);
}
