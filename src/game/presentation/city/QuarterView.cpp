/*
 * Shows one quarter's logic as a picture, name, timer and shield, and turns taps into actions.
 * Setup binds the view and subscribes it; from then on the quarter's own event redraws everything,
 * while outside events redraw only the shield and timer through Refresh. Disable undoes all of
 * this before the view goes back to its pool. QuarterViewEx replaces only the choice of pictures.
 */
#include "game/presentation/city/QuarterView.h"

#include "base/Format.h"
#include "base/Ranges.h"
#include "engine/scene/Fields.h"
#include "game/city/CityScreenManager.h"
#include "game/city/quarters/AdministrationQuarterLogic.h"
#include "game/common/ids/TextureIds.h"
#include "game/content/profiles/CityScreenProfiles.h"
#include "game/core/GameManager.h"
#include "game/core/GameSettingsManager.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/fleet/contracts/ContractRewardUtility.h"
#include "game/gui/controls/display/TimeLabel.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/presentation/pictures/ImageManager.h"
#include "game/world/routes/RouteLogic.h"
#include "toolkit/sprites/Sprite.h"
#include "toolkit/widgets/UILabel.h"

namespace
{
/// Between the name and either end of its plate.
constexpr float LABEL_PADDING = 15;
/// In front of every building.
constexpr float kNameDepth = -1500;

// Asked only for a quarter under construction. The type decides first; the state matters just for
// the types not listed, where Building gives the lv2 ground and any other state the lv3 one.
const char* SitePicture(const BaseQuarterLogic& quarter)
{
    switch (quarter.Type())
    {
    case QuarterType::TransportTrain: return "building_zone_terminal";
    case QuarterType::TransportWater: return "building_zone_waterlv2";
    case QuarterType::TransportAir:
    case QuarterType::ControlCenter:
    case QuarterType::Science: return "building_zone_avialv2";
    default: return quarter.State() == QuarterState::Building ? "building_zone_groundlv2" : "building_zone_groundlv3";
    }
}

struct ShieldLook
{
    ShieldState state;
    int textureId;
};

// The first case that fits wins, so the order is the priority: selection mode, finished contract,
// construction, waiting tax, then work. OnClick tests much the same conditions and has to agree
// with what the shield promises.
ShieldLook ShieldOf(const BaseQuarterLogic& quarter)
{
    const int resource = quarter.ResourceTextureId();
    // While quarters are being selected, the shield tells only whether this one can be destroyed,
    // whatever else waits.
    if (CityScreenManager::Instance()->SelectionModeActive())
        return {quarter.Destroyable() ? ShieldState::Destroy : ShieldState::Hiden, resource};

    const auto contract = quarter.ActiveContract();
    if (contract && contract->IsFinished())
    {
        const std::vector<ItemPrice> items = contract->GetFixedReward().m_Items;
        // The icon is the first item of the reward, its item id serving as texture id. A reward
        // without items falls back to the quarter's resource.
        return {InventoryManager::PossibleInventoryOverload(items) ? ShieldState::Full : ShieldState::NeedClick,
                items.empty() ? resource : items.front().m_ItemId};
    }
    if (quarter.IsUnderConstruction())
        return {ShieldState::Building, resource};
    if (quarter.State() == QuarterState::NeedClick)
        return {ShieldState::NeedClick, TextureIds::kSilverCoin};
    // A quarter without a resource shows no shield here, even while it works.
    if (!quarter.IsWorking() || quarter.ResourceId() == 0)
        return {ShieldState::Hiden, resource};
    return {contract ? ShieldState::Working : ShieldState::Idle, resource};
}

void OpenAlone(std::string windowName, Any context)
{
    WindowsManager::Instance()->OpenWindow(std::move(windowName), std::move(context), true);
}

/// Empty for a state that is not listed.
std::string PictureFor(const std::vector<SpriteViewExData>& pictures, QuarterState state)
{
    const auto* picture = FindBy(pictures, &SpriteViewExData::m_QuarterState, state);
    return picture ? picture->m_SpriteName : "";
}
} // namespace

void QuarterView::Describe(Fields<QuarterView>& fields)
{
    fields.Required("m_QuarterTextureObject", &QuarterView::m_Picture);
    fields.Required("m_CityName", &QuarterView::m_CityName);
    fields.Required("m_CityLabel", &QuarterView::m_CityLabel);
    fields.Optional("m_CityLabelBackground", &QuarterView::m_CityLabelBackground);
    fields.Required("m_TimeLabel", &QuarterView::m_TimeLabel);
}
REGISTER_CLASS(QuarterView);

void QuarterView::WhenCreated()
{
    LotView::WhenCreated();
    // The depth is set before the position is noted, so that putting the name back to m_NameBelow
    // keeps it in front.
    m_CityName->SetLocalZ(kNameDepth);
    m_NameBelow = m_CityName->LocalPosition();
    m_TimerBelow = m_TimeLabel->GetSceneObject().LocalPosition();
    // The plate's width is cut to whole units and padded at both ends: 230.7 becomes 230, which
    // leaves 200 for the text.
    if (m_CityLabelBackground)
        m_CityLabel->SetLineWidth(std::trunc(m_CityLabelBackground->UntrimmedBounds().width) - 2 * LABEL_PADDING);
}

