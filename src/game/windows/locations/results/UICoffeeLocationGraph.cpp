/*
 * Draws a level's rewards along a rising curve, the amounts they need along a flat axis, and a
 * slider that fills towards the player's amount. New data rebuilds the items and empties the
 * slider; DisplayPlayerValue then sets a target, and EachFrame moves the slider there, refreshing
 * the marks at each step. Rewards stand at equal distances whatever they cost, so an amount is
 * converted section by section. This needs the rewards in ascending order of required amount.
 */
#include "game/windows/locations/results/UICoffeeLocationGraph.h"

#include "base/Maths.h"
#include "engine/Frame.h"
#include "engine/scene/Fields.h"
#include "game/gui/items/UIResourceWidget.h"
#include "game/windows/locations/UILocationLevelRewardProgress.h"
#include "toolkit/widgets/controls/UISlider.h"

namespace
{
constexpr Vec3 kGrantedScale{1.5f, 1.5f, 1};
constexpr Vec3 kPlainScale{1, 1, 1};

/// Where reward i of n stands along the graph.
float ProgressOf(std::size_t index, std::size_t count)
{
    // Of four rewards the first stands at 0.25 and the last at 1, which leaves 0 for the start,
    // before any reward.
    return static_cast<float>(index + 1) / static_cast<float>(count);
}
} // namespace

void UICoffeeLocationGraph::Describe(Fields<UICoffeeLocationGraph>& fields)
{
    fields.Optional("m_Size", &UICoffeeLocationGraph::m_Size);
    fields.Optional("m_LeftRewardOffset", &UICoffeeLocationGraph::m_LeftRewardOffset);
    fields.Optional("m_RightRewardOffset", &UICoffeeLocationGraph::m_RightRewardOffset);
    fields.Required("m_RewardItemTemplate", &UICoffeeLocationGraph::m_RewardItemTemplate);
    fields.Required("m_CaptionItemTemplate", &UICoffeeLocationGraph::m_CaptionItemTemplate);
    fields.Required("m_RewardItemsContainer", &UICoffeeLocationGraph::m_RewardItemsContainer);
    fields.Required("m_CaptionItemsContainer", &UICoffeeLocationGraph::m_CaptionItemsContainer);
    fields.Required("m_ProgressSlider", &UICoffeeLocationGraph::m_ProgressSlider);
    fields.Optional("m_CaptionCursor", &UICoffeeLocationGraph::m_CaptionCursor);
}
REGISTER_CLASS(UICoffeeLocationGraph);

// The offsets are in units of progress and leave room at both ends. With 0.25 on each side,
// progress 0 lands at 0.25 / 1.5, about 0.17 of the width, and progress 1 at about 0.83.
float UICoffeeLocationGraph::PlaceAlong(float progress) const
{
    return Clamp01((m_LeftRewardOffset + progress) / (m_LeftRewardOffset + 1 + m_RightRewardOffset));
}

Vec3 UICoffeeLocationGraph::GetRewardItemPosition(float progress) const
{
    const float along = PlaceAlong(progress);
    // The cube keeps the curve low at first and steep at the end: halfway along the width the
    // height is 0.125 of m_Size.y.
    return {along * m_Size.x, along * along * along * m_Size.y, 0};
}

Vec3 UICoffeeLocationGraph::GetProgressPosition(float progress) const
{
    return {PlaceAlong(progress) * m_Size.x, 0, 0};
}

// Each reward has an equal section of the slider. With requirements of 10, 30 and 60 and an amount
// of 20, one reward is passed and half of the next section is filled: (1 + 0.5) / 3 = 0.5.
float UICoffeeLocationGraph::GetRewardSliderProgress(const std::vector<LocationLevelReward>& rewards,
                                                     int resourcesCount)
{
    const auto next = std::ranges::find_if(
        rewards, [&](const LocationLevelReward& reward) { return reward.m_RequiredPlayerValue > resourcesCount; });
    // Also catches an empty list, so that the division by its size below is not reached with zero.
    if (next == rewards.end())
        return 1;
    const auto passed = static_cast<int>(next - rewards.begin());
    const int previous = passed > 0 ? rewards[passed - 1].m_RequiredPlayerValue : 0;
    const float section =
        static_cast<float>(resourcesCount - previous) / static_cast<float>(next->m_RequiredPlayerValue - previous);
    return (static_cast<float>(passed) + section) / static_cast<float>(rewards.size());
}

// Works from the slider's position, where the overload with an int works from an amount, so the
// argument's type decides. With three rewards, 0.5 has passed 1/3 but not 2/3 and gives index 0;
// -1 means none.
int UICoffeeLocationGraph::GetGrantedRewardIndex(const std::vector<LocationLevelReward>& rewards, float progress)
{
    const auto count = static_cast<int>(rewards.size());
    if (progress <= 0)
        return -1;
    if (progress >= 1)
        return count - 1;
    int index = -1;
    // Compares with the place of the reward after index. The loop ends because progress is below 1
    // here, and 1 is the place of the last reward.
    while (progress >= static_cast<float>(index + 2) / static_cast<float>(count))
        ++index;
    return index;
}

