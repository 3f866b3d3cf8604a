#pragma once

#include "base/Any.h"

#include <initializer_list>
#include <string_view>

class SceneObject;

/// Tells a tutorial or guide which widget to point at for a tag. A widget answers only while it is shown, and none
/// while its window is closed: a lesson points at nothing that the player cannot see and tap.
class IWidgetLocator
{
public:
    virtual ~IWidgetLocator() = default;

    [[nodiscard]] virtual Ref<SceneObject> LocateWidget(std::string_view tag) = 0;
};

/// A scene object itself, or the object of a component; null for anything else.
[[nodiscard]] Ref<SceneObject> SceneObjectOf(const Any& control);

/// The usual body of LocateWidget(): `return WidgetByTag(tag, {{"start", m_StartButton}});`. Null for another tag, and
/// while the widget is hidden.
[[nodiscard]] Ref<SceneObject> WidgetByTag(std::string_view tag,
                                           std::initializer_list<std::pair<std::string_view, Any>> widgets);
