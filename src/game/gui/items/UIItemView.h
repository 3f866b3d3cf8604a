#pragma once

#include "engine/scene/Component.h"

class BaseItem;
class UIBaseImage;
class UILabel;

/// The picture, name and amount of something that the player has just received.
class UIItemView final : public Component
{
public:
    enum class BackgroundType
    {
        Default = 0,
        Gold = 1
    };

    static void Describe(Fields<UIItemView>& fields);

    void Init(std::string_view itemName, int itemId, std::string_view itemAmount);
    void SetBackgroundType(BackgroundType type);

    /// Where its icon starts to fly from.
    [[nodiscard]] Ref<SceneObject> EmitObject() const { return m_EmitObject; }

    // For its owner.
    const BaseItem* Item = nullptr;
    int Amount = 0;

private:
    Ref<UILabel> m_itemName, m_itemAmount;
    Ref<UIBaseImage> m_itemTexture;
    Ref<SceneObject> m_DefaultBackground, m_GoldBackground, m_EmitObject;
};
