/*
 * Builds a scene with one camera and a root panel, under which tests hang objects from JSON;
 * AddWith composes that JSON through Describe.
 */
#include "support/WidgetTest.h"

WidgetTest::WidgetTest()
{
    SetScreenSize(1000, 800);
    UsePackage();
    AddAsset("White.png", Image(64, 64, {255, 255, 255, 255}).EncodePng());
    AddAsset("Atlas.asset", R"({"type": "UIAtlas", "texture": "White", "spriteList": [
        {"name": "plain", "outer": [40, 0, 20, 10]},
        {"name": "frame", "outer": [0, 0, 40, 36], "inner": [10, 8, 20, 20]}]})");
    // Size 400 is half the 800-pixel screen height, which makes one unit one pixel, as At assumes.
    Place(R"({"name": "Camera", "position": [0, 0, -1000], "components": [
        {"type": "Camera", "size": 400, "clear": "Color", "main": true, "exceptLayers": ["ListView"]}, {"type": "UICamera"}]})");
    m_Root = Place(R"({"name": "Root", "components": [{"type": "UIPanel"}]})");
}

Ref<SceneObject> WidgetTest::Add(std::string_view json, Ref<SceneObject> parent)
{
    const Ref<SceneObject> object = Place(json);
    object->SetParentKeepingLocal(parent ? parent : m_Root);
    return object;
}

std::string WidgetTest::Describe(std::string_view className, std::string_view fields, std::string_view rest)
{
    // Doubled braces print as single ones, and a comma is added only before a part that isn't
    // empty, since JSON allows no trailing comma.
    return fmt::format(R"({{"components": [{{"class": "{}"{}{}}}]{}{}}})", className, fields.empty() ? "" : ",", fields,
                       rest.empty() ? "" : ",", rest);
}

// Lives in glm because GoogleTest finds PrintTo through the argument's namespace.
void glm::PrintTo(const vec2& vector, std::ostream* out)
{
    *out << '(' << vector.x << ", " << vector.y << ')';
}
