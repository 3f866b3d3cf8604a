#pragma once

#include "base/Event.h"
#include "engine/scene/Component.h"

class CityItem;
class IdToBuildingTextureMapper;
class MineItem;
class QuarterItem;
class UIBaseButton;
class UILabel;
class UIResourceItem;
class UISprite;
class UITexturePlus;

/// One price of a zone, with the button that pays it.
class UIZonePurchaseItem final : public Component
{
public:
    static void Describe(Fields<UIZonePurchaseItem>& fields);

    Event<Ref<UIZonePurchaseItem>> PurchaseButtonClicked;

    /// Gold or silver, as UIResourceItem's ids.
    void Refresh(int itemId, int amount);
    [[nodiscard]] Ref<UIBaseButton> GetPurchaseButton() const { return m_PurchaseButton; }
    [[nodiscard]] int ItemId() const { return m_ItemId; }

private:
    void WhenCreated() override;

    Ref<UIResourceItem> m_ResourseItem;
    Ref<UIBaseButton> m_PurchaseButton;
    Ref<UISprite> m_ButtonBackgroundSprite;
    int m_ItemId = 0;
};

/// A city of a zone: its name and its picture, one of many named by city item id.
class UIZoneCityItem final : public Component
{
public:
    static void Describe(Fields<UIZoneCityItem>& fields);

    void Bind(const CityItem* item);

private:
    Ref<UILabel> m_NameLabel;
    std::vector<Ref<SceneObject>> m_ImageObjects;
};

/// A mine or a special quarter of a zone: its name and its picture, chosen by name.
class UIZoneMineItem final : public Component
{
public:
    static void Describe(Fields<UIZoneMineItem>& fields);

    void Bind(const MineItem* item);
    void Bind(const QuarterItem* item);
    [[nodiscard]] bool EnableLabel() const { return m_EnableLabel; }
    void SetEnableLabel(bool enable);

private:
    void ShowName(const std::string& name);
    void ShowImage(std::string_view name);

    Ref<UILabel> m_NameLabel;
    std::vector<Ref<SceneObject>> m_ImageObjects;
    Ref<UITexturePlus> m_QuarterTexture;
    Ptr<IdToBuildingTextureMapper> m_Mapper;
    bool m_EnableLabel = true;
};
