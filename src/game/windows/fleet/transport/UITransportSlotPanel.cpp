/*
 * Draws an engine and its wagons as a row of textures and reports taps on them by slot. Display
 * lines up one picture id for each slot, with the engine first, gives back the old textures and
 * requests the new ones. The textures are borrowed from ImageManager, so they are released before
 * each redraw and once more on destruction.
 */
#include "game/windows/fleet/transport/UITransportSlotPanel.h"

#include "base/Ranges.h"
#include "engine/render/Texture.h"
#include "game/fleet/units/TransportEngine.h"
#include "game/fleet/units/TransportWagon.h"
#include "game/gui/windows/WindowKit.h"
#include "game/presentation/pictures/ImageManager.h"
#include "toolkit/widgets/UITexture.h"

void UITransportSlotPanel::Describe(Fields<UITransportSlotPanel>& fields)
{
    fields.Optional("m_EmptyEngineSlotTextureId", &UITransportSlotPanel::m_EmptyEngineSlotTextureId);
    fields.Optional("m_EmptyWagonSlotTextureId", &UITransportSlotPanel::m_EmptyWagonSlotTextureId);
    fields.Required("m_SlotTextures", &UITransportSlotPanel::m_SlotTextures);
    // Without buttons the row still shows its pictures but reports no taps.
    fields.Optional("m_SlotButtons", &UITransportSlotPanel::m_SlotButtons);
}
REGISTER_CLASS(UITransportSlotPanel);

void UITransportSlotPanel::WhenFirstRun()
{
    // Each handler keeps its own number, one less than the button's place: button 0 gets -1 and
    // means the engine, button 3 means wagon 2.
    for (int slot = 0; const Ref<UIBaseButton>& button : m_SlotButtons)
        OnTap(this, button,
              [this, wagon = slot++ - 1] { wagon < 0 ? OnEngineSlotClick(this) : OnWagonSlotClick(this, wagon); });
}

void UITransportSlotPanel::Display(Ref<TransportEngine> engine, const WagonSlots& wagons)
{
    std::vector<int> pictures{engine ? engine->ID() : m_EmptyEngineSlotTextureId};
    for (const Ptr<TransportWagon>& wagon : wagons)
        pictures.push_back(wagon ? wagon->ID() : m_EmptyWagonSlotTextureId);

    // The old textures must go back before SetMainTexture replaces them, as the widgets hold the
    // only record of what was borrowed here.
    ReleaseTextures();
    for (std::size_t slot = 0; slot < m_SlotTextures.size(); ++slot)
    {
        m_SlotTextures[slot]->SetEnabled(slot < pictures.size());
        if (slot < pictures.size())
            m_SlotTextures[slot]->SetMainTexture(
                ImageManager::Instance().GetTexture(pictures[slot], TextureType::_256));
    }
}

SceneObject& UITransportSlotPanel::SlotPicture(int slot) const
{
    // With five textures, slot 7 gives the one at index 4.
    return m_SlotTextures.at(std::min(static_cast<std::size_t>(slot), m_SlotTextures.size() - 1))->GetSceneObject();
}

void UITransportSlotPanel::ReleaseTextures()
{
    for (const Ref<UITexture>& slot : m_SlotTextures)
        if (slot)
        {
            ImageManager::Instance().ReleaseTexture(slot->MainTexture());
            // Clearing the widget keeps a texture from being given back twice, by Display and then
            // on destruction.
            slot->SetMainTexture(nullptr);
        }
}
