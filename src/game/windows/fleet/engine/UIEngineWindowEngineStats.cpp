/*
 * Rates the selected engine or wagon on a set of animated bars. The kBars table ties each bar's
 * caption, icon, visibility, stat and range together, and its rows pair with the child bars by
 * position. When the data changes, the panel measures the ranges, sets up the layout and hands
 * normalised values to the bars, which keep them as targets and slide there over the following
 * frames. Layout comes before values, because a bar corrects a value when it receives it. A level
 * preview reuses the ranges and parameter chain of the last engine shown.
 */
#include "game/windows/fleet/engine/UIEngineWindowEngineStats.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "engine/Frame.h"
#include "game/common/TransportType.h"
#include "game/core/util/Extensions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/UISprite.h"
#include "toolkit/widgets/controls/UISlider.h"

namespace
{
using Parameters = EngineModificationParameters;
using Correction = UIEngineWindowEngineStatsBar::CorrectionType;

/// The six bars, in the order of the layout's children.
struct BarRow
{
    const char* caption;
    const char* icon;
    // Applies to the engine look only; the other looks use All.
    Correction engineCorrection;
    bool train, water, air, wagon;
    float (Parameters::*stat)() const;
    // Member pointers let one loop reset, feed and read the ranges, so stat and range in a row
    // must belong together.
    NormalizedValueCalculator EngineStatsCalculator::* range;
};

// Index into both kBars and the panel's bars; it has to follow the durability row if the table is
// reordered.
constexpr std::size_t kDurabilityBar = 3;
const std::array<BarRow, 6> kBars{{
    {"transinfo_win_par_capacity", UIEngineWindowEngineStats::SPRITE_WAGON, Correction::All, false, true, false, true,
     &Parameters::GetCapacityStat, &EngineStatsCalculator::Capacity},
    {"transinfo_win_par_wagons", UIEngineWindowEngineStats::SPRITE_WAGON, Correction::None, true, false, false, false,
     &Parameters::GetWagonsStat, &EngineStatsCalculator::Wagons},
    {"transinfo_win_par_economy", UIEngineWindowEngineStats::SPRITE_ECONOMY, Correction::All, true, true, true, true,
     &Parameters::GetEconomyStat, &EngineStatsCalculator::Economy},
    {"transinfo_win_par_hp", UIEngineWindowEngineStats::SPRITE_DURABILITY, Correction::All, true, true, true, true,
     &Parameters::GetDurabilityStat, &EngineStatsCalculator::Durability},
    {"transinfo_win_par_speed", UIEngineWindowEngineStats::SPRITE_SPEED, Correction::All, true, true, true, false,
     &Parameters::GetSpeedStat, &EngineStatsCalculator::Speed},
    {"transinfo_win_par_drop", UIEngineWindowEngineStats::SPRITE_DROP, Correction::All, true, true, true, false,
     &Parameters::GetDropChanceStat, &EngineStatsCalculator::DropChance},
}};

// All is -1, which has every bit set, so it answers true for Left and for Right; None answers
// false for both.
bool HasBit(Correction correction, Correction bit)
{
    return (static_cast<int>(correction) & static_cast<int>(bit)) != 0;
}

bool ShownFor(const BarRow& bar, TransportType type)
{
    switch (type)
    {
    case TransportType::Train: return bar.train;
    case TransportType::Water: return bar.water;
    case TransportType::Air: return bar.air;
    default: return false;
    }
}

/// Element 0 is the item's own set, and element k that of level k while no id is skipped.
std::vector<Parameters> ParametersChainOf(const TransportItem& item)
{
    // The item's own set goes in first, so the chain is never empty and front() is valid even for
    // an engine without modifications.
    std::vector<Parameters> chain{item.GetDefaultModificationParameters()};
    for (const int id : item.m_ModificationItemIds)
        if (const auto* modification = FindItem<EngineModificationItem>(id))
            chain.push_back(modification->GetParameters());
    return chain;
}

// Levels outside the chain fall back to its nearest end: with 4 sets, -1 gives set 0 and 9 gives
// set 3. The chain must not be empty, and the reference lasts only until the chain is reassigned.
const Parameters& ChainAt(const std::vector<Parameters>& chain, int index)
{
    return chain[static_cast<std::size_t>(std::clamp(index, 0, CountOf(chain) - 1))];
}
} // namespace

