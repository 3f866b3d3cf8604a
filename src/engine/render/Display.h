#pragma once

#include "base/Event.h"
#include "base/Vectors.h"

#include <optional>

/// What a hand-held display adds to the Screen: it can be turned round or unfolded, and may have a cutout.
/// A desktop's does none of this.
class Display
{
public:
    [[nodiscard]] static Display& Current();

    Event<> OrientationChanged;
    Event<> ResolutionChanged;

    /// The way round in which a cutout lies at the left edge.
    [[nodiscard]] bool IsLandscapeLeft() const { return m_IsLandscapeLeft; }
    void SetLandscapeLeft(bool value);
    /// The pixels that nothing covers.
    [[nodiscard]] Rect SafeArea() const;
    void SetSafeArea(const Rect& area) { m_SafeArea = area; }

private:
    bool m_IsLandscapeLeft = true;
    std::optional<Rect> m_SafeArea;
};
