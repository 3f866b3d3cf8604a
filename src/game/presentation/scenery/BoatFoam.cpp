#include "engine/scene/Fields.h"
#include "game/presentation/map/FrameController.h"
#include "toolkit/sprites/Sprite.h"

/// The foam under a boat. It turns with the boat's picture on the parent object, and fades with it.
class BoatFoam final : public Component
{
    void WhenCreated() override
    {
        const auto frames = GetComponentInParents<FrameController>();
        frames->OnFrameChanged.Add(this, &BoatFoam::Turn);
        m_Boat = frames->GetComponent<Sprite>();
        m_Sprite = GetComponent<Sprite>();
    }

    void EachFrame() override { m_Sprite->SetAlpha(m_Boat->Alpha()); }

    /// Half as wide when the boat lies across the screen.
    void Turn(int frame)
    {
        SceneObject& foam = GetSceneObject();
        foam.SetLocalRotation(-10 * static_cast<float>(frame));
        foam.SetLocalScaleXY({std::abs(static_cast<float>(frame % 18) / 18 - 0.5f) + 0.5f, foam.LocalScale().y});
    }

    Ref<Sprite> m_Boat;
    Ref<Sprite> m_Sprite;
};
REGISTER_CLASS(BoatFoam);
