#pragma once

/// What the Android side knows about the display's cutout, in pixels. False or 0 when it cannot be asked.
namespace AndroidNativeNotch
{
[[nodiscard]] bool HasNotch();
[[nodiscard]] bool IsNotchCorner();
/// Whether the system reports cutouts itself, so that HasNotch() can be believed.
[[nodiscard]] bool IsNativeSolutionSupported();
[[nodiscard]] int GetNotchWidth();
[[nodiscard]] int GetNotchHeight();
[[nodiscard]] int GetPixelWidth();
[[nodiscard]] int GetPixelHeight();
} // namespace AndroidNativeNotch
