#pragma once

#include "game/gui/windows/UIBaseWindow.h"

class BaseItem;
class TransportEngine;
class UIBaseImage;
class UIEngineWindowRating;
class UIBaseButton;
class UILabel;
class UIWindowCaption;

/// One modification of the all-modifications window.
class UIAllModificationWindowModificationItem final : public Component
{
public:
    static void Describe(Fields<UIAllModificationWindowModificationItem>& fields);

    void Init(const BaseItem& item);

private:
    Ref<UIBaseImage> m_ItemImage;
    Ref<UILabel> m_ItemName;
};

/// Congratulates the player on the first engine of its kind to receive its last modification: the engine, all its
/// modifications and a full row of stars. The context is the engine.
class UIAllModificationWindow final : public UIBaseWindow
{
public:
    static constexpr Vec3 ACTION_CONTENT_POSITON_1{0, -488, 0};

    static void Describe(Fields<UIAllModificationWindow>& fields);

private:
    void OnOpened(const Any& context) override;
    /// Puts the modifications on the places of the group made for their number.
    void PlaceModifications(int count);

    Ref<UIWindowCaption> m_WindowCaption;
    Ref<UILabel> m_MessageLabel;
    Ref<UIEngineWindowRating> m_Rating;
    Ref<UIBaseImage> m_EngineImage;
    Ref<SceneObject> m_ActionContent;
    Ref<UIBaseButton> m_ActionButton, m_CloseButton;
    /// One for each level, in order.
    std::vector<Ref<UIAllModificationWindowModificationItem>> m_ModificationItems;
    /// Groups of places, one for each number of modifications, told apart by "_3" to "_6" in their names.
    std::vector<Ref<SceneObject>> m_ModificationItemsPositions;
    Ref<TransportEngine> m_Engine;
};
