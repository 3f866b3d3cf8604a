#include "engine/scene/Fields.h"
#include "game/gui/GUIManager.h"

/// Marks the place of the HUD to which collected things of one kind fly.
class DropCollectPoint final : public Component
{
public:
    static void Describe(Fields<DropCollectPoint>& fields) { fields.Optional("m_Key", &DropCollectPoint::m_Key); }

private:
    void WhenCreated() override
    {
        if (!m_Key.empty())
            GUIManager::Instance()->RegisterDropCollectionPoint(m_Key, GetSceneObject());
    }

    std::string m_Key;
};
REGISTER_CLASS(DropCollectPoint);
