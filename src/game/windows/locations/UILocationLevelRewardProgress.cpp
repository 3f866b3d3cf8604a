/*
 * Shows a ladder of rewards by player value: the one reached, those still ahead, and a slider and
 * label for the way to the next. New data rebuilds one tile per reward, and DisplayPlayerValue()
 * then finds the reached index and refreshes whatever depends on it. That index, with -1 for none,
 * is the shared state: tiles below it, at it and above it are handled by separate steps.
 * PlaceTile() passes each visible tile its reward, and the tile draws that reward's picture and
 * amount.
 */
#include "game/windows/locations/UILocationLevelRewardProgress.h"

#include "base/Format.h"
#include "base/Maths.h"
#include "engine/scene/Fields.h"
#include "game/core/TweenerExtentions.h"
#include "game/economy/ItemManager.h"
#include "game/economy/items/FleetItems.h"
#include "game/economy/items/LocationItem.h"
#include "game/gui/items/UIBaseImage.h"
#include "game/gui/items/UIResourceWidget.h"
#include "toolkit/tweens/UITweener.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/controls/UISlider.h"

namespace
{
constexpr float kScaleSeconds = 0.5f;
constexpr float kLaterRewardAlpha = 0.5f;
} // namespace

void UILocationLevelReward::Describe(Fields<UILocationLevelReward>& fields)
{
    fields.Required("m_Resource", &UILocationLevelReward::m_Resource);
    fields.Optional("m_HighlightObject", &UILocationLevelReward::m_HighlightObject);
    fields.Optional("m_SmallTextureType", &UILocationLevelReward::m_SmallTextureType);
    fields.Optional("m_SmallTextureSize", &UILocationLevelReward::m_SmallTextureSize);
    fields.Optional("m_LargeTextureType", &UILocationLevelReward::m_LargeTextureType);
    fields.Optional("m_LargeTextureSize", &UILocationLevelReward::m_LargeTextureSize);
}
REGISTER_CLASS(UILocationLevelReward);

// Data that yields no item price returns early and leaves the last picture in place; PlaceTile()
// hides a tile right after clearing its data.
void UILocationLevelReward::OnDataChanged()
{
    const std::optional<ItemPrice> shown = UIResourceWidgetExtensions::ExtractItemPriceFromLocationLevelReward(Data());
    if (!shown)
        return;
    const BaseItem* item = FindItem(shown->m_ItemId);
    // Vehicles and wagons use the large texture set. An unknown id gives a null item, both casts
    // then give null, and the small set is used.
    const bool large = dynamic_cast<const TransportItem*>(item) || dynamic_cast<const WagonItem*>(item);
    const Ref<UIBaseImage> picture = m_Resource->MainImage();
    if (picture)
    {
        picture->SetTextureType(large ? m_LargeTextureType : m_SmallTextureType);
        const Vec2 size = large ? m_LargeTextureSize : m_SmallTextureSize;
        picture->GetSceneObject().SetLocalScale({size.x, size.y, 1});
    }
    // A single piece shows no number: an amount of 1 gives an empty text, 5 gives "5".
    m_Resource->Display(shown->m_ItemId, shown->m_Amount < 2 ? std::string() : ToText(shown->m_Amount));
}

void UILocationLevelReward::SetColor(const Color& color)
{
    if (color == m_Color)
        return;
    m_Color = color;
    // Inactive children are coloured too, because a repeated call with the same colour returns
    // above and would not catch up on a part that is switched on later.
    for (const Ref<UIWidget>& widget : GetSceneObject().GetComponentsInChildren<UIWidget>(Inactive::Include))
        widget->SetColor(color);
}

void UILocationLevelReward::SetScale(Vec3 scale)
{
    if (scale == m_Scale)
        return;
    m_Scale = scale;
    if (GetSceneObject().LocalScale() == scale)
        return;
    // A tween already heading for this scale is left to finish, so it does not start over. One
    // heading elsewhere is killed first, or two tweens would write the same scale.
    if (m_ScaleTween.IsPlaying())
    {
        if (m_ScaleTweenTarget == scale)
            return;
        m_ScaleTween.Kill();
    }
    m_ScaleTween = TweenerExtentions::SavedDOScale(*this, scale, kScaleSeconds);
    m_ScaleTweenTarget = scale;
}

bool UILocationLevelReward::Highlight() const
{
    return m_HighlightObject && m_HighlightObject->IsActive();
}

void UILocationLevelReward::SetHighlight(bool highlight)
{
    ShowPart(m_HighlightObject, highlight);
}

