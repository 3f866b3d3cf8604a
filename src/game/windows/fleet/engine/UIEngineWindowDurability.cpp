/*
 * Turns a subject's durability into a text and a bar. UIEngineWindowDurability holds the subject,
 * the mode and the preview values, and picks one of the three Display methods of
 * UIEngineWindowHealthBar, which only draws the numbers it is given. Setters and damage events
 * just raise a flag, and EachFrame turns any number of them into one redraw, while new data
 * redraws at once. A maximum below 1 is the agreed sign for endless durability and brings up the
 * gold bar.
 */
#include "game/windows/fleet/engine/UIEngineWindowDurability.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "base/Ranges.h"
#include "game/core/util/Extensions.h"
#include "game/economy/ItemManager.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/windows/WindowKit.h"
#include "toolkit/widgets/controls/UISlider.h"

void UIEngineWindowHealthBar::Describe(Fields<UIEngineWindowHealthBar>& fields)
{
    fields.Required("m_CurrentValueLabel", &UIEngineWindowHealthBar::m_CurrentValueLabel);
    fields.Required("m_UpgradeValueLabel", &UIEngineWindowHealthBar::m_UpgradeValueLabel);
    fields.Required("m_MinUprgadeValueLabelPosition", &UIEngineWindowHealthBar::m_MinUprgadeValueLabelPosition);
    fields.Required("m_MaxUprgadeValueLabelPosition", &UIEngineWindowHealthBar::m_MaxUprgadeValueLabelPosition);
    fields.Required("m_GoldSlider", &UIEngineWindowHealthBar::m_GoldSlider);
    fields.Required("m_CurrentValueSlider", &UIEngineWindowHealthBar::m_CurrentValueSlider);
    fields.Required("m_UpgradeValueSlider", &UIEngineWindowHealthBar::m_UpgradeValueSlider);
}
REGISTER_CLASS(UIEngineWindowHealthBar);

namespace
{
// Parts already in the wanted state are skipped, so repeated redraws do not update their widgets
// again.
void Show(SceneObject& part, bool shown)
{
    if (part.IsActive() != shown)
        Extensions::SetActiveAndUpdateWidgets(part, shown);
}

// The cast comes before the division, since 30 / 40 in whole numbers would be 0 instead of 0.75.
// The whole must not be 0; the Display methods return early for a maximum below 1.
float Share(int part, int whole)
{
    return static_cast<float>(part) / static_cast<float>(whole);
}
} // namespace

void UIEngineWindowHealthBar::ShowGold(std::string_view text)
{
    Show(*m_GoldSlider, true);
    Show(m_CurrentValueSlider->GetSceneObject(), false);
    Show(m_UpgradeValueSlider->GetSceneObject(), false);
    Show(m_UpgradeValueLabel->GetSceneObject(), false);
    ShowText(m_CurrentValueLabel, text);
}

// Sets each part that ShowGold switches, because the same bar can go from an endless unit to one
// that wears.
void UIEngineWindowHealthBar::ShowBars(bool withHeal)
{
    Show(*m_GoldSlider, false);
    Show(m_CurrentValueSlider->GetSceneObject(), true);
    Show(m_UpgradeValueSlider->GetSceneObject(), withHeal);
    Show(m_UpgradeValueLabel->GetSceneObject(), withHeal);
}

void UIEngineWindowHealthBar::DisplayNormalContent(int maxValue, int currentValue)
{
    if (maxValue < 1)
        return ShowGold(LocMan::GetStr("label_infinity"));
    ShowBars(false);
    ShowText(m_CurrentValueLabel, Format("{0}/{1}", currentValue, maxValue));
    m_CurrentValueSlider->SetSliderValue(Share(currentValue, maxValue));
}

// With a present maximum of 100, a new one of 120 and a value of 90, the text is 90/120 with the
// 120 in green, and the bar stands at 0.75. With equal maximums the text has no colour.
void UIEngineWindowHealthBar::DisplayModificationContent(int upgradeMaxValue, int currentMaxValue, int upgradeValue)
{
    if (upgradeMaxValue < 1)
        return ShowGold(Format("[00FF00]{0}[-]", LocMan::GetStr("label_infinity")));
    ShowBars(false);
    ShowText(m_CurrentValueLabel, Format(currentMaxValue < upgradeMaxValue ? "{0}/[00FF00]{1}[-]" : "{0}/{1}",
                                         upgradeValue, upgradeMaxValue));
    m_CurrentValueSlider->SetSliderValue(Share(upgradeValue, upgradeMaxValue));
}

void UIEngineWindowHealthBar::DisplayHealContent(int maxValue, int currentValue, int healValue)
{
    if (maxValue < 1)
        return ShowGold(LocMan::GetStr("label_infinity"));
    // With nothing to heal, the second bar and its label are hidden, though their values are still
    // set below.
    ShowBars(healValue > 0);
    ShowText(m_CurrentValueLabel, Format("{0}/{1}", currentValue, maxValue));
    ShowText(m_UpgradeValueLabel, Format("+{0}", healValue));
    const float healed = Share(currentValue + healValue, maxValue);
    m_CurrentValueSlider->SetSliderValue(Share(currentValue, maxValue));
    m_UpgradeValueSlider->SetSliderValue(healed);
    const Vec3 from = m_MinUprgadeValueLabelPosition, to = m_MaxUprgadeValueLabelPosition;
    // The label slides with the end of the healed bar: 50 of 100 healed by 30 puts it at 0.8 of
    // the way. Healing 70 by 50 gives 1.2, and the clamp holds the label at its last position.
    m_UpgradeValueLabel->GetSceneObject().SetLocalPosition(from + (to - from) * Clamp01(healed));
}

