/*
 * Binds the panel to one city at a time. ShowPanel subscribes to that city's reputation, level and
 * town hall events and to the contest data, fills the widgets and starts the slide; from then on
 * the events rerun RefreshReputation or RefreshLeader. Unbind drops the subscriptions and clears
 * m_CityScreenLogic, which the refresh methods read without a check, so they may run only between
 * ShowPanel and Unbind.
 */
#include "game/hud/bottom/BottomCityNamePanel.h"

#include "engine/scene/Fields.h"
#include "game/city/CityLogic.h"
#include "game/city/CityReputationManager.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/common/ReputationEventData.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/GameManager.h"
#include "game/core/TweenerExtentions.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/locations/ReputationEventManager.h"
#include "game/presentation/pictures/UIAsyncImage.h"
#include "game/quests/guide/Guide.h"
#include "toolkit/widgets/controls/UISlider.h"

REGISTER_CLASS(BottomCityNamePanel);

namespace
{
constexpr float kSlideSeconds = 1;
}

void BottomCityNamePanel::Describe(Fields<BottomCityNamePanel>& fields)
{
    fields.Required("m_CityNameLabel", &BottomCityNamePanel::m_CityNameLabel);
    fields.Required("m_CityReputationProgressBar", &BottomCityNamePanel::m_CityReputationProgressBar);
    fields.Required("m_CityReputationLabel", &BottomCityNamePanel::m_CityReputationLabel);
    fields.Required("m_ReputationEventButton", &BottomCityNamePanel::m_ReputationEventButton);
    fields.Required("m_ReputationButton", &BottomCityNamePanel::m_ReputationButton);
    fields.Required("m_ResourceImage", &BottomCityNamePanel::m_ResourceImage);
    fields.Required("m_LeaderUserImage", &BottomCityNamePanel::m_LeaderUserImage);
    fields.Optional("m_GrowButton", &BottomCityNamePanel::m_GrowButton);
    fields.Optional("m_ShowPosition", &BottomCityNamePanel::m_ShowPosition);
    fields.Optional("m_HidePosition", &BottomCityNamePanel::m_HidePosition);
}

void BottomCityNamePanel::WhenCreated()
{
    GetSceneObject().SetLocalPosition(m_HidePosition);
    OnTap(this, m_ReputationButton, [this] { OpenCityWindow("UICityReputationWindow"); });
    OnTap(this, m_ReputationEventButton, [this] { OpenCityWindow("UIReputationEventWindow"); });
    OnTap(this, m_GrowButton, [this] {
        if (m_CityScreenLogic)
            Guide::UpgradeQuarter(m_CityScreenLogic->AdministartionQuarter());
    });
}

void BottomCityNamePanel::OpenCityWindow(const std::string& name)
{
    // HidePanel clears the city before the slide out ends, so a tap during that slide opens
    // nothing.
    if (m_CityScreenLogic)
        WindowsManager::Instance()->OpenWindow(name, m_CityScreenLogic->GetCityLogic(), true);
}

void BottomCityNamePanel::ShowPanel(Ref<CityScreenLogic> city)
{
    // Lets go of the previous city first, so that going straight from one city to another leaves
    // no handler on the old one.
    Unbind();
    m_CityScreenLogic = city;
    city->OnUpdateCityReputation.Add(this, &BottomCityNamePanel::RefreshReputation);
    city->OnUpdateCityLevel.Add(this, &BottomCityNamePanel::RefreshReputation);
    if (const Ref<AdministrationQuarterLogic> hall = city->AdministartionQuarter())
        hall->OnStateChanged.Add(this, &BottomCityNamePanel::RefreshReputation);
    // The event carries a city's id, and other cities are ignored. The handler can use
    // m_CityScreenLogic unchecked because Unbind removes it when it clears the city.
    ReputationEventManager::Instance()->OnEventDataUpdatedChange.Add(this, [this](int cityItemId) {
        if (cityItemId == m_CityScreenLogic->CityItemId())
            RefreshLeader();
    });

    m_CityNameLabel->SetText(city->Item()->Name());
    m_ResourceImage->SetTextureId(
        GameManager::IsOnMainMap()
            ? CityReputationManager::Instance()->GetCityReputation(city->CityItemId()).m_ResourceId
            : TextureIds::kEmpty);
    RefreshReputation();
    // Cleared first because RefreshLeader leaves the picture alone when there is no contest data;
    // without this the previous city's leader would stay on show.
    m_LeaderUserImage->Display(nullptr);
    RefreshLeader();
    TweenerExtentions::SavedDOLocalMove(this, m_ShowPosition, kSlideSeconds);
}

void BottomCityNamePanel::HidePanel()
{
    Unbind();
    TweenerExtentions::SavedDOLocalMove(this, m_HidePosition, kSlideSeconds);
}

void BottomCityNamePanel::Unbind()
{
    // Takes the city and clears the field in one step, so a second call, or one before any city
    // was shown, returns below without doing anything.
    const Ref<CityScreenLogic> city = std::exchange(m_CityScreenLogic, nullptr);
    if (!city)
        return;
    city->OnUpdateCityReputation.RemoveAll(this);
    city->OnUpdateCityLevel.RemoveAll(this);
    if (const Ref<AdministrationQuarterLogic> hall = city->AdministartionQuarter())
        hall->OnStateChanged.RemoveAll(this);
    ReputationEventManager::Instance()->OnEventDataUpdatedChange.RemoveAll(this);
}

void BottomCityNamePanel::RefreshReputation()
{
    const int reputation = m_CityScreenLogic->Reputation();
    const int most = m_CityScreenLogic->MaxReputationForCurrentLevel();
    // Divides as floats: 30 of 120 gives 0.25, where integer division would give 0.
    m_CityReputationProgressBar->SetSliderValue(static_cast<float>(reputation) / static_cast<float>(most));
    m_CityReputationLabel->SetText(Format("{0}/{1}", reputation, most));
    if (m_GrowButton)
    {
        const Ref<AdministrationQuarterLogic> hall = m_CityScreenLogic->AdministartionQuarter();
        // At 120 of 120 the button shows if a town hall exists, is working and has an upgrade; at
        // 119 it stays hidden. The hall's null test has to come before the calls on it.
        m_GrowButton->GetSceneObject().SetActive(reputation >= most && hall && hall->IsWorking() && hall->HasUpgrade());
    }
}

void BottomCityNamePanel::RefreshLeader()
{
    // The contest's boards are fetched on the main map alone; an event map's towns show no leader.
    if (!GameManager::IsOnMainMap())
        return m_LeaderUserImage->Display(nullptr);
    const auto contest = ReputationEventManager::Instance()->GetPlayerDataByCityID(m_CityScreenLogic->CityItemId());
    // Unlike an empty board, which clears the picture, an absent record leaves it unchanged. The
    // update event runs this again for the city.
    if (!contest)
        return;
    if (contest->m_TopDataList.empty())
        return m_LeaderUserImage->Display(nullptr);
    const ReputationEventPlayerData& leader = contest->m_TopDataList.front();
    PlayerPictureExtension::DisplayPlayerPicture(*m_LeaderUserImage, leader.m_FacebookUserID, leader.m_SharedUserID);
}

bool BottomCityNamePanel::CallEvent(ComponentId componentIdentifier, UIEventId eventIdentifier, int itemId)
{
    return TestHook::Send(componentIdentifier, eventIdentifier,
                          {{ComponentId::ButtonBuyReputation, m_ReputationButton}});
}
