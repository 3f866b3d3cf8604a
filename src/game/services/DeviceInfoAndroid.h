#pragma once

#include "engine/platform/Java.h"

/// The device's identifiers. Each is null off Android and when the call fails.
namespace DeviceInfoAndroid
{
[[nodiscard]] JavaString GetMac();
[[nodiscard]] JavaString GetAdvertisingId();
[[nodiscard]] JavaString GetAndroidID();
[[nodiscard]] JavaString GetIMEI();
} // namespace DeviceInfoAndroid