// One list serves both Setup and Disable, so an event added here is subscribed and released alike.
// Visit is a template parameter because the events need not share a type; each braced list must
// hold events of one type.
template <class Visit>
void QuarterView::ForEachOutsideEvent(Visit visit)
{
    InventoryManager& inventory = *InventoryManager::Instance();
    for (auto* event : {&inventory.OnItemAdd, &inventory.OnItemRemove, &inventory.OnBonusChange})
        visit(*event);
    ContractManager& contracts = *ContractManager::Instance();
    for (auto* event :
         {&contracts.OnContractRegister, &contracts.OnContractExecuted, &contracts.OnContractExecutionCompleted,
          &contracts.OnContractCompleted, &contracts.OnContractUnregister})
        visit(*event);
    visit(CityScreenManager::Instance()->OnSelectionModeChanged);
    // The timer label gets its time set again by Refresh, which brings in the new clock setting.
    visit(GameSettingsManager::Instance()->ClockSettingChange);
}

// Each subscription made here is removed in Disable, which has to run before the view is set up
// for another quarter.
void QuarterView::Setup(BaseQuarterLogic& quarter, CityScreen& screen)
{
    m_quarterData = quarter;
    m_cityScreen = screen;
    GetSceneObject().SetLocalPosition(CityScreen::StandingAt(quarter.Profile().m_Position));
    quarter.OnStateChanged.Add(this, &QuarterView::OnStateChanged);
    GameSettingsManager::Instance()->QuarterSettingChange.Add(this, &QuarterView::RefreshName);
    ForEachOutsideEvent([this](auto& event) { event.Add(this, &QuarterView::Refresh); });
    // The handlers hear only of later changes, so the present state is drawn by hand.
    OnStateChanged();
}

void QuarterView::Disable()
{
    // Emptying m_quarterData first makes a second call skip the unsubscribing, and it is what
    // Refresh tests when an event still reaches a view already put away.
    if (const auto quarter = std::exchange(m_quarterData, nullptr))
    {
        quarter->OnStateChanged.RemoveAll(this);
        GameSettingsManager::Instance()->QuarterSettingChange.RemoveAll(this);
        ForEachOutsideEvent([this](auto& event) { event.RemoveAll(this); });
    }
    m_cityScreen = nullptr;
    // TownSignLayout may have moved both signs; the next quarter starts from the template's
    // places.
    m_CityName->SetLocalPosition(m_NameBelow);
    m_TimeLabel->GetSceneObject().SetLocalPosition(m_TimerBelow);
    // The timer's source is subscribed to apart from the other events, so it is released apart
    // too.
    ShowTimerOf(nullptr);
    ClearLook();
}

std::optional<Bounds> QuarterView::NamePlateBounds() const
{
    if (!m_quarterData || !m_CityLabelBackground || !m_CityName->IsActiveInHierarchy())
        return std::nullopt;
    return m_CityLabelBackground->WorldBounds();
}

void QuarterView::AfterLateFrame()
{
    const Ref<GameManager> game = GameManager::Instance();
    // The neighbours' quarters are out of sight but while the player swipes.
    if (m_cityScreen && m_cityScreen->IsCurrentScreen() && game && game->m_CityCamera)
        m_cityScreen->Signs().LayOut(*m_cityScreen, game->m_CityCamera->GetCamera());
}

// The picture and the name's text depend on the quarter alone, so they are redone here and not in
// Refresh.
void QuarterView::OnStateChanged()
{
    ChangeSprite();
    RefreshName();
    Refresh();
}

void QuarterView::Refresh()
{
    if (!m_quarterData) // An earlier handler of the same event has sent it back to its pool.
        return;
    RefreshShield();
    ShowTimerOf(RunningTimer());
}

std::string QuarterView::PictureId() const
{
    // A resolved id of 1234 gives 001234, and ChangeSprite then asks for 001234_512.
    return Format("{0:D6}", ImageManager::Instance().ResolveId(m_quarterData->ItemId()));
}

void QuarterView::ChangeSprite()
{
    ShowPicture(*m_Picture, m_quarterData->IsUnderConstruction() ? SitePicture(*m_quarterData) : PictureId() + "_512");
}

void QuarterView::RefreshName()
{
    m_CityName->SetActive(GameSettingsManager::Instance()->ShowQuarter());
    // The text is set even while the name is hidden, so it is right once the setting shows it.
    m_CityLabel->SetText(m_quarterData->Item()->Name());
}

void QuarterView::RefreshShield()
{
    if (!Shield())
        return;
    const ShieldLook look = ShieldOf(*m_quarterData);
    Shield()->SetResourceTextureId(look.textureId);
    Shield()->SetState(look.state);
}

// Construction comes before a contract. A contract counts only while it is executing and the
// quarter allows its timer; otherwise the result is null and the label is set to 0.
Ref<IRapidObject> QuarterView::RunningTimer() const
{
    if (m_quarterData->IsUnderConstruction())
        return m_quarterData;
    const auto contract = m_quarterData->ActiveContract();
    const bool runs = contract && contract->State() == ContractState::Executing;
    return runs && m_quarterData->ContractTimerDisplayEnabled() ? contract : nullptr;
}

