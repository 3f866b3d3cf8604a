/*
 * Keeps a flat list of shown renderers and tests it against what cameras see. `Measure` refreshes
 * the places that `UpdateVisibility` and `Submit` read, so it has to run before them once
 * something has moved. Each renderer holds its own index into the list, which makes adding and
 * removing quick but has to be kept in step with the entries.
 */
#include "engine/render/ShownRenderers.h"

#include "base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneObject.h"

/// What a camera can see, in the form that is quickest to test.
struct ShownRenderers::Sight
{
    explicit Sight(const Camera& camera, bool foreseen = false)
        : view(foreseen ? camera.ForeseenBounds() : camera.ViewBounds()), layers(camera.CullingMask())
    {}

    /// Depth is left out: a renderer may have meshes in front of and behind its object.
    [[nodiscard]] bool Covers(const Entry& entry) const
    {
        // Touching edges count as seen. An entry not measured yet has no layer bit, so it fails
        // here whatever its place.
        return entry.right >= view.min.x && entry.left <= view.max.x && entry.top >= view.min.y &&
               entry.bottom <= view.max.y && (entry.layerBit & layers) != 0;
    }

    Bounds view;
    std::uint32_t layers;
};

ShownRenderers::~ShownRenderers()
{
    for (const Entry& entry : m_Entries)
        entry.renderer->m_ShownIndex = -1;
}

void ShownRenderers::Add(Renderer& renderer)
{
    if (renderer.m_ShownIndex >= 0)
        return;
    renderer.m_ShownIndex = static_cast<int>(m_Entries.size());
    m_Entries.push_back({&renderer});
}

// The last entry fills the gap, so the list's order is not kept: removing index 1 of 4 moves the
// entry at 3 to 1.
void ShownRenderers::Remove(Renderer& renderer)
{
    const int index = renderer.m_ShownIndex;
    if (index < 0)
        return;
    m_Entries[index] = m_Entries.back();
    m_Entries[index].renderer->m_ShownIndex = index;
    m_Entries.pop_back();
    // Last, because when the renderer is itself the final entry, the lines above have just written
    // its old index back.
    renderer.m_ShownIndex = -1;
}

void ShownRenderers::Measure()
{
    for (Entry& entry : m_Entries)
    {
        const SceneObject& object = entry.renderer->GetSceneObject();
        // Taken before the early exit, so that a change of layer counts even for an object that
        // has not moved.
        entry.layerBit = 1U << object.Layer();
        const unsigned version = object.TransformVersion();
        const Rect local = entry.renderer->LocalBounds();
        // The exchange stores the new version whichever way the test goes. The first time there is
        // no old version to equal, so the place is worked out.
        if (std::exchange(entry.transformVersion, version) == version && local == entry.localBounds)
            continue;
        entry.localBounds = local;
        const Affine& world = object.WorldTransform();
        const Rect area = Transformed(world, local);
        entry.left = area.x;
        entry.bottom = area.y;
        entry.right = area.x + area.width;
        entry.top = area.y + area.height;
        entry.z = world.origin.z;
    }
}

bool ShownRenderers::UpdateVisibility(const std::vector<Camera*>& cameras, bool foresee)
{
    std::vector<Sight> sights;
    std::vector<std::pair<Sight, float>> nearSights;
    for (const Camera* camera : cameras)
    {
        sights.emplace_back(*camera);
        if (foresee)
            nearSights.emplace_back(Sight(*camera, true), camera->ForeseenPixelsPerUnit());
    }
    // Stricter than `Submit`, which ignores depth: here the object's own z has to lie within the
    // view as well.
    const auto seenBy = [](const Sight& sight, const Entry& entry) {
        return sight.Covers(entry) && entry.z >= sight.view.min.z && entry.z <= sight.view.max.z;
    };
    // An update that does not foresee leaves the request standing for the next one that does.
    const bool again = foresee && std::exchange(m_ForeseeAgain, false);

    std::vector<Ref<Renderer>> changed;
    std::vector<std::pair<Ref<Renderer>, float>> nearing;
    for (Entry& entry : m_Entries)
    {
        const bool visible = std::ranges::any_of(sights, [&](const Sight& sight) { return seenBy(sight, entry); });
        if (visible != entry.visible)
            changed.emplace_back(entry.renderer);
        entry.visible = visible;
        if (!foresee)
            continue;
        // The farthest of the views that it is near, which contain those that see it.
        float pixelsPerUnit = 0;
        // Zero means none found yet. With views at 100 and 40 pixels per unit both near the entry,
        // 40 is kept.
        for (const auto& [sight, perUnit] : nearSights)
            if (seenBy(sight, entry) && (pixelsPerUnit == 0 || perUnit < pixelsPerUnit))
                pixelsPerUnit = perUnit;
        const bool near = pixelsPerUnit > 0;
        if (near && (!entry.near || again))
            nearing.emplace_back(entry.renderer, pixelsPerUnit);
        entry.near = near;
    }

    // Listeners may show and hide renderers, so the list is not walked while they run.
    for (const Ref<Renderer>& renderer : changed)
        if (renderer && renderer->m_ShownIndex >= 0)
            renderer->SetVisible(m_Entries[renderer->m_ShownIndex].visible);
    // Runs after the visibility listeners, which may have destroyed a renderer collected above;
    // its reference is then empty and it is passed over.
    for (const auto& [renderer, pixelsPerUnit] : nearing)
        if (renderer)
            Guarded(*renderer, [&] { renderer->WhenNearView(pixelsPerUnit); });
    return !changed.empty();
}

void ShownRenderers::Submit(const Camera& camera, RenderQueue& queue) const
{
    const Sight sight(camera);
    queue.Reset(sight.view);
    for (const Entry& entry : m_Entries)
    {
        if (!sight.Covers(entry))
            continue;
        Renderer& renderer = *entry.renderer;
        // Shifts the signed order to start at zero, so that it sorts rightly as unsigned: -1
        // becomes 0x7FFFFFFF and 0 becomes 0x80000000. It fills the upper half, and the serial
        // below it settles ties between equal orders.
        const std::uint64_t order = std::uint64_t(std::int64_t{renderer.m_SortingOrder} - INT32_MIN) << 32;
        queue.BeginRenderer(renderer.GetSceneObject().WorldTransform(), static_cast<int>(renderer.m_SortingLayer),
                            order | renderer.m_Serial);
        Guarded(renderer, [&] { renderer.Submit(queue); });
    }
}
