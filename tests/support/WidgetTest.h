#pragma once

#include "support/EngineTest.h"

/// An interface of 1000 x 800 pixels, a unit to a pixel, with its origin in the middle of the screen: one camera that
/// takes input, and one panel. It has the shipped fonts and the atlas "Atlas", all white, with two sprites: "plain"
/// (20 x 10) and "frame" (40 x 36, borders 10 at the sides and 8 above and below).
class WidgetTest : public EngineTest
{
protected:
    WidgetTest();

    /// An object under the panel, from JSON.
    Ref<SceneObject> Add(std::string_view json, Ref<SceneObject> parent = nullptr);
    /// An object under the panel with one component, of which `fields` is JSON without the braces. `rest` is more
    /// of the object's own JSON.
    template <class T>
    Ref<T> AddWith(std::string_view fields = {}, std::string_view rest = {})
    {
        return Add(Describe(ClassNameOf<T>(), fields, rest))->template GetComponent<T>();
    }

    /// The screen point over a place in the interface.
    [[nodiscard]] static Vec2 At(float x, float y) { return {x + 500, y + 400}; }
    [[nodiscard]] static Vec2 PlaceOf(Ref<SceneObject> object) { return object->LocalPosition(); }
    [[nodiscard]] static Vec2 PlaceOf(Ref<Component> component) { return PlaceOf(component->GetSceneObject()); }

    Ref<SceneObject> m_Root;

private:
    static std::string Describe(std::string_view className, std::string_view fields, std::string_view rest);
};

namespace glm
{
void PrintTo(const vec2& vector, std::ostream* out);
}
