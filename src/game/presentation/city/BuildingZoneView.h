#pragma once

#include "game/presentation/city/LotView.h"

class BuildingZoneLogic;

/// A vacant plot on a city screen. Its object is switched off while the plot is built on or out of reach.
class BuildingZoneView final : public LotView
{
public:
    static void Describe(Fields<BuildingZoneView>& fields);

    /// The player wants to build here.
    Event<Ref<BuildingZoneView>> OnSelect;

    void Setup(BuildingZoneLogic& zone);
    void Disable();
    /// Null while it waits in its pool.
    [[nodiscard]] Ref<BuildingZoneLogic> BuildingZone() const { return m_Zone; }

    void OnClick() override;

private:
    void Refresh();

    Ref<BuildingZoneLogic> m_Zone;
};
