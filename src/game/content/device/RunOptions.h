#pragma once

#include "base/OrderedMap.h"
#include "base/Vectors.h"

enum class RunPlatform
{
    Unknown = 0,
    iPhone4 = 1,
    iPhone5 = 2,
    iPhone6AndFurther = 3,
    iPad2Gen = 4,
    iPad3Gen = 5,
    iPad4Gen = 6,
    iPadAirAndFurther = 7,
    /// A small screen.
    AndroidLD = 8,
    /// The bigger interface.
    AndroidPhone = 9,
    AndroidHD = 10,
    WindowsPhone = 11,
    WindowsStore_x86 = 12,
    WindowsStore_ARM = 13
};

/// The device's class, from its screen and the player's switch for a bigger interface.
namespace PlatformManager
{
[[nodiscard]] RunPlatform InitialPlatform();
[[nodiscard]] RunPlatform CurrentPlatform();
[[nodiscard]] bool AreInterfaceChangesAvailable();
/// Phones start with it and tablets without. A change needs RunOptions::ResetRunOptions() and a new level.
[[nodiscard]] bool IsBiggerInterfaceTurnedOn();
void SetIsBiggerInterfaceTurnedOn(bool value);
/// The stored switch: whether the player wants the opposite of what the device starts with.
[[nodiscard]] bool GetOverrideAndroidInterfaceValue();
void SetOverrideAndroidInterfaceValue(bool value);
} // namespace PlatformManager

/// Which set of textures the device gets.
namespace Quality
{
enum class QualityType
{
    Unknown = 0,
    HD = 1,
    SD = 2
};

[[nodiscard]] QualityType Current();
} // namespace Quality

/// A value that depends on the class that the device had when the property was made.
template <class T>
class RunProperty
{
public:
    RunProperty(T defaultValue) : m_defaultValue(defaultValue) {}

    [[nodiscard]] T GetValue() const { return GetValue(m_currentPlatform); }
    [[nodiscard]] T GetValue(RunPlatform platform) const
    {
        const T* value = m_values.Find(platform);
        return value ? *value : m_defaultValue;
    }
    void SetValue(T value, std::initializer_list<RunPlatform> platforms)
    {
        for (const RunPlatform platform : platforms)
            m_values[platform] = value;
    }
    void SetDefaultValue(T value) { m_defaultValue = value; }

private:
    T m_defaultValue;
    RunPlatform m_currentPlatform = PlatformManager::CurrentPlatform();
    OrderedMap<RunPlatform, T> m_values;
};

/// How the game adapts its look and its cost to the device.
struct RunOptionsContainer
{
    RunOptionsContainer();

    RunProperty<bool> ShowForest{true};
    RunProperty<bool> ShowWater{true};
    RunProperty<bool> ShowCloudShadows{true};
    RunProperty<bool> PlayWindowAnimation{true};
    RunProperty<bool> AnimatedCharacters{true};
    RunProperty<bool> ShowCityBorder;
    RunProperty<float> ShieldScale{1};
    RunProperty<float> WindowScale{1};
    RunProperty<float> HUDScale{1};
    RunProperty<float> HUDBottomCenterScale{1};
    RunProperty<bool> ZoomCity{false};
    RunProperty<bool> UseHover{false};
    /// Windows prefer their "LowRes/" layouts, and some hide the top HUD.
    RunProperty<bool> HideHud;
    RunProperty<bool> UseCustomWindowScale{false};
    /// Minimum and maximum.
    RunProperty<Vec2> CityCameraZoomBounds{{1, 1}};
    RunProperty<Vec2> TerrainCameraZoomBounds{{0.75f, 1.25f}};
    /// x for the map, y for a city.
    RunProperty<Vec2> InitialCameraZoom{{0.75f, 1}};

protected:
    void UseBiggerInterface(std::initializer_list<RunPlatform> platforms);
    void UseCityZoom(std::initializer_list<RunPlatform> platforms);
};

struct RunOptionsContainerAndroid : RunOptionsContainer
{
    RunOptionsContainerAndroid();
};

struct RunOptionsContainerIOS : RunOptionsContainer
{
    RunOptionsContainerIOS();
};

struct RunOptionsContainerWindows : RunOptionsContainer
{
    RunOptionsContainerWindows();
};

struct RunOptionsContainerStandalone : RunOptionsContainer
{};

namespace RunOptions
{
/// As in `RunOptions::Container().HUDScale.GetValue()`.
[[nodiscard]] RunOptionsContainer& Container();
void ResetRunOptions();
} // namespace RunOptions

/// The camera values of the run options, as one record.
struct CameraOptions
{
    /// Half the height of the view at zoom 1.
    static constexpr float DEFAULT_ORTHO_SIZE = 768;
    static constexpr float CITY_CAMERA_LOWER_BOUND_DEFAULT = 1.0f;
    static constexpr float CITY_CAMERA_UPPER_BOUND_DEFAULT = 1.0f;
    static constexpr float CITY_CAMERA_ZOOM_DEFAULT = 1.0f;
    static constexpr float TERRAIN_CAMERA_LOWER_BOUND_DEFAULT = 0.75f;
    static constexpr float TERRAIN_CAMERA_UPPER_BOUND_DEFAULT = 1.25f;
    static constexpr float TERRAIN_CAMERA_ZOOM_DEFAULT = 0.75f;
    static constexpr float CITY_CAMERA_LOWER_BOUND_IPHONE = 0.65f;
    static constexpr float CITY_CAMERA_UPPER_BOUND_IPHONE = 1.0f;
    static constexpr float CITY_CAMERA_ZOOM_IPHONE = 0.75f;
    static constexpr float TERRAIN_CAMERA_LOWER_BOUND_IPHONE = 0.5f;
    static constexpr float TERRAIN_CAMERA_UPPER_BOUND_IPHONE = 1.0f;
    static constexpr float TERRAIN_CAMERA_ZOOM_IPHONE = 0.5f;

    /// City minimum and maximum, then the map's.
    Vec4 ZoomBounds;
    /// x for the map, y for a city.
    Vec2 StartZoom;
};
