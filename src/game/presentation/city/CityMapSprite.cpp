/*
 * Draws a city on the map and turns taps into entering it or collecting from it. Initialize ties
 * the picture to the CityLogic on the same object and subscribes RefreshCityShield to events that
 * can change what waits there. That method works the shield out afresh each time: tax first, then
 * finished contracts, then building work. A tap on the shield collects in the same order and
 * enters the city when there is nothing to take. The name plate is handled apart, in
 * AfterLateFrame, and CityMapSpriteDummy shares only the picture code.
 */
#include "game/presentation/city/CityMapSprite.h"

#include "engine/render/Camera.h"
#include "engine/scene/Fields.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/content/LocMan.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/hud/HudFrame.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/ActionQueue.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/CameraViews.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIWidget.h"

namespace
{
constexpr const char* kCollectSound = "sfx_023";

void ShowCityPicture(Sprite& bottom, Sprite& top, int cityItemId)
{
    // The files are named by the resolved picture id, padded to six digits: picture 42 gives
    // 000042_bottom and 000042_top.
    const int pictureId = ImageManager::Instance().ResolveId(cityItemId);
    bottom.SetSprite(Format("{0:D6}_bottom", pictureId));
    top.SetSprite(Format("{0:D6}_top", pictureId));
}
} // namespace

void CityMapSprite::Describe(Fields<CityMapSprite>& fields)
{
    fields.Required("m_bottomSprite", &CityMapSprite::m_bottomSprite);
    fields.Required("m_topSprite", &CityMapSprite::m_topSprite);
    fields.Required("m_cityLabel", &CityMapSprite::m_cityLabel);
    fields.Required("m_CityLabelObject", &CityMapSprite::m_CityLabelObject);
    fields.Required("m_shieldPosition", &CityMapSprite::m_shieldPosition);
    fields.Message("OnClick", &CityMapSprite::OnClick);
}
REGISTER_CLASS(CityMapSprite);

void CityMapSprite::Initialize(const CityProfile& profile)
{
    m_Profile = &profile;
    ShowCityPicture(*m_bottomSprite, *m_topSprite, profile.m_ItemId);
    if (ItemData())
        m_cityLabel->SetText(ItemName(profile.m_ItemId));
    // OnHover tints both layers together, so the city lights up as one picture.
    m_HoverSprites = {m_topSprite, m_bottomSprite};
    m_CityLogic = GetComponent<CityLogic>();
    // Without a CityLogic the city keeps its picture and name but gets no routes, shield or guide,
    // which is why other methods test these members for null.
    if (!m_CityLogic)
    {
        Log::Error("Cannot get component CityLogic");
        return;
    }
    // This may be null. The shield is still created then, but RefreshCityShield keeps it hidden.
    m_cityScreenLogic = m_CityLogic->GetCityScreenLogic();
    if (m_cityScreenLogic)
    {
        m_cityScreenLogic->OnCompletedContractsChanged.Add(this, &CityMapSprite::RefreshCityShield);
        m_cityScreenLogic->OnCityQuarterStateChanged.Add(this, &CityMapSprite::RefreshCityShield);
    }
    // The routes come after the cities, so only those that are there already are found.
    LinkRoutes();
    CreateShield();
    m_GuideObject = GetComponent<BaseGuide>();
    m_topSprite->GetSceneObject().SetLocalZ(GameGrid::CityTopLayer);
    m_CityLabelObject->SetLocalZ(GameGrid::CityTopLayer);
}

const CityItem* CityMapSprite::ItemData() const
{
    return FindItem<CityItem>(m_Profile->m_ItemId);
}

void CityMapSprite::CreateShield()
{
    m_CityShield = MapShield::Create(*m_shieldPosition);
    if (!m_CityShield)
        return;
    m_CityShield->OnShieldClick.Add(this, &CityMapSprite::OnMapShieldClicked);
    // Stays hidden until FollowCityOnceStarted makes the first refresh that counts.
    m_CityShield->SetState(ShieldState::Hiden);
    InventoryManager& inventory = *InventoryManager::Instance();
    // A larger warehouse can take a reward that did not fit.
    for (auto* event : {&inventory.OnItemAdd, &inventory.OnItemRemove, &inventory.OnBonusChange})
        event->Add(this, &CityMapSprite::RefreshCityShield);
    StartRoutine(FollowCityOnceStarted());
}

