/*
 * Presents one idle contract on a big card and, in doing so, picks its transport and applies it to
 * the contract. Initialize stores the data, sets the cover over a disabled card and calls Refresh,
 * which fleet and inventory events call again later. Refresh settles the button and the transport
 * first and then redraws the price, reward and info blocks from the contract. If another haul
 * holds the line, the transport label tells when it will be in, worked out by SecondsUntilHaulIsIn
 * and renewed from EachFrame.
 */
#include "game/windows/contracts/cards/UIContractPanelBig.h"

#include "base/Maths.h"
#include "game/common/ToolsFormat.h"
#include "game/common/ids/LocationIds.h"
#include "game/common/ids/TextureIds.h"
#include "game/core/GameManager.h"
#include "game/economy/ToolsRules.h"
#include "game/economy/inventory/InventoryManager.h"
#include "game/economy/items/CityItems.h"
#include "game/fleet/contracts/ContractExecuteUtility.h"
#include "game/fleet/transport/TransportLogic.h"
#include "game/fleet/transport/TransportManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/fleet/workshop/TransportExploitController.h"
#include "game/gui/controls/buttons/UIPanelButton.h"
#include "game/gui/controls/display/UISpriteSlider.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/quests/guide/Guide.h"
#include "game/windows/contracts/cards/ContractInfoBlocks.h"
#include "game/windows/contracts/rapid/RapidParts.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/UIWidget.h"

#include <cmath>

REGISTER_CLASS(UIContractPanelBig);

namespace
{
constexpr int kChristmasEngineId = 2618;

// At the Christmas location the first candidate with the Christmas engine wins, whatever its
// capacity or price. If none has it, the choice falls through to the usual rule.
std::optional<TransportProfile> ChooseTransport(Ref<Contract> contract, const std::vector<TransportProfile>& candidates)
{
    if (GameManager::LocationItemId() == LocationIds::kChristmas)
        for (const TransportProfile& candidate : candidates)
            if (candidate.m_engine->ID() == kChristmasEngineId)
                return candidate;
    return TransportUtility::GetProfileWithMaxCapacityAndSmallestPriceAndFastest(contract, candidates);
}

/// From `speed`, gaining `acceleration` each second up to `topSpeed`.
std::optional<float> SecondsToRun(float distance, float speed, float acceleration, float topSpeed)
{
    // Without a gain in speed the run is plain distance over speed. Standing still it would never
    // end, so there is no answer.
    if (acceleration <= 0 || speed >= topSpeed)
        return speed > 0 ? std::optional(distance / speed) : std::nullopt;
    const float rampSeconds = (topSpeed - speed) / acceleration;
    const float rampDistance = (speed + topSpeed) / 2 * rampSeconds;
    // If the run ends while still gaining speed, the time solves distance = speed * t +
    // acceleration * t * t / 2. From rest with acceleration 2 and top speed 4, the ramp takes 2
    // seconds and covers 4 units: a distance of 1 takes 1 second, and 12 takes 2 + 8 / 4 = 4.
    if (distance <= rampDistance)
        return (std::sqrt(speed * speed + 2 * acceleration * distance) - speed) / acceleration;
    return rampSeconds + (distance - rampDistance) / topSpeed;
}

// One wagon missing from the engine's list is enough. A transport without wagons gives false.
bool HasInefficientWagon(const TransportProfile& transport)
{
    return std::ranges::any_of(transport.m_wagons, [&](const Ref<TransportWagon>& wagon) {
        return std::ranges::count(transport.m_engine->ItemData()->m_EfficientWagonIds, wagon->ID()) == 0;
    });
}
} // namespace

