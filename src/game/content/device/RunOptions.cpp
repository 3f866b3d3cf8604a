/*
 * Sorts the device into a platform class by its screen, and fills one value table per game option
 * from that class and the memory. RunOptions::Container() builds the Android container on first
 * use: the base constructor sets the defaults, then the derived one writes values for single
 * platforms over them. Each property reads CurrentPlatform() once, as it is made. So a change of
 * the stored interface switch has no effect on a live container, and RunOptions::ResetRunOptions()
 * must drop it before the next Container() call can build a fresh one.
 */
#include "game/content/device/RunOptions.h"

#include "base/Statics.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Screen.h"
#include "game/content/device/UIScaler.h"

#include <optional>

using enum RunPlatform;

namespace
{
/// Above 0 when the player wants the opposite of what the device starts with.
constexpr const char* OVERRIDE_ANDROID_INTERFACE_KEY = "enable_bigger_interface";
constexpr int kSmallMemoryMegabytes = 1024;
constexpr float kPhoneDiagonalInches = 6.1f;

/// An unknown amount counts as large.
bool HasLargeMemory()
{
    const int megabytes = Application::Device().memoryMegabytes;
    // The limit itself is still small: 1024 gives false and 1025 true, while 0 or a negative
    // number means unknown.
    return megabytes < 1 || megabytes > kSmallMemoryMegabytes;
}
} // namespace

RunPlatform PlatformManager::InitialPlatform()
{
    // Height is tested first, so a low screen is AndroidLD whatever its density or diagonal.
    if (Screen::Height() < 768)
        return AndroidLD;
    const float density = Application::Device().dotsPerInch;
    // A density of 0 means unknown; it would break the division, so such a device is taken for
    // AndroidHD. Otherwise the diagonal decides: 1920 by 1080 is about 2203 pixels, which at 400
    // dots per inch is 5.5 inches and a phone, but at 320 is 6.9 inches and AndroidHD.
    return density != 0 && glm::length(Screen::Size()) / density < kPhoneDiagonalInches ? AndroidPhone : AndroidHD;
}

RunPlatform PlatformManager::CurrentPlatform()
{
    // AndroidLD has no switch and stays what it is. On the others the switch picks the class, so a
    // tablet with the bigger interface counts as AndroidPhone from here on.
    if (!AreInterfaceChangesAvailable())
        return InitialPlatform();
    return IsBiggerInterfaceTurnedOn() ? AndroidPhone : AndroidHD;
}

bool PlatformManager::AreInterfaceChangesAvailable()
{
    return InitialPlatform() != AndroidLD;
}

bool PlatformManager::IsBiggerInterfaceTurnedOn()
{
    // The comparison works as an exclusive or of the switch and the starting state. A phone with
    // the switch off gives false != true, so the interface is big; with the switch on it gives
    // true != true, so it is not.
    return AreInterfaceChangesAvailable() && GetOverrideAndroidInterfaceValue() != (InitialPlatform() == AndroidPhone);
}

void PlatformManager::SetIsBiggerInterfaceTurnedOn(bool value)
{
    // The same exclusive or, backwards: asking for the big interface stores 0 on a phone, which
    // starts with it, and 1 on a tablet. On AndroidLD nothing is stored.
    if (AreInterfaceChangesAvailable())
        SetOverrideAndroidInterfaceValue(value != (InitialPlatform() == AndroidPhone));
}

bool PlatformManager::GetOverrideAndroidInterfaceValue()
{
    return Preferences::GetInt(OVERRIDE_ANDROID_INTERFACE_KEY) > 0;
}

void PlatformManager::SetOverrideAndroidInterfaceValue(bool value)
{
    Preferences::SetInt(OVERRIDE_ANDROID_INTERFACE_KEY, value ? 1 : 0);
}

Quality::QualityType Quality::Current()
{
    // Both conditions must hold, so a screen exactly 1024 wide gets SD however much memory there
    // is.
    return HasLargeMemory() && Screen::Width() > 1024 ? QualityType::HD : QualityType::SD;
}

// These two defaults depend on the screen, and hold for each platform that gets no value of its
// own. The border is left out only near 4:3, with a tolerance because the aspect is a fraction:
// 1024 by 768 has none, 1920 by 1080 (1.78) has one. A height of 1080 still hides the HUD, 1081
// does not.
RunOptionsContainer::RunOptionsContainer()
    : ShowCityBorder(std::abs(Screen::Aspect() - 4.0f / 3) > 0.01f), HideHud(Screen::Height() < 1081)
{}

