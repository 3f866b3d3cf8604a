#pragma once

#include "base/Object.h"

#include <string>
#include <vector>

class BaseManager;
class IStorable;
class LogicTimeManager;
class SceneObject;

/// A manager class as the registry sees it.
struct ManagerKind
{
    const std::type_info& type;
    Ref<BaseManager> (*addTo)(SceneObject& object);
};

/// A section of the profile, named after its manager's class.
struct StorableObject
{
    std::string m_Key;
    Ref<IStorable> m_Object;
    /// One for all maps, rather than one per map.
    bool m_Shared;
};

/// The three lists that know every manager. They stand together in game/Managers.cpp.
namespace ManagerLists
{
[[nodiscard]] std::vector<ManagerKind> RegistrationOrder();
void RegisterTickables(LogicTimeManager& clock);
[[nodiscard]] std::vector<StorableObject> SaveSections();
/// The owners of the two documents beside the profile.
[[nodiscard]] Ref<IStorable> StatisticsDocument();
[[nodiscard]] Ref<IStorable> ContestDocument();
} // namespace ManagerLists