// Builds the ranges in two passes: the own sets of the engines of this type, then the
// modifications those engines refer to. Must run before anything is normalised for that type.
void EngineStatsCalculator::Setup(TransportType transportType)
{
    m_TransportType = transportType;
    // Without the reset, the extremes of the type shown before would stay in the ranges.
    for (const BarRow& bar : kBars)
        (this->*bar.range).Reset();
    std::vector<int> modificationIds;
    for (const TransportItem* engine : ItemManager::Instance()->GetItems<TransportItem>())
        if (engine->m_transportType == transportType)
        {
            // Engines may share a modification, so its id is kept once.
            for (const int id : engine->m_ModificationItemIds)
                if (!Contains(modificationIds, id))
                    modificationIds.push_back(id);
            Process(engine->GetDefaultModificationParameters());
        }
    for (const EngineModificationItem* modification : ItemManager::Instance()->GetItems<EngineModificationItem>())
        if (Contains(modificationIds, modification->m_itemId))
            Process(modification->GetParameters());
}

void EngineStatsCalculator::Process(const Parameters& parameters)
{
    for (const BarRow& bar : kBars)
        (this->*bar.range).ProcessValue((parameters.*bar.stat)());
}

void UIEngineWindowEngineStatsBar::Describe(Fields<UIEngineWindowEngineStatsBar>& fields)
{
    fields.Required("m_IconSprite", &UIEngineWindowEngineStatsBar::m_IconSprite);
    fields.Required("m_CaptionLabel", &UIEngineWindowEngineStatsBar::m_CaptionLabel);
    fields.Required("m_UpgradeMark", &UIEngineWindowEngineStatsBar::m_UpgradeMark);
    fields.Required("m_Slider1", &UIEngineWindowEngineStatsBar::m_Slider1);
    fields.Required("m_Slider2", &UIEngineWindowEngineStatsBar::m_Slider2);
    fields.Required("m_Slider3", &UIEngineWindowEngineStatsBar::m_Slider3);
    fields.Required("m_Slider4", &UIEngineWindowEngineStatsBar::m_Slider4);
}
REGISTER_CLASS(UIEngineWindowEngineStatsBar);

// Squeezes a value from 0 to 1 into the part of the slider that the correction leaves. With All, 0
// becomes 0.1, 0.5 becomes 0.525 and 1 becomes 0.95; with None the value passes unchanged. The
// full bar for 0 skips the correction and reaches 1, beyond what a corrected value can.
float UIEngineWindowEngineStatsBar::Corrected(float value) const
{
    if (value == 0 && m_IfZeroSetMax)
        return 1;
    const float low = HasBit(m_ValueCorrection, Correction::Left) ? MIN_SLIDER_VALUE : 0;
    const float high = HasBit(m_ValueCorrection, Correction::Right) ? MAX_SLIDER_VALUE : 1;
    return low + (high - low) * value;
}

// Sets targets only; EachFrame() does the moving. The correction and the zero rule are applied
// here, so changing them later has no effect until the next call.
void UIEngineWindowEngineStatsBar::Display(float baseValue, float installedValue, float previewValue)
{
    m_BaseTargetValue = Corrected(baseValue);
    m_InstalledTargetValue = Corrected(installedValue);
    m_PreviewTargetValue = Corrected(previewValue);
}

bool UIEngineWindowEngineStatsBar::UpgradeMarkEnabled() const
{
    return m_UpgradeMark->IsActive();
}

void UIEngineWindowEngineStatsBar::SetUpgradeMarkEnabled(bool enabled)
{
    m_UpgradeMark->SetActive(enabled);
}

void UIEngineWindowEngineStatsBar::EachFrame()
{
    // The flag is read last and cleared only when all three values already rest on their targets.
    // A bar that still has to move therefore keeps it and refreshes once more after arriving. The
    // exact comparison relies on MoveTowards() ending on the target itself.
    if (m_BaseValue == m_BaseTargetValue && m_InstalledValue == m_InstalledTargetValue &&
        m_PreviewValue == m_PreviewTargetValue && !std::exchange(m_SlidersStale, false))
        return;
    // At a speed of 2 a value crosses the whole range from 0 to 1 in half a second; a frame of
    // 0.02 s moves it by 0.04.
    const float step = ANIMATION_SPEED * Time::DeltaTime();
    m_BaseValue = MoveTowards(m_BaseValue, m_BaseTargetValue, step);
    m_InstalledValue = MoveTowards(m_InstalledValue, m_InstalledTargetValue, step);
    m_PreviewValue = MoveTowards(m_PreviewValue, m_PreviewTargetValue, step);
    RefreshSliders();
}