std::optional<float> SecondsUntilHaulIsIn(const Contract& haul)
{
    const Ref<TransportLogic> train = TransportManager::Instance()->GetTransport(haul.Id());
    // The transport found under this id must be working on this very contract object. The test for
    // a positive top speed also guards the division by it further down.
    if (!train || train->GetContract() != &haul || train->State() != TransportState::Working ||
        train->AdvanceSpeed() <= 0)
        return std::nullopt;
    const float pass = 1 + train->AdvanceSize();
    const std::optional<float> toEnd =
        SecondsToRun(pass - train->Advance(), train->CurrentMoveSpeed(), train->Acceleration(), train->AdvanceSpeed());
    if (!toEnd || haul.State() != ContractState::Executing || *toEnd >= haul.RemainingTime())
        return toEnd;
    // It turns at either end until the time is up, and comes in at the first end after that.
    const float passSeconds = pass / train->AdvanceSpeed();
    // With 10 seconds to the end, 20 for a pass and 45 remaining, 35 seconds are left at the first
    // end. That takes ceil(35 / 20) = 2 more passes, so the train is in after 50. These passes are
    // reckoned at top speed throughout, which makes the result an estimate.
    return *toEnd + std::ceil((haul.RemainingTime() - *toEnd) / passSeconds) * passSeconds;
}

// Renting is the only way when no free transport fits the contract, no free slot is left for this
// type and there is stock to rent for it. One free slot is enough to make this false.
bool IsRentTheOnlyWay(const ContractItem& item, TransportType type)
{
    return !Tools::CheckIfFreeTransportExistsForContract(item) &&
           TransportManager::Instance()->ExploitController().GetFreeSlotsCount(type) < 1 &&
           RentUtility::FindRentStock(item);
}

void UIContractPanelBig::Describe(Fields<UIContractPanelBig>& fields)
{
    fields.Required("m_StartButton", &UIContractPanelBig::m_StartButton);
    fields.Required("m_ContractPanel", &UIContractPanelBig::m_ContractPanel);
    fields.Optional("m_ContractStartInfo", &UIContractPanelBig::m_ContractStartInfo);
    fields.Optional("m_ContractRewardInfo", &UIContractPanelBig::m_ContractRewardInfo);
    fields.Required("m_UnavailablePanel", &UIContractPanelBig::m_UnavailablePanel);
    fields.Required("m_UnavailableText", &UIContractPanelBig::m_UnavailableText);
    fields.Optional("m_UnavailableBackground", &UIContractPanelBig::m_UnavailableBackground);
    fields.Optional("m_ColorRed", &UIContractPanelBig::m_ColorRed);
    fields.Optional("m_ColorGreen", &UIContractPanelBig::m_ColorGreen);
    fields.Required("m_TransportButton", &UIContractPanelBig::m_TransportButton);
    fields.Required("m_TransportIcon", &UIContractPanelBig::m_TransportIcon);
    fields.Required("m_TransportLabel", &UIContractPanelBig::m_TransportLabel);
    fields.Optional("m_TransportDisablePanel", &UIContractPanelBig::m_TransportDisablePanel);
    fields.Optional("m_WarningMessageObject", &UIContractPanelBig::m_WarningMessageObject);
    fields.Optional("m_WarningMessageLabel", &UIContractPanelBig::m_WarningMessageLabel);
    fields.Optional("m_StartButtonBackgroundOn", &UIContractPanelBig::m_StartButtonBackgroundOn);
    fields.Optional("m_StartButtonBackgroundOff", &UIContractPanelBig::m_StartButtonBackgroundOff);
    fields.Optional("m_DurabilityBar", &UIContractPanelBig::m_DurabilityBar);
    fields.Optional("m_Shade", &UIContractPanelBig::m_Shade);
}

// The share scales the opacity that the shade had when the card was created. With 0.6 there, a
// card half a slot from the centre gets 0.3, and from a full slot on it stays at 0.6.
void UIContractPanelBig::SetShade(float share)
{
    if (m_Shade)
        m_Shade->SetAlpha(m_SideShade * std::clamp(share, 0.0f, 1.0f));
}

void UIContractPanelBig::WhenCreated()
{
    if (m_Shade)
    {
        // The opacity must be read before it is set to zero, or SetShade would have nothing to
        // scale.
        m_SideShade = m_Shade->Alpha();
        m_Shade->SetAlpha(0);
    }
    OnTap(this, m_TransportButton, &UIContractPanelBig::OnTransportButton);
    // The flag is read at each tap, so new data from Initialize counts at once. BusyWith is not
    // tested: a card whose line is busy has the off background but still raises OnStartClick.
    OnTap(this, m_StartButton, [this] {
        if (m_Data.IsStartButtonEnabled)
            OnStartClick(this);
    });
}

