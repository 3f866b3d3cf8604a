/*
 * Shows a player's profile as a header and three lists, of which at most one is visible at a time.
 * The window takes the profile from its context and gives it to the header at once; the lists are
 * built by Initialize, either straight away when the profile is ready or when its fetch succeeds.
 * Until then the tabs and panels stay hidden and the loading panel is up. Each list is rebuilt
 * whole from the profile, and the rows name themselves for sorting.
 */
#include "game/windows/social/UIPlayerProfileWindow.h"

#include "base/Format.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/CityItems.h"
#include "game/gui/controls/lists/UIGridPlus.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/pictures/UIAsyncImage.h"
#include "game/social/FacebookManager.h"
#include "game/social/profiles/IPlayerProfilePublic.h"
#include "game/windows/social/UIMineResourceItem.h"
#include "game/windows/social/UIPlayerProfileCityItem.h"
#include "game/windows/social/UIPlayerProfileTransportItem.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UICheckbox.h"
#include "toolkit/widgets/scrolling/UIDraggablePanel.h"

// The header

void UIPlayerProfileHeader::Describe(Fields<UIPlayerProfileHeader>& fields)
{
    fields.Required("m_PlayerNameLabel", &UIPlayerProfileHeader::m_PlayerNameLabel);
    fields.Required("m_PlayerLevelLabel", &UIPlayerProfileHeader::m_PlayerLevelLabel);
    fields.Required("m_FacebookButton", &UIPlayerProfileHeader::m_FacebookButton);
    fields.Required("m_SocialIcon", &UIPlayerProfileHeader::m_SocialIcon);
    fields.Required("m_PlayerImage", &UIPlayerProfileHeader::m_PlayerImage);
}
REGISTER_CLASS(UIPlayerProfileHeader);

// The manager may be absent, so it is tested here and again on a tap. An online change can come
// before a profile is set, which Refresh allows for by returning early.
void UIPlayerProfileHeader::WhenCreated()
{
    m_FacebookManager = FacebookManager::Instance();
    if (m_FacebookManager)
        m_FacebookManager->OnlineChangeEvent.Add(this, [this](bool) { Refresh(); });
}

void UIPlayerProfileHeader::Initialize(Ref<IPlayerProfilePublic> profile)
{
    m_PlayerProfile = std::move(profile);
    // Taken off first so that a second Initialize does not leave two handlers, and one tap two
    // logins.
    m_FacebookButton->OnButtonClick.RemoveAll(this);
    OnTap(this, m_FacebookButton, [this] {
        if (m_FacebookManager)
            m_FacebookManager->LogIn();
    });
    Refresh();
}

// Reached from three places: an online change, Initialize, and the window once the profile's data
// is in. It reads the values anew, so it can be repeated.
void UIPlayerProfileHeader::Refresh()
{
    if (!m_PlayerProfile)
        return;
    const IPlayerProfilePublic& profile = *m_PlayerProfile;
    const SocialNetworkType network = profile.GetSocialNetworkType();
    const std::string id = profile.SocialNetworkUserId();
    // The picture call has one argument for a Facebook id and another for an id from elsewhere;
    // only the matching one is given the id.
    if (network == SocialNetworkType::Facebook)
        PlayerPictureExtension::DisplayPlayerPicture(*m_PlayerImage, id, "");
    else
        PlayerPictureExtension::DisplayPlayerPicture(*m_PlayerImage, "", id);

    // Another player's name is his own text, never markup.
    m_PlayerNameLabel->SetMarkup(false);
    // A player whom no network names is still the game's stationmaster.
    const std::string name = profile.PlayerName();
    m_PlayerNameLabel->SetText(name.empty() ? LocMan::GetStr("player_profile_own_name") : name);
    m_PlayerLevelLabel->SetText(ToText(profile.PlayerLevel()));
    m_FacebookButton->GetSceneObject().SetActive(false);

    // Only the services of other platforms have their mark shown.
    const auto icon = [&]() -> std::string_view {
        switch (network)
        {
        case SocialNetworkType::GameCenter: return "gc_icon";
        case SocialNetworkType::Circle: return "amazon_icon";
        default: return {};
        }
    }();
    if (!icon.empty())
        m_SocialIcon->SetSpriteName(icon);
    // Set on each Refresh in both directions: for a network without a mark the old sprite name
    // stays, but the icon is hidden.
    m_SocialIcon->GetSceneObject().SetActive(!icon.empty());
}

// The window

void UIPlayerProfileWindow::Describe(Fields<UIPlayerProfileWindow>& fields)
{
    fields.Required("m_CloseButton", &UIPlayerProfileWindow::m_CloseButton);
    fields.Required("m_Header", &UIPlayerProfileWindow::m_Header);
    fields.Required("m_LoadingPanel", &UIPlayerProfileWindow::m_LoadingPanel);
    fields.Optional("m_LoadingClock", &UIPlayerProfileWindow::m_LoadingClock);
    fields.Optional("m_LoadingLabel", &UIPlayerProfileWindow::m_LoadingLabel);
    fields.Required("m_ButtonsGrid", &UIPlayerProfileWindow::m_ButtonsGrid);
    fields.Required("m_Resources", &UIPlayerProfileWindow::m_Resources);
    fields.Required("m_Transport", &UIPlayerProfileWindow::m_Transport);
    fields.Required("m_Cities", &UIPlayerProfileWindow::m_Cities);
    fields.Required("m_ResourcesList", &UIPlayerProfileWindow::m_ResourcesList);
    fields.Required("m_TransportList", &UIPlayerProfileWindow::m_TransportList);
    fields.Required("m_CitiesList", &UIPlayerProfileWindow::m_CitiesList);
    fields.Required("m_ResourcesPanel", &UIPlayerProfileWindow::m_ResourcesPanel);
    fields.Required("m_TransportPanel", &UIPlayerProfileWindow::m_TransportPanel);
    fields.Required("m_CitiesPanel", &UIPlayerProfileWindow::m_CitiesPanel);
    fields.Required("m_ResourceTemplate", &UIPlayerProfileWindow::m_ResourceTemplate);
    fields.Required("m_TransportTemplate", &UIPlayerProfileWindow::m_TransportTemplate);
    fields.Required("m_CityTemplate", &UIPlayerProfileWindow::m_CityTemplate);
    fields.Required("m_ResourcesTab", &UIPlayerProfileWindow::m_ResourcesTab);
    fields.Required("m_TransportTab", &UIPlayerProfileWindow::m_TransportTab);
    fields.Required("m_CitiesTab", &UIPlayerProfileWindow::m_CitiesTab);
}
REGISTER_CLASS(UIPlayerProfileWindow);

