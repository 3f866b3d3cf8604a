/*
 * On creation, registers its scene object with the GUI manager under a key read from its fields,
 * unless that is empty.
 */
#include "game/common/DropCollectPoint.h"

#include "engine/scene/Fields.h"
#include "game/gui/GUIManager.h"

void DropCollectPoint::Describe(Fields<DropCollectPoint>& fields)
{
    fields.Optional("m_Key", &DropCollectPoint::m_Key);
}
REGISTER_CLASS(DropCollectPoint);

void DropCollectPoint::WhenCreated()
{
    if (!m_Key.empty())
        GUIManager::Instance()->RegisterDropCollectionPoint(m_Key, GetSceneObject());
}
