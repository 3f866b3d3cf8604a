#pragma once

#include "base/Vectors.h"
#include "game/economy/items/LocationItem.h"
#include "game/gui/controls/UIDataWidget.h"

#include <memory>
#include <vector>

class UILocationLevelReward;
class UIResourceWidget;
class UISlider;

/// What the coffee event's graph shows: one level's rewards and the resource whose amount their thresholds count.
struct UICoffeeLocationGraphInfo
{
    UICoffeeLocationGraphInfo(std::vector<LocationLevelReward> rewards, int resourceItemId)
        : m_Rewards(std::move(rewards)), m_ResourceItemId(resourceItemId)
    {}

    /// In rising order of their thresholds.
    std::vector<LocationLevelReward> m_Rewards;
    int m_ResourceItemId;
};

/// The rewards of a coffee level on a rising curve, each over its threshold on a base line, and a slider along that
/// line that fills towards the player's value at half its length a second, enlarging and lighting the reward that
/// it has reached.
class UICoffeeLocationGraph final
    : public UIDataWidget<UICoffeeLocationGraphInfo, std::shared_ptr<const UICoffeeLocationGraphInfo>>
{
public:
    static constexpr Color s_LightRewardColor{1, 1, 1, 1};
    static constexpr Color s_DarkRewardColor{0.5f, 0.5f, 0.5f, 1};
    /// Of the whole slider, per second.
    static constexpr float kFillSpeed = 0.5f;

    static void Describe(Fields<UICoffeeLocationGraph>& fields);

    /// The slider fills from where it stands to the value.
    void DisplayPlayerValue(int playerValue);

    /// The slider's value for a player value: each of the N sections runs from one threshold to the next.
    [[nodiscard]] static float GetRewardSliderProgress(const std::vector<LocationLevelReward>& rewards,
                                                       int resourcesCount);
    /// The reward reached at a slider value, -1 for none.
    [[nodiscard]] static int GetGrantedRewardIndex(const std::vector<LocationLevelReward>& rewards, float progress);
    /// The reward reached by an amount, -1 for none.
    [[nodiscard]] static int GetGrantedRewardIndex(const std::vector<LocationLevelReward>& rewards, int resourcesCount);

    [[nodiscard]] Vec3 GetRewardItemPosition(float progress) const;
    [[nodiscard]] Vec3 GetProgressPosition(float progress) const;
    [[nodiscard]] const std::vector<Ref<UILocationLevelReward>>& RewardItems() const { return m_RewardItems; }
    [[nodiscard]] Ref<UISlider> ProgressSlider() const { return m_ProgressSlider; }
    [[nodiscard]] Ref<SceneObject> CaptionCursor() const { return m_CaptionCursor; }
    [[nodiscard]] float CurrentSliderValue() const { return m_CurrentSliderValue; }
    [[nodiscard]] float TargetSliderValue() const { return m_TargetSliderValue; }

private:
    void OnDataChanged() override;
    void EachFrame() override;

    /// Along the run of positions, with the empty space before the first and after the last.
    [[nodiscard]] float PlaceAlong(float progress) const;
    void CreateRewardItems();
    void CreateCaptionItems();
    void RefreshRewardItems(int grantedRewardIndex);
    void RefreshCaptionCursor(int grantedRewardIndex);
    void RefreshProgressSlider();

    Vec2 m_Size{1000, 500};
    float m_LeftRewardOffset = 0;
    float m_RightRewardOffset = 0;
    Ref<UILocationLevelReward> m_RewardItemTemplate;
    Ref<UIResourceWidget> m_CaptionItemTemplate;
    Ref<SceneObject> m_RewardItemsContainer, m_CaptionItemsContainer;
    Ref<UISlider> m_ProgressSlider;
    Ref<SceneObject> m_CaptionCursor;

    std::vector<Ref<UILocationLevelReward>> m_RewardItems;
    float m_CurrentSliderValue = 0;
    float m_TargetSliderValue = 0;
};
