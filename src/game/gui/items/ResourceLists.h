#pragma once

#include "game/common/Pay.h"
#include "toolkit/widgets/layout/UIGrid.h"

class UIBaseListItem;
class UIGridPlus;

/// Fills a grid with resource items of its own template: silver, gold, then every item.
class UIResourceList final : public Component
{
public:
    static void Describe(Fields<UIResourceList>& fields);

    void Init(const Pay& price);

private:
    void WhenCreated() override;

    /// The one on its own object unless set.
    Ref<UIGridPlus> m_Grid;
    Ref<SceneObject> m_ResourceItemPrefab;
};

/// Shows silver, gold and the items of which there are any, as plain list entries that it keeps for the next time.
class UIResourcePanel final : public UIGrid
{
public:
    static void Describe(Fields<UIResourcePanel>& fields);

    void Display(const Pay& pay);

private:
    void EnsureEntries(int count);

    std::vector<Ref<UIBaseListItem>> m_ListItems;
    Ref<UIBaseListItem> m_ListItemPrefab;
};