// Works on the sliding values, not the targets, so the gain or loss grows along with the
// animation. Base 0.3, installed 0.5 and preview 0.7 set the sliders to 0.3, 0.5, 0.7 and 0.7 and
// show the third; with the preview at 0.4 they become 0.3, 0.4, 0.5 and 0.5 and the fourth shows.
// Equal installed and preview values hide both.
void UIEngineWindowEngineStatsBar::RefreshSliders()
{
    // The base takes part in both extremes, since a modification may also lower a stat below that
    // of level 0.
    const float lowest = std::min({m_BaseValue, m_InstalledValue, m_PreviewValue});
    const float highest = std::max({m_BaseValue, m_InstalledValue, m_PreviewValue});
    m_Slider1->SetSliderValue(lowest);
    m_Slider2->SetSliderValue(std::min(m_InstalledValue, m_PreviewValue));
    m_Slider3->SetSliderValue(highest);
    m_Slider4->SetSliderValue(highest);
    // Runs on each animated frame, so the widgets are touched only when the visibility really
    // changes.
    const auto show = [](UISlider& slider, bool shown) {
        if (slider.GetSceneObject().IsActive() != shown)
            Extensions::SetActiveAndUpdateWidgets(slider.GetSceneObject(), shown);
    };
    show(*m_Slider3, m_InstalledValue < m_PreviewValue);
    show(*m_Slider4, m_InstalledValue > m_PreviewValue);
}

void UIEngineWindowEngineStats::Describe(Fields<UIEngineWindowEngineStats>& fields)
{
    fields.Required("m_BarsContainer", &UIEngineWindowEngineStats::m_BarsContainer);
    fields.Required("m_SlotBadge", &UIEngineWindowEngineStats::m_SlotBadge);
}
REGISTER_CLASS(UIEngineWindowEngineStats);

void UIEngineWindowEngineStats::OnInitialize()
{
    // Inactive bars count too: leaving one out would shift the bars after it to the wrong table
    // row.
    m_Bars = m_BarsContainer->GetComponentsInChildren<UIEngineWindowEngineStatsBar>(Inactive::Include);
    // Zero-padded names sort as text in index order, so arranging by name keeps the order of the
    // table.
    for (int index = 0; const Ref<UIEngineWindowEngineStatsBar>& bar : m_Bars)
        bar->GetSceneObject().SetName(Format("{0:D3}", index++));
    SetUpLayout(Look::Empty, {});
    ShowEmptyValues();
}

// An engine item takes precedence over a wagon item; with neither, the bars are hidden and zeroed.
void UIEngineWindowEngineStats::OnDataChanged()
{
    const EngineWindowSubject& subject = Data();
    if (subject.engineItem)
        DisplayEngine(*subject.engineItem);
    else if (subject.wagonItem)
        DisplayWagon(*subject.wagonItem);
    else
    {
        SetUpLayout(Look::Empty, {});
        ShowEmptyValues();
    }
}

void UIEngineWindowEngineStats::DisplayEngine(const TransportItem& item)
{
    m_EngineStatsCalculator.Setup(item.m_transportType);
    m_EngineParametersChain = ParametersChainOf(item);
    SetUpLayout(Look::Engine, item.m_transportType);
    // Passing the same set five times gives no gain, no loss and no upgrade marks until a level is
    // previewed.
    const Parameters& own = m_EngineParametersChain.front();
    ShowValues(own, own, own, own, own);
}

// Bars and marks answer different questions: the bars compare the preview with the installed
// level, the marks compare the requested level with the one below it. With 4 sets, level 1
// installed and 3 requested, the bars use sets 0, 1 and 3 and the marks compare 3 with 2.
void UIEngineWindowEngineStats::DisplayEngineUpgradeLevel(int previewLevel)
{
    const EngineWindowSubject& subject = Data();
    // The chain survives a switch to a wagon or to no item, so a filled chain alone does not prove
    // that an engine is shown.
    if (!subject.IsEngineKind() || m_EngineParametersChain.empty())
        return;
    const int installed = subject.engine ? subject.engine->Modification().Level() : 0;
    // An engine that exists never previews below its installed level: with 2 installed, a request
    // for 0 draws level 2 and shows no loss.
    const int preview = subject.engine ? std::max(previewLevel, installed) : previewLevel;
    const auto& chain = m_EngineParametersChain;
    // For level 0 the level below is clamped to 0 as well, so both compared sets are the same and
    // no mark appears.
    ShowValues(chain.front(), ChainAt(chain, installed), ChainAt(chain, preview), ChainAt(chain, previewLevel),
               ChainAt(chain, previewLevel - 1));
}