// An amount equal to a requirement grants it. Against 10, 30 and 60, an amount of 30 gives index 1
// and 9 gives -1.
int UICoffeeLocationGraph::GetGrantedRewardIndex(const std::vector<LocationLevelReward>& rewards, int resourcesCount)
{
    const auto next = std::ranges::find_if(
        rewards, [&](const LocationLevelReward& reward) { return reward.m_RequiredPlayerValue > resourcesCount; });
    return static_cast<int>(next - rewards.begin()) - 1;
}

void UICoffeeLocationGraph::OnDataChanged()
{
    if (!Data())
        return;
    // The items come before the refresh, which walks m_RewardItems.
    CreateRewardItems();
    CreateCaptionItems();
    RefreshRewardItems(-1);
    if (m_CaptionCursor)
        m_CaptionCursor->SetActive(false);
    // Equal values keep EachFrame idle until DisplayPlayerValue sets a target.
    m_CurrentSliderValue = m_TargetSliderValue = 0;
    RefreshProgressSlider();
}

void UICoffeeLocationGraph::CreateRewardItems()
{
    m_RewardItemsContainer->DestroyChildren();
    // Emptied together with the container, so that the refreshes do not touch destroyed items.
    m_RewardItems.clear();
    const std::vector<LocationLevelReward>& rewards = Data()->m_Rewards;
    for (std::size_t index = 0; index < rewards.size(); ++index)
    {
        const Ref<UILocationLevelReward> item = Instantiate(m_RewardItemTemplate, m_RewardItemsContainer);
        item->GetSceneObject().SetActive(true);
        item->GetSceneObject().SetLocalPosition(GetRewardItemPosition(ProgressOf(index, rewards.size())));
        // Hands over the address of the reward within the data's list, not of a local copy.
        item->SetData(&rewards[index]);
        m_RewardItems.push_back(item);
    }
}

void UICoffeeLocationGraph::CreateCaptionItems()
{
    m_CaptionItemsContainer->DestroyChildren();
    const std::vector<LocationLevelReward>& rewards = Data()->m_Rewards;
    for (std::size_t index = 0; index < rewards.size(); ++index)
    {
        const Ref<UIResourceWidget> caption = Instantiate(m_CaptionItemTemplate, m_CaptionItemsContainer);
        caption->GetSceneObject().SetActive(true);
        caption->GetSceneObject().SetLocalPosition(GetProgressPosition(ProgressOf(index, rewards.size())));
        caption->Display(Data()->m_ResourceItemId, rewards[index].m_RequiredPlayerValue);
    }
}

void UICoffeeLocationGraph::DisplayPlayerValue(int playerValue)
{
    if (!Data())
        return;
    // Sets the target alone; the current value stays and EachFrame closes the gap.
    m_TargetSliderValue = GetRewardSliderProgress(Data()->m_Rewards, playerValue);
    RefreshProgressSlider();
}

void UICoffeeLocationGraph::EachFrame()
{
    if (!Data() || m_CurrentSliderValue == m_TargetSliderValue)
        return;
    const float step = kFillSpeed * Time::DeltaTime();
    // Limited by the target, so that the value lands on it exactly and the equality test above
    // ends the movement: from 0.45 towards 0.5, a step of 0.1 gives 0.5. A lower target is
    // approached downwards.
    m_CurrentSliderValue = m_CurrentSliderValue < m_TargetSliderValue
                               ? std::min(m_CurrentSliderValue + step, m_TargetSliderValue)
                               : std::max(m_CurrentSliderValue - step, m_TargetSliderValue);
    RefreshProgressSlider();
}

// Dereferences Data(), which its callers check first. It goes by the current value, not the
// target, so rewards light up as the fill passes them.
void UICoffeeLocationGraph::RefreshProgressSlider()
{
    m_ProgressSlider->SetSliderValue(m_CurrentSliderValue);
    const int granted = GetGrantedRewardIndex(Data()->m_Rewards, m_CurrentSliderValue);
    RefreshRewardItems(granted);
    RefreshCaptionCursor(granted);
}

// With -1 no reward is enlarged, but the first is light as the one to come. With index 0 of three,
// the first is enlarged and highlighted, the second light and the third dark.
void UICoffeeLocationGraph::RefreshRewardItems(int grantedRewardIndex)
{
    for (int index = 0; const Ref<UILocationLevelReward>& item : m_RewardItems)
    {
        item->SetScale(index == grantedRewardIndex ? kGrantedScale : kPlainScale);
        // The reward reached and the one to come stand out.
        const bool light = index == grantedRewardIndex || index == grantedRewardIndex + 1;
        item->SetColor(light ? s_LightRewardColor : s_DarkRewardColor);
        item->SetHighlight(index == grantedRewardIndex);
        ++index;
    }
}

void UICoffeeLocationGraph::RefreshCaptionCursor(int grantedRewardIndex)
{
    if (!m_CaptionCursor)
        return;
    const auto count = m_RewardItems.size();
    // The negative case is ruled out before the cast, which would turn -1 into a huge index.
    const bool shown = grantedRewardIndex >= 0 && static_cast<std::size_t>(grantedRewardIndex) < count;
    m_CaptionCursor->SetActive(shown);
    if (shown)
        m_CaptionCursor->SetLocalPosition(
            GetProgressPosition(ProgressOf(static_cast<std::size_t>(grantedRewardIndex), count)));
}
