#pragma once

#include "game/gui/windows/UIBaseWindow.h"

class FacebookManager;
class UIBaseButton;
class IPlayerProfilePublic;
class UIAllignedGridPlus;
class UIAsyncImage;
class UICheckbox;
class UIDraggablePanel;
class UILabel;
class UIMineResourceItem;
class UIPlayerProfileCityItem;
class UIPlayerProfileTransportItem;
class UISprite;

/// The top of a player's profile: his picture, name, level and the mark of his game service.
class UIPlayerProfileHeader final : public Component
{
public:
    static void Describe(Fields<UIPlayerProfileHeader>& fields);

    void Initialize(Ref<IPlayerProfilePublic> profile);
    /// Shows the profile's present values.
    void Refresh();

private:
    void WhenCreated() override;

    Ref<UILabel> m_PlayerNameLabel, m_PlayerLevelLabel;
    Ref<UIBaseButton> m_FacebookButton;
    Ref<UISprite> m_SocialIcon;
    Ref<UIAsyncImage> m_PlayerImage;
    Ref<IPlayerProfilePublic> m_PlayerProfile;
    Ref<FacebookManager> m_FacebookManager;
};

/// A player's public profile: the header, and his resources, engines and towns under three tabs. The context is the
/// IPlayerProfilePublic, the player's own or another's. One that is still being fetched shows a loading panel until
/// it arrives, or says that it cannot be had when the server answers without it.
class UIPlayerProfileWindow final : public UIBaseWindow
{
public:
    static void Describe(Fields<UIPlayerProfileWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    /// Fills the header and the three lists, and shows the tabs.
    void Initialize();
    void ShowPanel(const Ref<SceneObject>& panel);
    void ShowResources();
    void ShowTransport();
    void ShowCities();

    Ref<UIBaseButton> m_CloseButton;
    Ref<UIPlayerProfileHeader> m_Header;
    Ref<SceneObject> m_LoadingPanel, m_ButtonsGrid, m_LoadingClock;
    Ref<UILabel> m_LoadingLabel;
    Ref<SceneObject> m_Resources, m_Transport, m_Cities;
    Ref<UIAllignedGridPlus> m_ResourcesList, m_TransportList, m_CitiesList;
    Ref<UIDraggablePanel> m_ResourcesPanel, m_TransportPanel, m_CitiesPanel;
    Ref<UIMineResourceItem> m_ResourceTemplate;
    Ref<UIPlayerProfileTransportItem> m_TransportTemplate;
    Ref<UIPlayerProfileCityItem> m_CityTemplate;
    Ref<UICheckbox> m_ResourcesTab, m_TransportTab, m_CitiesTab;
    /// The window owns it while it is open, and lets it go with its fetch.
    Ptr<IPlayerProfilePublic> m_PlayerProfile;
};