void RunOptionsContainer::UseBiggerInterface(std::initializer_list<RunPlatform> platforms)
{
    ShieldScale.SetValue(ScaleFactor::IPHONE_SHIELD_SCALE_FACTOR, platforms);
    WindowScale.SetValue(ScaleFactor::IPHONE_WINDOW_SCALE_FACTOR, platforms);
    HUDScale.SetValue(ScaleFactor::IPHONE_HUD_SCALE_FACTOR, platforms);
    UseCustomWindowScale.SetValue(true, platforms);
    TerrainCameraZoomBounds.SetValue({0.5f, 1}, platforms);
    InitialCameraZoom.SetValue({0.5f, 0.75f}, platforms);
}

void RunOptionsContainer::UseCityZoom(std::initializer_list<RunPlatform> platforms)
{
    ZoomCity.SetValue(true, platforms);
    CityCameraZoomBounds.SetValue({0.65f, 1}, platforms);
}

RunOptionsContainerAndroid::RunOptionsContainerAndroid()
{
    // AndroidLD gets the enlarged interface too, although IsBiggerInterfaceTurnedOn() answers
    // false for it.
    const auto small = {AndroidLD, AndroidPhone};
    UseBiggerInterface(small);
    UseCityZoom(small);
    HideHud.SetValue(true, small);

    // AndroidLD screens are below 768 high, so among them only heights from 720 to 767 can show
    // the forest.
    ShowForest.SetValue(HasLargeMemory() && Screen::Height() > 719, {AndroidLD, AndroidHD});
    ShowForest.SetValue(HasLargeMemory(), {AndroidPhone});
    for (RunProperty<bool>* luxury : {&ShowWater, &ShowCloudShadows, &PlayWindowAnimation})
    {
        luxury->SetValue(false, {AndroidLD});
        luxury->SetValue(HasLargeMemory(), {AndroidPhone, AndroidHD});
    }
    // Compares the raw amount instead of calling HasLargeMemory(), so here an unknown amount turns
    // the animation off.
    AnimatedCharacters.SetValue(Application::Device().memoryMegabytes > kSmallMemoryMegabytes,
                                {AndroidLD, AndroidPhone, AndroidHD});
}

RunOptionsContainerIOS::RunOptionsContainerIOS()
{
    // iPadAirAndFurther is named nowhere in this constructor and so keeps all the defaults.
    const auto phones = {iPhone4, iPhone5, iPhone6AndFurther};
    UseBiggerInterface(phones);
    UseCityZoom(phones);
    HideHud.SetValue(true, phones);
    ShowCityBorder.SetValue(true, phones);
    HUDBottomCenterScale.SetValue(ScaleFactor::IPHONE_HUD_SCALE_FACTOR, phones);
    // Must follow the line for all phones, since a later SetValue replaces the earlier one:
    // iPhone4 ends with 1.1 and the other phones keep 1.3.
    HUDBottomCenterScale.SetValue(ScaleFactor::IPHONE4_BOTTOM_CENTER_HUD_SCALE_FACTOR, {iPhone4});

    ShowForest.SetValue(false, {iPhone4});
    ShowWater.SetValue(false, {iPhone4});
    ShowCloudShadows.SetValue(false, {iPhone4, iPad2Gen});
    PlayWindowAnimation.SetValue(false, {iPhone4, iPad2Gen});
    AnimatedCharacters.SetValue(false, {iPhone4, iPhone5, iPad2Gen, iPad3Gen, iPad4Gen});
}

RunOptionsContainerWindows::RunOptionsContainerWindows()
{
    UseBiggerInterface({WindowsPhone});
    UseCityZoom({WindowsPhone, WindowsStore_x86, WindowsStore_ARM});
    UseHover.SetValue(true, {WindowsStore_x86, WindowsStore_ARM});

    ShowForest.SetValue(Screen::Height() > 719, {WindowsStore_x86});
    for (RunProperty<bool>* luxury : {&ShowForest, &AnimatedCharacters, &ShowCloudShadows})
        luxury->SetValue(false, {WindowsPhone, WindowsStore_ARM});
}

RunOptionsContainer& RunOptions::Container()
{
    // The optional is empty before first use and after a reset, and only then is a container made.
    auto& container = Static<std::optional<RunOptionsContainerAndroid>>();
    return container ? *container : container.emplace();
}

void RunOptions::ResetRunOptions()
{
    // Destroys the container, so a reference got from Container() earlier must not be used
    // afterwards.
    Static<std::optional<RunOptionsContainerAndroid>>().reset();
}