void UIEngineWindowEngineStats::ShowValues(const Parameters& base, const Parameters& installed,
                                           const Parameters& preview, const Parameters& compare1,
                                           const Parameters& compare2)
{
    // The smaller count keeps the index valid in both arrays when the layout has more or fewer
    // bars than the table.
    for (std::size_t index = 0; index < std::min(m_Bars.size(), kBars.size()); ++index)
    {
        const BarRow& row = kBars[index];
        const NormalizedValueCalculator& range = m_EngineStatsCalculator.*row.range;
        const auto normalised = [&](const Parameters& set) { return range.EvaluateNormalizedValue((set.*row.stat)()); };
        m_Bars[index]->Display(normalised(base), normalised(installed), normalised(preview));
        // The marks use the raw stats, so they depend neither on the ranges nor on the slider
        // correction.
        const float now = (compare1.*row.stat)(), before = (compare2.*row.stat)();
        // A durability of 0 is unlimited, the best of all.
        const bool becomesUnlimited = index == kDurabilityBar && now == 0 && before != 0;
        m_Bars[index]->SetUpgradeMarkEnabled(becomesUnlimited || now > before);
    }
    m_SlotBadge->SetActive(preview.m_SlotSize == 0);
}

void UIEngineWindowEngineStats::DisplayWagon(const WagonItem& item)
{
    m_WagonStatsCalculator.Setup();
    SetUpLayout(Look::Wagon, {});
    // Follows the row order of kBars. The zeros stand at wagon count, speed and drop chance, whose
    // rows are hidden for wagons.
    const std::array<float, 6> values{
        m_WagonStatsCalculator.Capacity.EvaluateNormalizedValue(item.GetCapacityStat()),
        0,
        m_WagonStatsCalculator.Economy.EvaluateNormalizedValue(item.GetEconomyStat()),
        m_WagonStatsCalculator.Durability.EvaluateNormalizedValue(item.GetDurabilityStat()),
        0,
        0};
    for (std::size_t index = 0; index < std::min(m_Bars.size(), values.size()); ++index)
    {
        m_Bars[index]->Display(values[index], values[index], values[index]);
        m_Bars[index]->SetUpgradeMarkEnabled(false);
    }
    m_SlotBadge->SetActive(false);
}

void UIEngineWindowEngineStats::ShowEmptyValues()
{
    for (const Ref<UIEngineWindowEngineStatsBar>& bar : m_Bars)
    {
        bar->Display(0, 0, 0);
        bar->SetUpgradeMarkEnabled(false);
    }
    m_SlotBadge->SetActive(false);
}

// Picks the visible bars and prepares them for the next Display(). A train engine gets wagons,
// economy, durability, speed and drop chance; a water one has capacity in place of wagons; an air
// one has neither. A wagon shows capacity, economy and durability.
void UIEngineWindowEngineStats::SetUpLayout(Look look, TransportType type)
{
    for (std::size_t index = 0; index < std::min(m_Bars.size(), kBars.size()); ++index)
    {
        const BarRow& row = kBars[index];
        UIEngineWindowEngineStatsBar& bar = *m_Bars[index];
        bar.SetValueCorrection(look == Look::Engine ? row.engineCorrection : Correction::All);
        ShowTextKey(bar.CaptionLabel(), row.caption);
        bar.IconSprite()->SetSpriteName(row.icon);
        // The type counts only in the engine look, which is why other callers can pass an empty
        // one; the Empty look hides every row.
        const bool shown = look == Look::Engine ? ShownFor(row, type) : look == Look::Wagon && row.wagon;
        bar.GetSceneObject().SetActive(shown);
        bar.SetIfZeroSetMax(index == kDurabilityBar);
    }
    // Comes after the loop, once it is settled which bars are active.
    Extensions::ArrangeChildren(*m_BarsContainer, {0, -65, 0}, true);
}