void UIPlayerProfileWindow::OnOpened(const Any& context)
{
    m_PlayerProfile = context.As<IPlayerProfilePublic>();
    if (!m_PlayerProfile)
        return Close();
    CloseOnTap(this, {m_CloseButton});
    // The tabs are one radio group: a change to unchecked is the other half of a change to another tab.
    for (const auto& [tab, panel] : {std::pair{m_ResourcesTab, m_Resources}, std::pair{m_TransportTab, m_Transport},
                                     std::pair{m_CitiesTab, m_Cities}})
        tab->OnStateChangeAction.Add(this, [this, panel](Ref<UICheckbox>, bool checked) {
            // The handler holds its own copy of the panel reference, since the list of pairs is
            // gone when the loop ends.
            if (checked)
                ShowPanel(panel);
        });
    ShowPanel(m_Resources);
    // The header is filled even when the fetch is still under way, with whatever the profile holds
    // so far; Initialize refreshes it later.
    m_Header->Initialize(m_PlayerProfile);

    if (m_PlayerProfile->ProfileIsReady())
        return Initialize();
    m_ButtonsGrid->SetActive(false);
    // Undoes the ShowPanel above, so no unfilled list shows beside the loading panel.
    ShowPanel(nullptr);
    m_LoadingPanel->SetActive(true);
    Listen(this, m_PlayerProfile->OnUpdateSuccess, [this] {
        // The resources come first, whichever tab was left checked while the profile was on its way.
        m_ResourcesTab->SetChecked(true);
        // Called as well as SetChecked, because a tab that is already checked may have no change
        // to report and the panels were all hidden.
        ShowPanel(m_Resources);
        Initialize();
    });
    Listen(this, m_PlayerProfile->OnUpdateFail, [this] {
        // The loading panel stays up to carry the message, with the tabs still hidden; the close
        // button was connected before the fetch was awaited.
        if (m_LoadingClock)
            m_LoadingClock->SetActive(false);
        ShowTextKey(m_LoadingLabel, "profile_not_fetched");
    });
}

void UIPlayerProfileWindow::ShowPanel(const Ref<SceneObject>& panel)
{
    // A null panel equals none of the three, so it hides them all; passing one of them leaves just
    // that one active.
    for (const Ref<SceneObject>& each : {m_Resources, m_Transport, m_Cities})
        each->SetActive(each == panel);
}

void UIPlayerProfileWindow::Initialize()
{
    m_Header->Refresh();
    m_ButtonsGrid->SetActive(true);
    m_LoadingPanel->SetActive(false);
    ShowResources();
    ShowTransport();
    ShowCities();
}

void UIPlayerProfileWindow::ShowResources()
{
    std::vector<Ptr<IResourceProductivity>> shown;
    // An entry gets a row only if the catalogue knows its resource and the resource's location
    // check passes; the null test has to come first because the second half uses the pointer.
    for (const Ptr<IResourceProductivity>& entry : m_PlayerProfile->GetResourceProductivities())
        if (const BaseItem* resource = FindItem(entry->ResourceId()); resource && resource->CheckUnlockLocation())
            shown.push_back(entry);
    RebuildChildren(m_ResourcesList->GetSceneObject(), m_ResourceTemplate, shown,
                    [](UIMineResourceItem& row, const Ptr<IResourceProductivity>& entry) { row.Initialize(*entry); });
    m_ResourcesPanel->ResetPosition();
}

void UIPlayerProfileWindow::ShowTransport()
{
    // Nothing is filtered here: a row whose item is not in the catalogue blanks itself and takes a
    // name that sorts last.
    RebuildChildren(m_TransportList->GetSceneObject(), m_TransportTemplate, m_PlayerProfile->GetTransport(),
                    &UIPlayerProfileTransportItem::Initialize);
    m_TransportPanel->ResetPosition();
}

void UIPlayerProfileWindow::ShowCities()
{
    // A fetched profile may name a town that this game's catalogue lacks: it has nothing to show.
    std::vector<PlayerProfileCityInfo> shown;
    std::ranges::copy_if(m_PlayerProfile->GetCities(), std::back_inserter(shown),
                         [](const PlayerProfileCityInfo& city) { return FindItem<CityItem>(city.CityItemId); });
    // Towns not yet open are kept and shown faded. The filtered list may end with this function,
    // since a row keeps only the town's id from its record.
    RebuildChildren(m_CitiesList->GetSceneObject(), m_CityTemplate, shown, &UIPlayerProfileCityItem::Initialize);
    m_CitiesPanel->ResetPosition();
}
