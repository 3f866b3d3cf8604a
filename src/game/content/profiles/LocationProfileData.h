#pragma once

#include "base/Vectors.h"
#include "engine/assets/Asset.h"

#include <vector>

template <class T>
class Fields;

/// How one map is framed, and what else stands on it.
struct LocationProfile
{
    static void Describe(Fields<LocationProfile>& fields);

    /// 0 for the profile of every map without its own.
    int m_LocationId = 0;
    /// Templates under "Prefabs/".
    std::vector<std::string> m_AdditionalLoadableObjects;
    Rect m_CameraBounds;
    /// (0, 0) means none.
    Vec2 m_CameraStartPosition{};
    /// What the first view shows whole, in the part of the screen that the HUD leaves free; empty means none, and then
    /// the view starts at the start position.
    Rect m_CameraStartView;
};

class LocationProfileData final : public Asset
{
public:
    static constexpr const char* kPath = "GameData/MapObjectProfiles/LocationProfiles";
    static void Describe(Fields<LocationProfileData>& fields);

    [[nodiscard]] const LocationProfile* FindOrDefault(int locationItemId) const;

    std::vector<LocationProfile> m_LocationProfiles;
};
