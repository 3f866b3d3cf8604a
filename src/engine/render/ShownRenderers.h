#pragma once

#include "base/Vectors.h"

#include <cstdint>
#include <optional>
#include <vector>

class Camera;
class Renderer;
class RenderQueue;

/// The renderers that are shown, with their places in one flat list for the cameras to search.
class ShownRenderers
{
public:
    ~ShownRenderers();

    [[nodiscard]] std::uint32_t NextSerial() { return ++m_LastSerial; }
    void Add(Renderer& renderer);
    void Remove(Renderer& renderer);

    /// Notes where every renderer is now. One that has not moved and whose bounds are the same costs little.
    void Measure();
    /// Tells the renderers that have come into, or left, the view of these cameras. Returns whether there were any.
    /// With `foresee`, also those that have come near it (`Renderer::WhenNearView`); without, what is near stays so.
    bool UpdateVisibility(const std::vector<Camera*>& cameras, bool foresee = false);
    /// Tells those near a view again, at the next update that foresees, that they are: as when a picture that they
    /// may draw has been let go of, which they then have prepared again, or when a view will reach farther.
    void ForeseeAgain() { m_ForeseeAgain = true; }
    /// Fills the queue with what the camera sees.
    void Submit(const Camera& camera, RenderQueue& queue) const;

private:
    struct Entry
    {
        Renderer* renderer = nullptr;
        float left = 0, bottom = 0, right = 0, top = 0, z = 0;
        /// The bit of the object's layer; 0 until measured.
        std::uint32_t layerBit = 0;
        bool visible = false;
        bool near = false;
        /// What its place was worked out from; none until measured.
        std::optional<unsigned> transformVersion;
        Rect localBounds;
    };
    struct Sight;

    std::vector<Entry> m_Entries;
    std::uint32_t m_LastSerial = 0;
    bool m_ForeseeAgain = false;
};