void UILocationLevelRewardProgress::Describe(Fields<UILocationLevelRewardProgress>& fields)
{
    fields.Optional("m_ShowCurrentRewardItem", &UILocationLevelRewardProgress::m_ShowCurrentRewardItem);
    fields.Optional("m_CurrentRewardItemPosition", &UILocationLevelRewardProgress::m_CurrentRewardItemPosition);
    fields.Optional("m_ShowMultipleNextRewardItems", &UILocationLevelRewardProgress::m_ShowMultipleNextRewardItems);
    fields.Optional("m_NextRewardItemPosition", &UILocationLevelRewardProgress::m_NextRewardItemPosition);
    fields.Optional("m_NextRewardItemsInterval", &UILocationLevelRewardProgress::m_NextRewardItemsInterval);
    fields.Optional("m_ProgressLabel", &UILocationLevelRewardProgress::m_ProgressLabel);
    fields.Optional("m_ProgressSlider", &UILocationLevelRewardProgress::m_ProgressSlider);
    fields.Optional("m_MinProgressSliderValue", &UILocationLevelRewardProgress::m_MinProgressSliderValue);
    fields.Optional("m_MaxProgressSliderValue", &UILocationLevelRewardProgress::m_MaxProgressSliderValue);
    fields.Required("m_RewardItemsContainer", &UILocationLevelRewardProgress::m_RewardItemsContainer);
    fields.Required("m_RewardItemTemplate", &UILocationLevelRewardProgress::m_RewardItemTemplate);
    fields.Optional("m_CurrentRewardCheckmark", &UILocationLevelRewardProgress::m_CurrentRewardCheckmark);
    fields.Optional("m_CaptionLabel", &UILocationLevelRewardProgress::m_CaptionLabel);
}
REGISTER_CLASS(UILocationLevelRewardProgress);

void UILocationLevelRewardProgress::OnInitialize()
{
    m_ItemWidgets.clear();
}

// Makes one tile per reward in the same order, so that one index serves both the rewards and
// m_ItemWidgets. The tiles are only placed or hidden by the refreshes at the end.
void UILocationLevelRewardProgress::OnDataChanged()
{
    m_RewardItemsContainer->DestroyChildren();
    m_ItemWidgets.clear();
    if (Data())
        for (std::size_t index = 0; index < Data()->size(); ++index)
        {
            const Ref<UILocationLevelReward> tile = Instantiate(m_RewardItemTemplate, *m_RewardItemsContainer);
            tile->GetSceneObject().SetActive(true);
            m_ItemWidgets.push_back(tile);
        }
    // Reset before the refreshes, since they all read the reached index and one left from the old
    // list could point at the wrong reward.
    m_PlayerValue = 0;
    m_CurrentRewardIndex = -1;
    RefreshProgress();
    RefreshCurrentReward();
    RefreshNextRewards();
    RefreshCheckmark();
}

// Null for any index outside the list, including -1 and one past the end, so callers can ask for
// the reward before the first or after the last without a check. The pointer leads into the list
// itself and does not outlive it.
const LocationLevelReward* UILocationLevelRewardProgress::RewardAt(int index) const
{
    return Data() && index >= 0 && index < static_cast<int>(Data()->size()) ? &(*Data())[index] : nullptr;
}

void UILocationLevelRewardProgress::DisplayPlayerValue(int value)
{
    if (value == m_PlayerValue)
        return;
    m_PlayerValue = value;
    int reached = -1;
    // Searches from the end, so the last reward whose threshold is met wins, also among equal
    // ones. With thresholds 10, 50 and 100, a value of 60 stops at index 1; a value of 5 leaves
    // -1.
    for (int index = Data() ? static_cast<int>(Data()->size()) - 1 : -1; index >= 0 && reached < 0; --index)
        if ((*Data())[index].m_RequiredPlayerValue <= value)
            reached = index;
    // Tiles, checkmark and animation change only when another reward is reached; within one step
    // only the label and slider follow the value.
    if (reached != m_CurrentRewardIndex)
    {
        m_CurrentRewardIndex = reached;
        RefreshCurrentReward();
        RefreshNextRewards();
        RefreshCheckmark();
        PlayCurrentRewardAnimation();
    }
    RefreshProgress();
}