Ref<UIBaseButton> UIContractPanelBig::DefaultButton() const
{
    return m_StartButton;
}

void UIContractPanelBig::Initialize(UIContractPanelItemData contractData)
{
    // The old data tells whether this is the first call, so the test must come before the
    // assignment. Listening again at each call would make one fleet event refresh the card several
    // times.
    if (!m_Data.Contract)
        ListenToFleet();
    m_Data = std::move(contractData);
    ShowCover();
    const bool startable = m_Data.IsStartButtonEnabled && !m_Data.BusyWith;
    ShowPart(m_StartButtonBackgroundOn, startable);
    ShowPart(m_StartButtonBackgroundOff, !startable);
    Refresh();
}

void UIContractPanelBig::ShowCover()
{
    const bool disabled = m_Data.IsDisabled();
    m_UnavailablePanel->SetActive(disabled);
    m_TransportButton->SetActive(!disabled);
    ShowText(m_UnavailableText, m_Data.DisabledText);
    const bool green = m_Data.DisabledPanelColor == UIContractPanelItemData::DisabledPanelColorEnum::Green;
    if (m_UnavailableBackground)
        m_UnavailableBackground->SetColor(green ? m_ColorGreen : m_ColorRed);
}

void UIContractPanelBig::ListenToFleet()
{
    TransportManager& fleet = *TransportManager::Instance();
    fleet.OnTransportUnRegister.Add(this, &UIContractPanelBig::Refresh);
    fleet.OnEngineUnregister.Add(this, &UIContractPanelBig::Refresh);
    fleet.OnWagonUnregister.Add(this, &UIContractPanelBig::Refresh);
    InventoryManager::Instance()->OnItemAdd.Add(this, &UIContractPanelBig::Refresh);
}

void UIContractPanelBig::Refresh()
{
    // A card outlives the start of its contract by a frame, and must not take the transport off again.
    if (!m_Data.Contract || m_Data.Contract->State() != ContractState::Idle)
        return;
    // The transport is applied to the contract before the blocks below read that contract, so they
    // show it as it stands with the transport now chosen.
    UpdateStartButton();
    UpdateTransportInfo();
    if (m_ContractStartInfo)
        m_ContractStartInfo->Refresh(*m_Data.Contract);
    if (m_ContractRewardInfo)
        m_ContractRewardInfo->Refresh(m_Data.Contract);
    m_ContractPanel->Refresh(m_Data);
}

void UIContractPanelBig::UpdateStartButton()
{
    using enum PanelButtonConfig::BackgroundColor;
    const ContractItem& item = *m_Data.Contract->ItemData();
    const bool enabled = m_Data.IsStartButtonEnabled;
    const bool rents =
        enabled && !m_Data.IsDisabled() && !m_Data.BusyWith && IsRentTheOnlyWay(item, item.m_transportType);
    // The first match wins, so upgrade, build and show take precedence over the rent label. A
    // button that is not enabled falls through to the ordinary start label, since rents is false
    // then too.
    const char* label = enabled && m_Data.Upgrade ? "start_upgrade"
                        : enabled && m_Data.Build ? "start_build"
                        : enabled && m_Data.Show  ? "show_btn"
                        : rents                   ? "rent_button"
                                                  : "industrial_contract_start_label";
    m_StartButton->Init({rents ? Gold : Green, LocMan::GetStr(label)});
}