Routine CityMapSprite::FollowCityOnceStarted()
{
    // Refreshes asked for before the game is initialized return early, so the one after this wait
    // makes up for them.
    while (!GameManager::Instance()->IsInitialized())
        co_await NextFrame();
    RefreshCityShield();
    if (!m_cityScreenLogic)
        co_return;
    if (const auto hall = m_cityScreenLogic->AdministartionQuarter())
        hall->OnTaxStateChange.Add(this, &CityMapSprite::RefreshCityShield);
    m_CityLogic->OnBecomeAvailable.Add(this, &CityMapSprite::RefreshCityShield);
}

void CityMapSprite::LinkRoutes()
{
    const auto routes = GameManager::Instance()->m_routeContainer;
    // Either can be missing: the route container may not exist yet, and the profile's item may not
    // be found.
    if (!routes || !ItemData())
        return;
    for (const int routeId : ItemData()->m_routes)
        if (const auto view = routes->GetRoute(routeId))
            AddRoute(view);
}

void CityMapSprite::RefreshCityShield()
{
    // Until then the city's quarters and contracts are still being read.
    if (!m_CityShield || !GameManager::Instance()->IsInitialized())
        return;
    // A city that is unavailable, or has nothing to show, falls through with these values and ends
    // with a hidden shield.
    ShieldState state = ShieldState::Hiden;
    int icon = 0;
    if (m_cityScreenLogic && m_CityLogic->IsAvailable())
    {
        const auto hall = m_cityScreenLogic->AdministartionQuarter();
        // Tax that can be pulled hides a finished contract for the time being; the contract gets
        // its turn in a later refresh.
        if (hall && hall->CanTaxPull())
        {
            icon = ImageManager::SILVER_COIN;
            state = ShieldState::NeedClick;
        }
        else if (m_cityScreenLogic->CompletedContracts().empty())
            state = m_cityScreenLogic->HasBuildingQuarters() ? ShieldState::Building : ShieldState::Hiden;
        else
        {
            // The last contract in the list is shown and remembered, so that CollectFromShield
            // takes the one whose reward the player saw.
            m_CurrentContract = m_cityScreenLogic->CompletedContracts().back();
            const Pay reward = m_CurrentContract->GetFixedReward();
            // Only the first item gives the icon, but the test for room covers them all: a reward
            // of items A and B shows A, and reads Full if the two together may overload the
            // inventory. Items go before money, and a reward with neither leaves the shield
            // hidden.
            if (!reward.m_Items.empty())
            {
                icon = reward.m_Items.front().m_ItemId;
                state = InventoryManager::PossibleInventoryOverload(reward.m_Items) ? ShieldState::Full
                                                                                    : ShieldState::NeedClick;
            }
            else if (reward.m_GameMoney > 0)
            {
                icon = ImageManager::SILVER_COIN;
                state = ShieldState::NeedClick;
            }
        }
    }
    m_CityShield->SetResourceTextureId(icon);
    m_CityShield->SetState(state);
}

void CityMapSprite::OnClick()
{
    // All of these must hold, or the tap does nothing. OnMapShieldClicked also comes through here,
    // so entering by the shield obeys the same conditions.
    if (GameManager::IsOnMainMap() && m_cityScreenLogic && m_cityScreenLogic->IsAvailable() &&
        !RouteManager::Instance()->SelectionModeActive())
        GameManager::Instance()->ShowCityScreen(this);
}

void CityMapSprite::OnMapShieldClicked()
{
    // A shield that shows building work has nothing to collect, so a tap on it counts as a tap on
    // the city.
    if (m_CityShield->State() == ShieldState::Building)
        return OnClick();
    if (!m_cityScreenLogic)
        return;
    if (!CollectFromShield())
        return OnClick();
    // The guide's arrow stands on the shield, so the tap that it asks for may take the coin first; it then marks the
    // town again for the tap that goes in.
    if (m_GuideObject && m_GuideObject->Shield())
        ActionQueue::RestartCurrentStep();
}

