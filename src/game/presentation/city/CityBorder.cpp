#include "engine/render/Renderer.h"
#include "engine/scene/Fields.h"

/// The clouds to both sides of the city on a display that is wider than its picture. They cover whatever slides
/// beneath them.
class CityBorder final : public Component
{
private:
    void WhenFirstRun() override
    {
        for (const auto& cloud : GetComponentsInChildren<Renderer>())
            cloud->SetSortingLayer(SortingLayer::CityBorder);
    }
};
REGISTER_CLASS(CityBorder);
