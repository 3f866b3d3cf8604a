#pragma once

#include "engine/scene/Component.h"

#include <vector>

class Location;
class UILabel;
class UISprite;

/// One segment of a location's level strip: a bar that fills as the victories of its level are won, the victory
/// total under it and a star that lights once the level is done. It finds its parts by name when it is made; a part
/// that is missing is skipped.
class UILocationProgressItem final : public Component
{
public:
    enum class SegmentType
    {
        Left = 0,
        Middle = 1,
        Right = 2
    };

    static constexpr std::string_view NAME_LABEL = "Label Message";
    static constexpr std::string_view BACK_LEFT = "Sprite Back Left";
    static constexpr std::string_view BACK_MIDDLE = "Sprite Back Middle";
    static constexpr std::string_view BACK_RIGHT = "Sprite Back Right";
    static constexpr std::string_view FRONT_LEFT = "Sprite Front Left";
    static constexpr std::string_view FRONT_MIDDLE = "Sprite Front Middle";
    static constexpr std::string_view FRONT_RIGHT = "Sprite Front Right";
    static constexpr std::string_view STAR_ENABLED = "Sprite Star Enabled";
    static constexpr std::string_view STAR_DISABLED = "Sprite Star Disabled";

    static void Describe(Fields<UILocationProgressItem>& fields);

    void SetSegmentType(SegmentType type);
    /// Hidden on the last segment.
    void SetMessage(std::string_view text);
    /// From 0 to 1.
    void SetProgress(float progress);

    [[nodiscard]] SegmentType GetSegmentType() const { return m_SegmentType; }

private:
    void WhenCreated() override;

    Ref<UILabel> m_MessageLabel;
    Ref<UISprite> m_BackLeftSprite, m_BackMiddleSprite, m_BackRightSprite;
    Ref<UISprite> m_FrontLeftSprite, m_FrontMiddleSprite, m_FrontRightSprite;
    Ref<UISprite> m_StarEnabledSprite, m_StarDisabledSprite;
    SegmentType m_SegmentType = SegmentType::Left;
};

/// The strip of a location's levels in a row of the locations list: a segment for each level, and one more that fills
/// once all are done. It only reads the location.
class UILocationProgress final : public Component
{
public:
    /// From one segment to the next.
    static constexpr float SEGMENT_WIDTH = 105;

    static void Describe(Fields<UILocationProgress>& fields);

    /// Builds the segments and fills them.
    void Init(Ref<Location> location);
    /// Fills the segments again.
    void Refresh();

    [[nodiscard]] const std::vector<Ref<UILocationProgressItem>>& Segments() const { return m_Segments; }

private:
    /// How much of the current level is won.
    [[nodiscard]] float LevelShare(int needed) const;

    Ref<UILocationProgressItem> m_SegmentTemplate;
    Ref<Location> m_Location;
    std::vector<Ref<UILocationProgressItem>> m_Segments;
};
