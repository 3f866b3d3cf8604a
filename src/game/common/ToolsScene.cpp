/*
 * Copies and destroys scene objects, picks transport templates and carries points between cameras.
 * The copying methods wrap the engine's global Instantiate, adding a null check and the placement
 * of the copy.
 */
#include "game/common/ToolsScene.h"

#include "base/Format.h"
#include "engine/render/Camera.h"
#include "game/content/DynamicContentProvider.h"

Ref<SceneObject> Tools::Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent, Vec3 localPosition)
{
    if (!original)
        return nullptr;
    const Ref<SceneObject> copy = ::Instantiate(original, parent);
    // Set after parenting, because the position is relative to the parent.
    copy->SetLocalPosition(localPosition);
    return copy;
}

Ref<SceneObject> Tools::Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent)
{
    if (!original)
        return nullptr;
    const Ref<SceneObject> copy = ::Instantiate(original, parent);
    // Without a parent the copy keeps the template's own scale.
    if (parent)
        copy->SetLocalScale(parent->LocalScale());
    return copy;
}

void Tools::DestroyAllChildren(SceneObject& parent)
{
    parent.DestroyChildren();
}

void Tools::Destroy(Ref<SceneObject> object)
{
    if (object)
        object->Destroy();
}

Ptr<SceneObject> Tools::CreateTransportPrefab(int transportId, std::string_view defaultTransportName)
{
    const auto load = [](std::string_view name) {
        return DynamicContentProvider::Load<SceneObject>(Format("Prefabs/TransportObjects/{0}", name));
    };
    // Id 0 means no item. Id 746 is padded to six digits and loads
    // Prefabs/TransportObjects/000746.
    const Ptr<SceneObject> own = transportId != 0 ? load(ToText(transportId, "D6")) : nullptr;
    return own ? own : load(defaultTransportName);
}

Vec3 Tools::ConvertFromOneCameraToAnother(const Camera& from, const Camera& to, Vec3 worldPosition)
{
    // The screen position is the link between the two cameras.
    return to.ScreenToWorld(from.WorldToScreen(worldPosition));
}
