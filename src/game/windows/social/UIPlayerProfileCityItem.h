#pragma once

#include "engine/scene/Component.h"

class Sprite;
class UILabel;
class UISprite;
struct PlayerProfileCityInfo;

/// A town of a player's profile: its picture, name, level and quarters. A town that is not open shows only its name
/// and its picture at half strength, and sorts after the open ones, since the row's name is its key in a grid.
class UIPlayerProfileCityItem final : public Component
{
public:
    static void Describe(Fields<UIPlayerProfileCityItem>& fields);

    void Initialize(const PlayerProfileCityInfo& cityInfo);
    /// Draws the picture in its full colours, as a town that is not listed by level and quarters.
    void ShowInFullColour();

    [[nodiscard]] int CityItemId() const { return m_CityItemId; }

private:
    Ref<UILabel> m_CityLevel, m_QuarterAmount, m_CityName;
    Ref<UISprite> m_CityLevelBack;
    Ref<Sprite> m_BottomSprite, m_TopSprite;
    int m_CityItemId = 0;
};