void UIContractPanelBig::UpdateTransportInfo()
{
    const ContractItem& item = *m_Data.Contract->ItemData();
    if (item.m_transportType == TransportType::Train || item.m_transportType == TransportType::Water)
        ShowPart(m_TransportDisablePanel, false);

    TransportManager::GetTransportProfileError error{};
    m_Transport = ChooseTransport(m_Data.Contract, TransportManager::Instance()->GetTransportProfiles(item, &error));
    m_Data.Contract->ApplyTransport(m_Transport ? &*m_Transport : nullptr);

    ShowPart(m_WarningMessageObject, m_Transport && HasInefficientWagon(*m_Transport));
    ShowPart(m_DurabilityBar, m_Transport.has_value());
    if (m_Transport)
        ShowTransport(*m_Transport);
    else
        ShowNoTransport(error == TransportManager::GetTransportProfileError::WagonNotFound);
    // This comes last because it replaces the label that ShowTransport or ShowNoTransport has just
    // set; the icon stays as they left it.
    if (m_Data.BusyWith)
        ShowBusyLine();
}

void UIContractPanelBig::EachFrame()
{
    if (m_Data.BusyWith && RapidParts::IsRefreshDue(m_BusyCountdown))
        ShowBusyLine();
}

// In place of the engine that is ready, which could not leave before the train on the line is in.
void UIContractPanelBig::ShowBusyLine()
{
    // Rounded up, so 12.1 seconds read as 13 and the label does not reach zero while time is left.
    // Without an estimate the text just says that the line is busy.
    if (const std::optional<float> seconds = SecondsUntilHaulIsIn(*m_Data.BusyWith))
        ShowTextKey(m_TransportLabel, "mine_window_line_busy_until", Tools::GetTimeFormat2(CeilToInt(*seconds)));
    else
        ShowTextKey(m_TransportLabel, "mine_window_line_busy");
}

void UIContractPanelBig::ShowTransport(const TransportProfile& transport)
{
    const TransportEngine& engine = *transport.m_engine;
    m_TransportIcon->SetTextureId(engine.ID());
    ShowTextKey(m_TransportLabel, "mine_window_train_ready", engine.Name());
    ShowTextKey(m_WarningMessageLabel, "transport_contains_inefficient_wagon");
    if (!m_DurabilityBar)
        return;
    const float durability = engine.GetCurrentDurabilityNormalized();
    m_DurabilityBar->SetValue(durability);
    m_DurabilityBar->SetColor(TransportDamageUtility::CalculateDurabilityClassColor(durability));
}

// Only a train tells missing wagons from a missing engine. For types other than water and train,
// the icon and label keep what they showed before.
void UIContractPanelBig::ShowNoTransport(bool wagonsMissing)
{
    const auto show = [this](int textureId, std::string_view key) {
        m_TransportIcon->SetTextureId(textureId);
        ShowTextKey(m_TransportLabel, key);
    };
    const TransportType type = m_Data.Contract->ItemData()->m_transportType;
    if (type == TransportType::Water)
        show(TextureIds::kShipSilhouette, "mine_window_no_ship");
    else if (type == TransportType::Train && wagonsMissing)
        show(TextureIds::kWagonSilhouette, "mine_window_no_wagon");
    else if (type == TransportType::Train)
        show(TextureIds::kEngineSilhouette, "mine_window_no_train");
}

void UIContractPanelBig::OnTransportButton()
{
    if (m_Data.IsDisabled())
        return;
    const TransportType type = m_Data.Contract->ItemData()->m_transportType;
    // A card that has no disable panel, or has it hidden, passes the tap on.
    if (!m_TransportDisablePanel || !m_TransportDisablePanel->IsActive())
        OnTransportClick(this);
    else if (type == TransportType::Train)
        Guide::HighlightUpgradeQuarterByQuarterType(QuarterType::TransportTrain);
    else if (type == TransportType::Water)
        Guide::HighlightUpgradeQuarterByQuarterType(QuarterType::TransportWater);
}

// The guide is looked up on the card's own object, not on the start button, and a card without one
// shows nothing.
void UIContractPanelBig::ShowStartButtonGuide()
{
    if (const auto guide = GetComponent<BaseGuide>())
        guide->ShowGuide();
}

void UIContractPanelBig::HideStartButtonGuide()
{
    if (const auto guide = GetComponent<BaseGuide>())
        guide->HideGuide();
}