void QuarterView::ShowTimerOf(Ref<IRapidObject> source)
{
    // Released before the new source is added, even if both are the same. Refresh passes the same
    // source again and again, and this leaves one subscription; the other order would remove the
    // new one as well.
    if (const auto previous = std::exchange(m_TimerSource, source))
        previous->OnUpdateTime.RemoveAll(this);
    if (source)
        source->OnUpdateTime.Add(this, [this](float seconds) { m_TimeLabel->SetTime(seconds); });
    // Sets the time at once, without waiting for the source's next update.
    m_TimeLabel->SetTime(source ? source->Timer() : 0);
}

std::vector<Ref<Contract>> QuarterView::GetCompletedContracts() const
{
    std::vector<Ref<Contract>> waiting;
    if (!m_quarterData)
        return waiting;
    for (const auto& route : m_quarterData->LinkedRoutes())
        if (const auto contract = ContractManager::Instance()->GetContract(route->Id());
            contract && contract->State() == ContractState::WaitingForClose)
            waiting.push_back(contract);
    // Makes the result independent of the order of the routes: waiting contracts 9 and 4 come out
    // as 4, 9.
    std::ranges::stable_sort(waiting, {}, &Contract::Id);
    return waiting;
}

// The first case that fits takes the tap. What none of them takes, such as an executing contract
// that cannot be finished at once, goes to OnSelect.
void QuarterView::OnClick()
{
    BaseQuarterLogic& quarter = *m_quarterData;
    // Held here because the contract is still read for its reward after Complete().
    const Ptr<Contract> contract = quarter.ActiveContract();
    if (CityScreenManager::Instance()->SelectionModeActive())
    {
        // In selection mode a tap on a quarter that cannot be destroyed does nothing, and does not
        // open its window either.
        if (quarter.Destroyable())
            OpenAlone("UIQuarterDestroyWindow", quarter);
    }
    else if (quarter.IsUnderConstruction())
        OpenAlone("UIRapidWindow", quarter);
    else if (quarter.State() == QuarterState::NeedClick)
        CollectTax();
    else if (contract && contract->State() == ContractState::Executing && quarter.InstantFinishContractEnabled())
        OpenAlone("UIRapidContractWindow", contract);
    else if (contract && contract->IsFinished())
    {
        contract->Complete();
        // A shield that shows Full comes this way too: a full inventory does not stop the
        // collecting, as the mode passed here deals with the excess.
        ContractRewardUtility::CollectContractReward(contract, GetSceneObject().Position(),
                                                     ContractRewardCollectionDropMode::EmitDrop,
                                                     ContractRewardCollectionExcessMode::SellExcess);
        Refresh();
    }
    else
        OnSelect(this);
}

void QuarterView::CollectTax()
{
    // Null for a quarter of another kind, whose tap then has no effect.
    const auto hall = m_quarterData.As<AdministrationQuarterLogic>();
    if (hall && hall->GetTaxSilverAmount() > 0)
        hall->EmitTax(GetSceneObject().Position());
}

void SpriteViewExData::Describe(Fields<SpriteViewExData>& fields)
{
    fields.Required("m_QuarterState", &SpriteViewExData::m_QuarterState);
    fields.Required("m_SpriteName", &SpriteViewExData::m_SpriteName);
}

void QuarterViewExData::Describe(Fields<QuarterViewExData>& fields)
{
    fields.Required("m_Texture", &QuarterViewExData::m_Texture);
    fields.Required("m_SpriteViewExData", &QuarterViewExData::m_SpriteViewExData);
}

void QuarterViewEx::Describe(Fields<QuarterViewEx>& fields)
{
    // A template that gives neither list looks just like a plain QuarterView.
    fields.Optional("m_SpriteViewExData", &QuarterViewEx::m_SpriteViewExData);
    fields.Optional("m_AdditionalSprites", &QuarterViewEx::m_AdditionalSprites);
}
REGISTER_CLASS(QuarterViewEx);

void QuarterViewEx::ChangeSprite()
{
    const QuarterState state = Quarter()->State();
    // A picture listed for the state goes before the base's choice, even before the building
    // site's.
    if (const std::string own = PictureFor(m_SpriteViewExData, state); !own.empty())
        ShowPicture(*m_Picture, own);
    else
        QuarterView::ChangeSprite();
    // Each layer is set on each change, so one that does not list the new state is emptied and
    // keeps nothing of the old.
    for (const QuarterViewExData& layer : m_AdditionalSprites)
        ShowPicture(*layer.m_Texture, PictureFor(layer.m_SpriteViewExData, state));
}

void QuarterViewEx::Disable()
{
    QuarterView::Disable();
    // The base clears only m_Picture; without this the layers would hold their textures in the
    // pool.
    for (const QuarterViewExData& layer : m_AdditionalSprites)
        ShowPicture(*layer.m_Texture, {});
}
