#pragma once

#include "engine/scene/Component.h"

class IdToLocalizationKey;
class IResourceProductivity;
class ResourceToBuildingTextureMapper;
class ResourceToItemIdMapper;
class UILabel;
class UIResourceItem;
class UITexturePlus;

/// One resource of a player's profile: the building that makes it, how many he has of those, what they bring in an
/// hour and whether that grows. The row's name is its key in the grid: the resource's sort index, then its id.
class UIMineResourceItem final : public Component
{
public:
    static void Describe(Fields<UIMineResourceItem>& fields);

    void Initialize(const IResourceProductivity& resourceProductivity);

private:
    [[nodiscard]] std::string ResourceName(int resourceId) const;

    Ref<UILabel> m_NameLabel, m_MineAmountLabel, m_ResourceProductivityLabel;
    Ref<UITexturePlus> m_MineImage;
    Ref<UIResourceItem> m_ResourceItem;
    Ref<SceneObject> m_TrendUpIcon, m_TrendDownIcon, m_TrendEqualIcon;
    Ptr<ResourceToBuildingTextureMapper> m_ResourceToImageMapper;
    Ptr<ResourceToItemIdMapper> m_ResourceToItemIdMapper;
    Ptr<IdToLocalizationKey> m_IdToLocalizationKeyMapper;
    /// The resources that are made rather than mined.
    std::vector<int> m_ResourceProductionID;
};
