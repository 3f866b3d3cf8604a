#include "game/presentation/city/CityMapSprite.h"

#include "engine/scene/Fields.h"
#include "game/city/CityLogic.h"
#include "game/city/CityScreenLogic.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/LocMan.h"
#include "game/content/profiles/MapObjectProfiles.h"
#include "game/core/GameManager.h"
#include "game/economy/ItemManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/presentation/map/MapLook.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/presentation/sound/SoundManager.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/world/grid/GameGrid.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
constexpr const char* kCollectSound = "sfx_023";

void ShowCityPicture(Sprite& bottom, Sprite& top, int cityItemId)
{
    const int pictureId = ImageManager::Instance().ResolveId(cityItemId);
    bottom.SetSprite(Format("{0:D6}_bottom", pictureId));
    top.SetSprite(Format("{0:D6}_top", pictureId));
}

struct ShieldLook
{
    ShieldState state = ShieldState::Hiden;
    int textureId = 0;
};

ShieldLook ShieldOf(const CityScreenLogic& city)
{
    if (!city.IsAvailable())
        return {};
    if (city.AdministartionQuarter() && city.AdministartionQuarter()->CanTaxPull())
        return {ShieldState::NeedClick, TextureIds::kSilverCoin};
    if (city.CompletedContracts().empty())
        return {city.HasBuildingQuarters() ? ShieldState::Building : ShieldState::Hiden};

    const Pay reward = city.CompletedContracts().back()->GetFixedReward();
    if (!reward.m_Items.empty())
        return {InventoryManager::PossibleInventoryOverload(reward.m_Items) ? ShieldState::Full
                                                                            : ShieldState::NeedClick,
                reward.m_Items.front().m_ItemId};
    return reward.m_GameMoney > 0 ? ShieldLook{ShieldState::NeedClick, TextureIds::kSilverCoin} : ShieldLook{};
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
    m_cityLabel->SetText(ItemName(profile.m_ItemId));
    const auto node = GetComponent<CityLogic>();
    if (!node)
    {
        Log::Error("Cannot get component CityLogic");
        return;
    }
    m_cityScreenLogic = node->GetCityScreenLogic();
    m_topSprite->GetSceneObject().SetLocalZ(GameGrid::CityTopLayer);
    m_CityLabelObject->SetLocalZ(GameGrid::CityTopLayer);
    CreateShield();
    StartRoutine(FollowCityOnceStarted());
}

const CityItem* CityMapSprite::ItemData() const
{
    return FindItem<CityItem>(m_Profile->m_ItemId);
}

void CityMapSprite::CreateShield()
{
    m_CityShield = MapShield::Create(*m_shieldPosition);
    if (m_CityShield)
        m_CityShield->OnShieldClick.Add(this, &CityMapSprite::OnMapShieldClicked);
}

Routine CityMapSprite::FollowCityOnceStarted()
{
    // The routes come after the cities, and the profile after both.
    while (!GameManager::Instance()->IsInitialized())
        co_await NextFrame();
    LinkRoutes();
    if (!m_cityScreenLogic || !m_CityShield)
        co_return;

    const auto follow = [this](auto& event) { event.Add(this, &CityMapSprite::RefreshCityShield); };
    follow(m_cityScreenLogic->OnCompletedContractsChanged);
    follow(m_cityScreenLogic->OnCityQuarterStateChanged); // The tax comes and goes with a state.
    follow(m_cityScreenLogic->OnBecomeAvailable);
    follow(InventoryManager::Instance()->OnItemAdd);
    follow(InventoryManager::Instance()->OnItemRemove);
    follow(InventoryManager::Instance()->OnBonusChange);
    RefreshCityShield();
}

void CityMapSprite::LinkRoutes()
{
    const auto routes = GameManager::Instance()->m_routeContainer;
    if (!routes || !ItemData())
        return;
    for (const int routeId : ItemData()->m_routes)
        if (const auto view = routes->GetRoute(routeId))
            AddRoute(view);
}

void CityMapSprite::RefreshCityShield()
{
    if (!m_CityShield)
        return;
    const ShieldLook look = m_cityScreenLogic ? ShieldOf(*m_cityScreenLogic) : ShieldLook{};
    m_CityShield->SetResourceTextureId(look.textureId);
    m_CityShield->SetState(look.state);
}

void CityMapSprite::OnClick()
{
    if (GameManager::IsOnMainMap() && m_cityScreenLogic && m_cityScreenLogic->IsAvailable() &&
        !RouteManager::Instance()->SelectionModeActive())
        GameManager::Instance()->ShowCityScreen(this);
}

void CityMapSprite::OnMapShieldClicked()
{
    if (!m_cityScreenLogic)
        return;
    const Vec3 place = m_shieldPosition->Position();
    if (const auto hall = m_cityScreenLogic->AdministartionQuarter(); hall && hall->EmitTax(place))
        return SoundManager::Instance()->PlaySound(kCollectSound);
    if (m_cityScreenLogic->CompletedContracts().empty())
        return OnClick();

    const Ptr<Contract> contract = m_cityScreenLogic->CompletedContracts().back();
    contract->Complete();
    ContractRewardUtility::CollectContractReward(contract, place, ContractRewardCollectionDropMode::EmitDrop,
                                                 ContractRewardCollectionExcessMode::SellExcess);
    RefreshCityShield();
}

Ref<BaseGuide> CityMapSprite::ShowGuide(float seconds)
{
    return BaseGuide::ShowOn(*this, seconds);
}

void CityMapSprite::OnHover(bool hover)
{
    const auto node = GetComponent<CityLogic>();
    MapLook::TintUnlessSelecting(std::array{m_topSprite, m_bottomSprite}, hover && node && node->IsAvailable());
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