int DurabilityOfLevel(const TransportItem& item, int level)
{
    const auto& ids = item.m_ModificationItemIds;
    // Level 0 is the unmodified item. The check for an empty list also keeps the index below from
    // becoming -1.
    if (level == 0 || ids.empty())
        return item.m_Durability;
    // Level 1 is the first entry, index 0. With three entries, level 5 is held to index 2, and a
    // negative level to index 0.
    const int index = std::min(std::max(level - 1, 0), CountOf(ids) - 1);
    const auto* modification = FindItem<EngineModificationItem>(ids[static_cast<std::size_t>(index)]);
    // A modification that cannot be found falls back to the base durability.
    return modification ? modification->m_Durability : item.m_Durability;
}

void UIEngineWindowDurability::Describe(Fields<UIEngineWindowDurability>& fields)
{
    fields.Required("m_CaptionLabel", &UIEngineWindowDurability::m_CaptionLabel);
    fields.Required("m_HealthBar", &UIEngineWindowDurability::m_HealthBar);
}
REGISTER_CLASS(UIEngineWindowDurability);

void UIEngineWindowDurability::SetMode(DisplayMode mode)
{
    if (std::exchange(m_Mode, mode) != mode)
        MarkForRedraw();
}

void UIEngineWindowDurability::SetHealPoints(int healPoints)
{
    // The exchange must stand first, so that the value is stored in every mode. Outside Heal it is
    // not drawn, and a later SetMode(Heal) redraws with it.
    if (std::exchange(m_HealPoints, healPoints) != healPoints && m_Mode == DisplayMode::Heal)
        MarkForRedraw();
}

void UIEngineWindowDurability::SetModificationLevel(int level)
{
    if (std::exchange(m_ModificationLevel, level) != level && m_Mode == DisplayMode::Modification)
        MarkForRedraw();
}

void UIEngineWindowDurability::OnInitialize()
{
    ShowTextKey(m_CaptionLabel, "transinfo_win_par_reliability");
}

void UIEngineWindowDurability::OnDataChanging()
{
    if (const Ref<TransportUnit> unit = Data().Unit())
    {
        unit->CurrentDamageChangeEvent.RemoveAll(this);
        unit->MaxDamageChangeEvent.RemoveAll(this);
    }
}

void UIEngineWindowDurability::OnDataChanged()
{
    if (const Ref<TransportUnit> unit = Data().Unit())
    {
        // Marking instead of redrawing means that a change of both the current and the maximum
        // damage in one frame costs one redraw.
        unit->CurrentDamageChangeEvent.Add(this, &UIEngineWindowDurability::MarkForRedraw);
        unit->MaxDamageChangeEvent.Add(this, &UIEngineWindowDurability::MarkForRedraw);
    }
    Redraw();
}

void UIEngineWindowDurability::EachFrame()
{
    if (std::exchange(m_PendingRefreshFlag, false))
        Redraw();
}

void UIEngineWindowDurability::Redraw()
{
    // Cleared here too, because OnDataChanged calls this directly and a mark still pending would
    // repeat the work.
    m_PendingRefreshFlag = false;
    UIEngineWindowHealthBar& bar = *m_HealthBar;
    const EngineWindowSubject& subject = Data();
    using enum EngineWindowSubject::Kind;
    if (const Ref<TransportUnit> unit = subject.Unit())
        RedrawUnit(*unit);
    else if (subject.kind == EngineItem && m_Mode == DisplayMode::Modification)
    {
        // An item that is not a unit has no damage, so the previewed maximum is also its value and
        // the bar is full. DurabilityOfLevel at level 0 supplies the base that decides on the
        // green.
        const int upgraded = DurabilityOfLevel(*subject.engineItem, m_ModificationLevel);
        bar.DisplayModificationContent(upgraded, DurabilityOfLevel(*subject.engineItem, 0), upgraded);
    }
    else if (subject.kind == EngineItem || subject.kind == WagonItem)
        bar.DisplayNormalContent(subject.Item()->m_Durability, subject.Item()->m_Durability);
    else
        bar.DisplayNormalContent(0, 0);
}

void UIEngineWindowDurability::RedrawUnit(const TransportUnit& unit)
{
    UIEngineWindowHealthBar& bar = *m_HealthBar;
    // Not GetCurrentDurability(), which is the largest int for a unit that never wears.
    const int durability = unit.MaxDamage() - unit.CurrentDamage();
    // Null for a wagon, which therefore gets the normal display in Modification mode.
    const Ref<TransportEngine> engine = Data().engine;
    if (!unit.Damageable())
        bar.DisplayNormalContent(0, 0);
    else if (m_Mode == DisplayMode::Heal)
        bar.DisplayHealContent(unit.MaxDamage(), durability, m_HealPoints);
    else if (m_Mode == DisplayMode::Modification && engine)
    {
        // The preview does not go below the installed level: a chosen level of 0 on an engine at
        // level 3 shows level 3.
        const int level = std::max(m_ModificationLevel, engine->Modification().Level());
        const int upgraded = engine->Modification().GetParametersForLevel(level).m_Durability;
        // The damage is carried over, not repaired. With a maximum of 100, damage of 30 and a new
        // maximum of 150, the bar shows 120/150.
        bar.DisplayModificationContent(upgraded, unit.MaxDamage(), upgraded - unit.CurrentDamage());
    }
    else
        bar.DisplayNormalContent(unit.MaxDamage(), durability);
}
