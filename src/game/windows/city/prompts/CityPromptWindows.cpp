/*
 * Three prompts open over the city, take what they need from a typed context, and lead the player
 * onward when the action button is tapped. The quarter and zone level prompts close themselves
 * first and leave the guide's work to DelayedActionController, so those actions capture what they
 * need and not the window. The slot prompt opens the craft window directly after closing. The slot
 * and zone level prompts close at once when the context is of another type, while the quarter
 * prompt stays open with its texts unfilled.
 */
#include "game/windows/city/prompts/CityPromptWindows.h"

#include "base/Ranges.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/core/util/DelayedActionController.h"
#include "game/economy/ItemManager.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIBaseImagePlus.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/Guide.h"
#include "game/quests/guide/GuideScript.h"
#include "game/windows/fleet/UICraftWindowContext.h"

namespace
{
constexpr int kAdviser = 381;
constexpr float kSlotPictureSize = 256;
} // namespace

void UINewQuarterWindow::Describe(Fields<UINewQuarterWindow>& fields)
{
    fields.Optional("m_CharacterImage", &UINewQuarterWindow::m_CharacterImage);
    fields.Optional("m_CharacterLabel", &UINewQuarterWindow::m_CharacterLabel);
    fields.Optional("m_MessageLabel", &UINewQuarterWindow::m_MessageLabel);
    fields.Optional("m_ActionButton", &UINewQuarterWindow::m_ActionButton);
    fields.Optional("m_CloseButton", &UINewQuarterWindow::m_CloseButton);
    fields.Optional("m_CroseButton", &UINewQuarterWindow::m_CroseButton);
}
REGISTER_CLASS(UINewQuarterWindow);

void UINewQuarterWindow::OnOpened(const Any& context)
{
    if (const auto* data = context.As<ContextData>())
    {
        // Kept as a member because ShowPlots needs it after this call; it stays null without a
        // context or a city, and then no message is written.
        m_CityScreenLogic = data->m_City;
        if (m_CharacterImage)
            m_CharacterImage->SetTextureId(kAdviser);
        const BaseItem* adviser = ItemManager::Instance()->GetItem(kAdviser);
        ShowText(m_CharacterLabel, adviser ? adviser->Name() : "");
        if (m_CityScreenLogic)
            ShowTextKey(m_MessageLabel, "new_quarter_window_text", m_CityScreenLogic->Item()->Name());
    }
    CancelGuideAndCloseOnTap(this, m_CroseButton);
    CancelGuideAndCloseOnTap(this, m_CloseButton);
    OnTap(this, m_ActionButton, &UINewQuarterWindow::ShowPlots);
}

// Gathers the plots when the delayed action runs, not at the tap, so the guide sees the zone
// states of that moment.
void UINewQuarterWindow::ShowPlots()
{
    Close();
    // The lambda holds its own copy of the city reference and not this, since the window has been
    // told to close before the action runs.
    DelayedActionController::Instance()->SetDelayedAction([city = m_CityScreenLogic] {
        if (!city)
            return;
        GuideScript guide;
        guide.EnterCity(*city);
        std::vector<int> free;
        // Only zones in WaitForBuild count: of three zones with just the second in that state, the
        // guide gets one id. The list is handed on even when empty.
        for (const auto& zone : city->BuildingZones())
            if (zone->State() == BuildingZoneState::WaitForBuild)
                free.push_back(zone->ItemId());
        guide.PointAtPlots(city->CityItemId(), std::move(free));
        guide.Start();
    });
}

bool UINewQuarterWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    // Test scripts reach only m_CloseButton here; the item id is ignored.
    return TestHook::Send(id, event, {{ComponentId::ButtonClose, m_CloseButton}});
}

