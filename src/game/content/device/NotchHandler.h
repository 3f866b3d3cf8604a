#pragma once

#include "engine/scene/Component.h"

/// A display's cutout and the layout values that follow from it, in screen pixels. All are 0 without a cutout.
struct NotchConfiguration
{
    static const NotchConfiguration none, IphoneX, IphoneXR, IphoneXS, IphoneXS_max, WaterDrop_2436x1125,
        Notch_2576x1440_tall, Notch_tall_narrow, Notch_corner, Notch_S10, Notch_S10plus, Notch_GalaxyFold_unfolded;

    [[nodiscard]] Rect SafeArea() const;
    [[nodiscard]] float GetBottomCornerScale() const;
    [[nodiscard]] Vec2 GetRegularQuestCoords() const;
    /// Whether the cutout is short enough for quests to stand above and below it.
    [[nodiscard]] bool SplitRegularQuests() const;
    /// In interface units.
    [[nodiscard]] float GetRegularQuestClippingHeight() const;
    [[nodiscard]] Vec2 GetRegularQuestNotchCenter() const { return {notchWidth, resolution.y / 2}; }
    [[nodiscard]] float GetPlotQuestXOffset() const { return GetTutorialXOffset() / (isNotchCorner ? 1.0f : 2.0f); }
    [[nodiscard]] float GetTutorialXOffset() const { return GetRegularQuestCoords().x; }
    [[nodiscard]] static float GetHomeBarOffsetForIOS();
    [[nodiscard]] bool IsNotchCorner() const { return isNotchCorner; }

    bool hasNotch = false;
    glm::ivec2 resolution{};
    /// Along the screen's edge.
    int notchHeight = 0;
    /// Into the screen.
    int notchWidth = 0;
    bool isNotchCorner = false;
    bool isOnIOS = false;
};

/// Finds out, once per level, which cutout the display has. It stands in the level's scene.
class NotchHandler final : public Component
{
public:
    /// No cutout while there is no handler.
    [[nodiscard]] static const NotchConfiguration& ActiveNotch();
    [[nodiscard]] static bool IsNotchOnLeftSide();

private:
    void WhenCreated() override;
    void OnResolutionChanged();

    NotchConfiguration activeNotch;
};

/// Keeps its object clear of the cutout, whichever way round the display is held.
class NotchFixer final : public Component
{
public:
    enum class FixType
    {
        changeScale_corner = 0,
        OffsetToRight = 1,
        OffsetToLeft = 2,
        OffsetToRightIfCornerNotch = 3,
        OffsetToLeftIfCornerNotch = 4,
        OffsetUpForEnginesPanel = 5
    };

    static void Describe(Fields<NotchFixer>& fields);

private:
    void WhenFirstRun() override;
    void Apply();
    [[nodiscard]] float Shift(const NotchConfiguration& notch) const;

    FixType fixType = FixType::changeScale_corner;
    float m_AppliedShift = 0;
    float m_AppliedScale = 1;
};

/// Lets a developer see where a cutout would cover the interface.
class Notch_Simulator final : public Component
{
public:
    enum class NotchType
    {
        IPhoneX = 0,
        IPhoneXR = 1,
        IPhoneXS = 2,
        IPhoneXS_max = 3,
        WaterDrop_2436x1125 = 4,
        Notch_2576x1440 = 5,
        Notch_tall_narrow = 6,
        Notch_corner = 7,
        NotchS10 = 8,
        NotchGalaxyFold = 9
    };

    static void Describe(Fields<Notch_Simulator>& fields);

    void ShowNotchSimulation();

private:
    void WhenCreated() override { GetSceneObject().KeepAcrossScenes(); }

    bool simulate = true;
    bool is_notch_left = true;
    NotchType notchType = NotchType::IPhoneX;
    /// Templates in the order of NotchType.
    std::vector<Ref<SceneObject>> overlays;
};
