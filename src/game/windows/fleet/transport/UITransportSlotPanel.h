#pragma once

#include "engine/scene/Component.h"
#include "game/common/ids/TextureIds.h"
#include "game/windows/fleet/transport/TransportOffer.h"

class UIBaseButton;
class UITexture;

/// The row of pictures of the chosen engine and its wagons. Slot 0 is the engine's.
class UITransportSlotPanel final : public Component
{
public:
    static void Describe(Fields<UITransportSlotPanel>& fields);

    Event<Ref<UITransportSlotPanel>> OnEngineSlotClick;
    /// With the index of the wagon, from 0.
    Event<Ref<UITransportSlotPanel>, int> OnWagonSlotClick;

    /// The engine may be null. Wagons beyond the row's end are left out.
    void Display(Ref<TransportEngine> engine, const WagonSlots& wagons);
    /// The last one for a slot beyond the row's end.
    [[nodiscard]] SceneObject& SlotPicture(int slot) const;

private:
    void WhenFirstRun() override;
    void WhenDestroyed() override { ReleaseTextures(); }
    void ReleaseTextures();

    int m_EmptyEngineSlotTextureId = TextureIds::kEngineSilhouette;
    int m_EmptyWagonSlotTextureId = TextureIds::kWagonSilhouette;
    std::vector<Ref<UITexture>> m_SlotTextures;
    std::vector<Ref<UIBaseButton>> m_SlotButtons;
};