bool CityMapSprite::CollectFromShield()
{
    const Vec3 place = m_shieldPosition->Position();
    // A successful EmitTax ends the tap here, so one tap takes either the tax or one contract, not
    // both.
    if (const auto hall = m_cityScreenLogic->AdministartionQuarter(); hall && hall->EmitTax(place))
    {
        SoundManager::Instance()->PlaySound(kCollectSound);
        return true;
    }
    // When tax was shown, no refresh may have chosen a contract yet. The fallback picks the last
    // one, as RefreshCityShield does.
    if (!m_CurrentContract && !m_cityScreenLogic->CompletedContracts().empty())
        m_CurrentContract = m_cityScreenLogic->CompletedContracts().back();
    if (!m_CurrentContract)
        return false;
    // The local handle keeps to one contract: should Complete lead back to RefreshCityShield,
    // m_CurrentContract may change to another before the reward is collected.
    const Ptr<Contract> contract = m_CurrentContract;
    contract->Complete();
    ContractRewardUtility::CollectContractReward(contract, place, ContractRewardCollectionDropMode::EmitDrop,
                                                 ContractRewardCollectionExcessMode::SellExcess);
    return true;
}

Ref<BaseGuide> CityMapSprite::ShowGuide(float seconds)
{
    if (m_GuideObject)
        m_GuideObject->ShowGuide(seconds);
    return m_GuideObject;
}

void CityMapSprite::OnHover(bool hover)
{
    // An unavailable city is treated as not hovered, which also takes the tint off if it was on.
    MapLook::TintUnlessSelecting(m_HoverSprites, hover && m_CityLogic && m_CityLogic->IsAvailable());
}

void CityMapSpriteDummy::Describe(Fields<CityMapSpriteDummy>& fields)
{
    fields.Required("m_bottomSprite", &CityMapSpriteDummy::m_bottomSprite);
    fields.Required("m_topSprite", &CityMapSpriteDummy::m_topSprite);
    fields.Required("m_cityLabel", &CityMapSpriteDummy::m_cityLabel);
    fields.Required("m_CityLabelObject", &CityMapSpriteDummy::m_CityLabelObject);
    fields.Required("m_CityId", &CityMapSpriteDummy::m_CityId);
    fields.Optional("m_LabelTextKey", &CityMapSpriteDummy::m_LabelTextKey);
}
REGISTER_CLASS(CityMapSpriteDummy);

void CityMapSpriteDummy::WhenFirstRun()
{
    ShowCityPicture(*m_bottomSprite, *m_topSprite, m_CityId);
    m_CityLabelObject->SetActive(!m_LabelTextKey.empty());
    if (!m_LabelTextKey.empty())
        m_cityLabel->SetText(LocMan::GetStr(m_LabelTextKey));
}

void CityMapSprite::AfterLateFrame()
{
    // A plate that something else switched off is left alone. One that this method switched off
    // must still be checked, or it would not come back.
    if (!m_CityLabelObject || (!m_NameDrawnOver && !m_CityLabelObject->IsActive()))
        return;
    // A hidden plate has no bounds to measure, so its last place is kept and tested until the
    // cover is gone.
    if (!m_NameDrawnOver)
        m_NameShownAt = NamePlateBounds();
    const Ref<Camera> camera = CameraViews().NearestTo(*m_CityLabelObject);
    // The kept place is in world units and is projected anew each time, so it follows the camera
    // even while the name is hidden.
    const std::optional<Rect> name =
        m_NameShownAt && camera ? std::optional(camera->WorldToScreen(*m_NameShownAt)) : std::nullopt;
    // Without a known place or a camera the name counts as uncovered, so a plate hidden here is
    // shown again.
    const bool covered = name && (IsUnderAWindow(*name) || IsUnderASpeechBubble(*name));
    // The plate is switched only on a change: when a window opens over it the flag turns true and
    // the plate goes off, and when the window leaves both turn back.
    if (covered != m_NameDrawnOver)
    {
        m_NameDrawnOver = covered;
        m_CityLabelObject->SetActive(!covered);
    }
}

std::optional<Bounds> CityMapSprite::NamePlateBounds() const
{
    // A plate under a switched-off parent has no bounds either, even if its own switch is on.
    if (!m_CityLabelObject || !m_CityLabelObject->IsActiveInHierarchy())
        return std::nullopt;
    Bounds covered = AbsoluteWidgetBounds(*m_CityLabelObject);
    // The bounds start from the widgets and grow by each sprite, so the plate's backing counts as
    // well as its text.
    for (const Ref<Sprite>& plate : m_CityLabelObject->GetComponentsInChildren<Sprite>())
        covered.Encapsulate(plate->WorldBounds());
    return covered;
}
