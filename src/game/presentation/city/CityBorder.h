#pragma once

#include "engine/scene/Component.h"

#include <vector>

/// The clouds to both sides of the city on a display that is wider than its picture. They cover whatever slides
/// beneath them.
class CityBorder final : public Component
{
public:
    /// The parts of the shown borders' clouds that hide what `drawn` draws, as rectangles of the world that its camera
    /// shows: the clouds that the same camera draws in a later sorting layer than all of it. None for what another
    /// camera draws.
    [[nodiscard]] static std::vector<Rect> CloudsOver(const SceneObject& drawn);

private:
    void WhenFirstRun() override;
};