void UINewSlotWindow::Describe(Fields<UINewSlotWindow>& fields)
{
    fields.Required("m_CloseButton", &UINewSlotWindow::m_CloseButton);
    fields.Required("m_StartButton", &UINewSlotWindow::m_StartButton);
    fields.Optional("m_WindowCaption", &UINewSlotWindow::m_WindowCaption);
    fields.Required("m_Image", &UINewSlotWindow::m_Image);
    fields.Required("m_LabelText", &UINewSlotWindow::m_LabelText);
}
REGISTER_CLASS(UINewSlotWindow);

void UINewSlotWindow::OnOpened(const Any& context)
{
    OnTap(this, m_StartButton, &UINewSlotWindow::OpenCraft);
    CloseOnTap(this, {m_CloseButton});
    const auto* data = context.As<Context>();
    // Closing here leaves m_TransportType at its former value and the picture and texts untouched.
    if (!data)
        return Close();
    m_TransportType = data->m_TransportType;
    struct Look
    {
        std::string_view key;
        int picture;
    };
    using enum TransportType;
    // Train is the fallback for whatever is neither Water nor Air. OpenCraft chooses its section
    // by the same rule, so a new transport type needs a branch in both places, or the prompt and
    // the craft window show trains for it.
    const Look look = m_TransportType == Water ? Look{"new_slot_window_text_water", ImageManager::WATER_SILHOUETTE}
                      : m_TransportType == Air ? Look{"new_slot_window_text_air", ImageManager::AIR_SILHOUETTE}
                                               : Look{"new_slot_window_text_train", ImageManager::TRAIN_SILHOUETTE};
    m_Image->SetTextureId(look.picture);
    ShowTextKey(m_WindowCaption, "new_slot_window_caption");
    ShowTextKey(m_LabelText, look.key);
    // The picture gets a local scale of 256 by 256 whichever silhouette was chosen.
    m_Image->GetSceneObject().SetLocalScale({kSlotPictureSize, kSlotPictureSize, 1});
}

void UINewSlotWindow::OpenCraft()
{
    Close();
    using enum TransportType;
    // Mirrors the choice of look in OnOpened, so the craft window focuses on the kind of vehicle
    // that the prompt announced.
    const CraftWindowSection section = m_TransportType == Water ? CraftWindowSection::Water
                                       : m_TransportType == Air ? CraftWindowSection::Air
                                                                : CraftWindowSection::Train;
    WindowsManager::Instance()->OpenWindow("UICraftWindow", UICraftWindowContext{.m_FocusWindowSection = section},
                                           true);
}

bool UINewSlotWindow::CallEvent(ComponentId id, UIEventId event, int)
{
    return TestHook::Send(id, event, {{ComponentId::ButtonClose, m_CloseButton}});
}

void UIBuildingZoneLevelWindow::Describe(Fields<UIBuildingZoneLevelWindow>& fields)
{
    fields.Required("m_closeButton", &UIBuildingZoneLevelWindow::m_closeButton);
    fields.Required("m_UpgradeButton", &UIBuildingZoneLevelWindow::m_UpgradeButton);
    fields.Required("m_restrictionMessageLabel", &UIBuildingZoneLevelWindow::m_restrictionMessageLabel);
}
REGISTER_CLASS(UIBuildingZoneLevelWindow);

void UIBuildingZoneLevelWindow::OnOpened(const Any& context)
{
    const auto* data = context.As<Context>();
    if (!data)
        return Close();
    CloseOnTap(this, {m_closeButton});
    // The hall is copied into the lambda because data points into the opening context, which need
    // not last until the tap.
    OnTap(this, m_UpgradeButton, [this, hall = data->m_Administration] {
        Close();
        DelayedActionController::Instance()->SetDelayedAction([hall] {
            // Without a hall the button does no more than close the window.
            if (hall)
                Guide::UpgradeQuarter(hall);
        });
    });
    ShowTextKey(m_restrictionMessageLabel, "cannot_upgrade_quarter_need_administration_level",
                data->m_requiredAdministrationLevel);
}
