#pragma once

#include "base/Vectors.h"
#include "game/common/TextureType.h"
#include "game/gui/controls/UIDataWidget.h"
#include "toolkit/tweens/Tween.h"

#include <vector>

class UILabel;
class UIResourceWidget;
class UISlider;
struct LocationLevelReward;

/// One reward of a location's level: the one picture that stands for it, large for an engine or a wagon, with its
/// amount. The coffee event's graph drives its colour, scale and highlight.
class UILocationLevelReward final : public UIDataWidget<LocationLevelReward, const LocationLevelReward*>
{
public:
    static void Describe(Fields<UILocationLevelReward>& fields);

    [[nodiscard]] Ref<UIResourceWidget> Resource() const { return m_Resource; }
    [[nodiscard]] Ref<SceneObject> HighlightObject() const { return m_HighlightObject; }
    [[nodiscard]] TextureType SmallTextureType() const { return m_SmallTextureType; }
    [[nodiscard]] Vec2 SmallTextureSize() const { return m_SmallTextureSize; }
    [[nodiscard]] TextureType LargeTextureType() const { return m_LargeTextureType; }
    [[nodiscard]] Vec2 LargeTextureSize() const { return m_LargeTextureSize; }

    [[nodiscard]] const Color& GetColor() const { return m_Color; }
    /// Every widget below the tile takes it, hidden ones too.
    void SetColor(const Color& color);
    [[nodiscard]] Vec3 Scale() const { return m_Scale; }
    /// Grows or shrinks to it over half a second; a tween that heads there already runs on.
    void SetScale(Vec3 scale);
    [[nodiscard]] bool Highlight() const;
    void SetHighlight(bool highlight);

private:
    void OnDataChanged() override;

    Ref<UIResourceWidget> m_Resource;
    Ref<SceneObject> m_HighlightObject;
    TextureType m_SmallTextureType = TextureType::_128;
    Vec2 m_SmallTextureSize{128, 128};
    TextureType m_LargeTextureType = TextureType::_256_r;
    Vec2 m_LargeTextureSize{256, 256};
    Color m_Color;
    Vec3 m_Scale{0};
    Tween m_ScaleTween;
    Vec3 m_ScaleTweenTarget{0};
};

/// The ladder of one level's rewards for a player value: a slider from the reward reached to the next one, the reached
/// one at one place with a checkmark, the coming one (or all coming ones) at another. Its data is the level's reward
/// list, in rising order of what they require.
class UILocationLevelRewardProgress final
    : public UIDataWidget<std::vector<LocationLevelReward>, const std::vector<LocationLevelReward>*>
{
public:
    static void Describe(Fields<UILocationLevelRewardProgress>& fields);

    /// Returns at once for the value shown, and touches the tiles only when the reward reached changes.
    void DisplayPlayerValue(int value);

    [[nodiscard]] bool ShowCurrentRewardItem() const { return m_ShowCurrentRewardItem; }
    [[nodiscard]] Vec3 CurrentRewardItemPosition() const { return m_CurrentRewardItemPosition; }
    [[nodiscard]] bool ShowMultipleNextRewardItems() const { return m_ShowMultipleNextRewardItems; }
    [[nodiscard]] Vec3 NextRewardItemPosition() const { return m_NextRewardItemPosition; }
    [[nodiscard]] Vec3 NextRewardItemsInterval() const { return m_NextRewardItemsInterval; }
    [[nodiscard]] Ref<UILabel> ProgressLabel() const { return m_ProgressLabel; }
    [[nodiscard]] Ref<UISlider> ProgressSlider() const { return m_ProgressSlider; }
    [[nodiscard]] float MinProgressSliderValue() const { return m_MinProgressSliderValue; }
    [[nodiscard]] float MaxProgressSliderValue() const { return m_MaxProgressSliderValue; }
    [[nodiscard]] Ref<SceneObject> RewardItemsContainer() const { return m_RewardItemsContainer; }
    [[nodiscard]] Ref<SceneObject> CurrentRewardCheckmark() const { return m_CurrentRewardCheckmark; }
    /// Its owner fills it.
    [[nodiscard]] Ref<UILabel> CaptionLabel() const { return m_CaptionLabel; }

    [[nodiscard]] int PlayerValue() const { return m_PlayerValue; }
    void SetPlayerValue(int value) { m_PlayerValue = value; }
    /// -1 for none.
    [[nodiscard]] int CurrentRewardIndex() const { return m_CurrentRewardIndex; }
    void SetCurrentRewardIndex(int index) { m_CurrentRewardIndex = index; }
    /// One for each reward, in order.
    [[nodiscard]] std::vector<Ref<UILocationLevelReward>>& ItemWidgets() { return m_ItemWidgets; }

private:
    void OnInitialize() override;
    void OnDataChanged() override;
    [[nodiscard]] const LocationLevelReward* RewardAt(int index) const;
    void RefreshProgress();
    void RefreshCurrentReward();
    void RefreshNextRewards();
    void RefreshCheckmark();
    void PlayCurrentRewardAnimation();
    /// Gives the tile at the index its reward and shows it at the place in the colour; or, without a place, empties
    /// and hides it.
    void PlaceTile(int index, std::optional<Vec3> place = std::nullopt, Color color = Colors::kWhite);

    bool m_ShowCurrentRewardItem = false;
    Vec3 m_CurrentRewardItemPosition{-300, 0, 0};
    bool m_ShowMultipleNextRewardItems = false;
    Vec3 m_NextRewardItemPosition{300, 0, 0};
    Vec3 m_NextRewardItemsInterval{-50, 0, -1};
    Ref<UILabel> m_ProgressLabel;
    Ref<UISlider> m_ProgressSlider;
    float m_MinProgressSliderValue = 0;
    float m_MaxProgressSliderValue = 1;
    Ref<SceneObject> m_RewardItemsContainer;
    Ref<UILocationLevelReward> m_RewardItemTemplate;
    Ref<SceneObject> m_CurrentRewardCheckmark;
    Ref<UILabel> m_CaptionLabel;

    int m_PlayerValue = 0;
    int m_CurrentRewardIndex = -1;
    std::vector<Ref<UILocationLevelReward>> m_ItemWidgets;
};
