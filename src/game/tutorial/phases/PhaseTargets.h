#pragma once

#include "base/Vectors.h"
#include "engine/scene/Component.h"
#include "game/gui/windows/UIBaseWindow.h"

#include <string_view>
#include <vector>

class Camera;
class MineLogic;
class RouteLogic;

/// Where the tutorial's steps find their targets and the cameras that show them. Each answers null when there is none.
namespace PhaseTargets
{
/// Null for an object that is going.
[[nodiscard]] Ref<SceneObject> Live(Ref<SceneObject> object);
/// The scene object of a component, or null for none or one that is going.
template <class T>
[[nodiscard]] Ref<SceneObject> ObjectOf(const Ref<T>& component)
{
    return component && !component->IsDying() ? Ref<SceneObject>(component->GetSceneObject()) : nullptr;
}

/// The window in which the system asks, as whether to quit; the only one besides a tutorial's own that opens while it
/// runs.
inline constexpr std::string_view SYSTEM_QUESTION_WINDOW = "UIConfirmationWindow";

/// The topmost open window of the tutorial's: the system's question over it is passed by.
[[nodiscard]] Ref<UIBaseWindow> ActiveWindow();
/// The active window when it is a T.
template <class T>
[[nodiscard]] Ref<T> ActiveWindowAs()
{
    return ActiveWindow().As<T>();
}
[[nodiscard]] Ref<Camera> WindowCamera();

[[nodiscard]] Ref<Camera> InterfaceCamera();
[[nodiscard]] Ref<Camera> MapCamera();
[[nodiscard]] Ref<Camera> CityCamera();
/// Sends "OnClick" to the object, which reaches every receiver it has as a real tap would, past the input locks.
void PassClickTo(SceneObject& target);

/// Starts the map camera's glide there; it does not wait for it.
void FocusMapCamera(Vec3 position);

/// The active mines of the groups, in order, skipping missing groups, groups without one and repeats.
[[nodiscard]] std::vector<Ref<MineLogic>> ActiveMines(const std::vector<int>& mineGroupIds);

/// Puts away the names of the cities that would hide a vehicle on its route, and brings them back afterwards: a step
/// that points at a tie layer or a train beside a city shows the vehicle itself, not the city's name.
class NamesAside
{
public:
    void PutAwayAlong(const Ref<RouteLogic>& route);
    void BringBack();

private:
    std::vector<Ref<SceneObject>> m_PutAway;
};
} // namespace PhaseTargets
