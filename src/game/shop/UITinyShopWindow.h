#pragma once

#include "game/gui/windows/UIBaseWindow.h"
#include "game/shop/UITinyShopWindowContext.h"

class UIAllignedGridPlus;
class UIBaseButton;
class UIBaseImage;
class UILabel;
class UITinyShopWindowItem;

/// The trader who steps in when a payment lacks items. Once nothing that he lists is missing, he closes and the
/// interrupted action goes on; any other way out abandons it.
class UITinyShopWindow final : public UIBaseWindow
{
public:
    using Context = UITinyShopWindowContext;

    static void Describe(Fields<UITinyShopWindow>& fields);

private:
    using Cell = Ref<UITinyShopWindowItem>;

    void OnOpened(const Any& context) override;
    void OnClosed() override;
    void OnDefocused() override { Close(); }

    void AddCell(const ItemPrice& required);
    void Refresh();
    void ReplaceByWaiting(Cell covered);

    Ref<SceneObject> m_windowFrame;
    /// What keeps to an edge of the frame when that widens.
    std::vector<Ref<SceneObject>> m_sideParts;
    Ref<UIBaseButton> m_closeButton, m_screenPlane;
    Ref<UIBaseImage> m_characterImage;
    Ref<UILabel> m_characterName;
    Ref<UIAllignedGridPlus> m_requestsGrid;

    Context m_Context;
    std::vector<Cell> m_resourceViewItems;
    /// Those that wait for a place, and those that have given theirs up.
    std::vector<Cell> m_hideResourceViewItems, m_hideBoughtResourceViewItems;
    bool m_PlayerPurchasedRequiredResources = false;
};