void UILocationLevelRewardProgress::RefreshProgress()
{
    const LocationLevelReward* reached = RewardAt(m_CurrentRewardIndex);
    const LocationLevelReward* next = RewardAt(m_CurrentRewardIndex + 1);
    if (m_ProgressLabel)
        m_ProgressLabel->SetText(next ? Format("{0} / {1}", m_PlayerValue, next->m_RequiredPlayerValue)
                                      : ToText(m_PlayerValue));
    const auto value = static_cast<float>(m_PlayerValue);
    // Counts from the reached threshold, not from zero: between 50 and 100, a value of 60 gives 10
    // / 50 = 0.2. Before the first reward the share is of its whole threshold, past the last it is
    // 1, and for an empty list 0.
    float share = 0;
    if (reached && next)
    {
        // Two rewards of one threshold count as full.
        const auto span = static_cast<float>(next->m_RequiredPlayerValue - reached->m_RequiredPlayerValue);
        share = span > 0 ? (value - static_cast<float>(reached->m_RequiredPlayerValue)) / span : 1.f;
    }
    else if (next)
        // As a slider takes it, 0 of 0 is empty.
        share = next->m_RequiredPlayerValue > 0 ? value / static_cast<float>(next->m_RequiredPlayerValue)
                                                : (value > 0 ? 1.f : 0.f);
    else if (reached)
        share = 1;
    // The share is mapped into the slider's own range: 0.2 between 0.1 and 0.9 sets 0.26. Clamping
    // keeps a value outside the span from leaving that range.
    if (m_ProgressSlider)
        m_ProgressSlider->SetSliderValue(m_MinProgressSliderValue +
                                         Clamp01(share) * (m_MaxProgressSliderValue - m_MinProgressSliderValue));
}

// Without a place the tile is emptied and switched off. An index outside the tiles is ignored,
// which lets RefreshNextRewards() ask for the one after the last reward.
void UILocationLevelRewardProgress::PlaceTile(int index, std::optional<Vec3> place, Color color)
{
    if (index < 0 || index >= static_cast<int>(m_ItemWidgets.size()) || !m_ItemWidgets[index])
        return;
    UILocationLevelReward& tile = *m_ItemWidgets[index];
    if (!place)
    {
        tile.SetData(nullptr);
        tile.GetSceneObject().SetActive(false);
        return;
    }
    tile.SetData(RewardAt(index));
    tile.GetSceneObject().SetActive(true);
    tile.GetSceneObject().SetLocalPosition(*place);
    // Written at each placing, so a tile that was faded as a later reward turns fully opaque once
    // it is the next one.
    if (const Ref<UIResourceWidget> resource = tile.Resource(); resource && resource->MainImage())
        resource->MainImage()->SetColor(color);
}

void UILocationLevelRewardProgress::RefreshCurrentReward()
{
    if (RewardAt(m_CurrentRewardIndex))
    {
        PlaceTile(m_CurrentRewardIndex, m_CurrentRewardItemPosition);
        // Has to follow PlaceTile(), which switches the tile on. The tile keeps its data and place
        // even while hidden.
        if (!m_ShowCurrentRewardItem)
            m_ItemWidgets[m_CurrentRewardIndex]->GetSceneObject().SetActive(false);
    }
    for (int index = 0; index < m_CurrentRewardIndex; ++index)
        PlaceTile(index);
}

void UILocationLevelRewardProgress::RefreshNextRewards()
{
    const int first = m_CurrentRewardIndex + 1;
    const int count = static_cast<int>(m_ItemWidgets.size());
    if (!m_ShowMultipleNextRewardItems)
    {
        PlaceTile(first, m_NextRewardItemPosition);
        for (int index = first + 1; index < count; ++index)
            PlaceTile(index);
        return;
    }
    // The last reward takes the base position and each earlier one stands an interval further on.
    // With 4 tiles and first = 1, tile 3 is at the base, tile 2 one interval away and tile 1 two;
    // only tile 1 is fully opaque.
    for (int index = count - 1; index >= first; --index)
        PlaceTile(index, m_NextRewardItemPosition + static_cast<float>(count - 1 - index) * m_NextRewardItemsInterval,
                  index == first ? Colors::kWhite : Colors::kWhite.WithAlpha(kLaterRewardAlpha));
}

void UILocationLevelRewardProgress::RefreshCheckmark()
{
    // Goes with the current reward's tile, so it is off while no reward is reached or when that
    // tile is not to be shown.
    ShowPart(m_CurrentRewardCheckmark, m_ShowCurrentRewardItem && RewardAt(m_CurrentRewardIndex));
}

// Called only when the reached index changes, not when new data arrives. A value that falls below
// the first threshold leaves no current reward and plays nothing.
void UILocationLevelRewardProgress::PlayCurrentRewardAnimation()
{
    if (!RewardAt(m_CurrentRewardIndex) || !m_ItemWidgets[m_CurrentRewardIndex])
        return;
    for (const Ref<UITweener>& tween :
         m_ItemWidgets[m_CurrentRewardIndex]->GetSceneObject().GetComponentsInChildren<UITweener>(Inactive::Include))
    {
        // Reset before playing, so that a tween which has already run starts again from its
        // beginning.
        tween->Reset();
        tween->Play(true);
    }
}
