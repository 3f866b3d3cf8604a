#pragma once

#include "engine/scene/Component.h"

class UIBaseImage;
class UILabel;
class UIResourceItem;

/// A picture and an amount that their window fills itself.
class UIUpgradePanelResourceItem : public Component
{
public:
    static void Describe(Fields<UIUpgradePanelResourceItem>& fields);

    [[nodiscard]] Ref<UIBaseImage> ResourceIcon() const { return m_resourceIcon; }
    [[nodiscard]] Ref<UILabel> ResourceLabel() const { return m_resourceLabel; }

private:
    Ref<UIBaseImage> m_resourceIcon;
    Ref<UILabel> m_resourceLabel;
};

/// The same with a name.
class UIUpgradePanelBigResourceItem final : public UIUpgradePanelResourceItem
{
public:
    static void Describe(Fields<UIUpgradePanelBigResourceItem>& fields);

    [[nodiscard]] Ref<UILabel> ResourceNameLabel() const { return m_resourceNameLabel; }

    /// Read when it first runs.
    bool m_isDisplayPrice = true;

private:
    void WhenFirstRun() override;

    Ref<UILabel> m_resourceNameLabel;
    Ref<SceneObject> m_PriceContainer;
};

/// What is given and what it earns, as one line of an exchange list.
class UIResourceExchangeItem final : public Component
{
public:
    static void Describe(Fields<UIResourceExchangeItem>& fields);

    Ref<UIResourceItem> m_FirstResource, m_SecondResource;
};
