#pragma once

#include "engine/scene/Component.h"

class UIBaseImage;
class UILabel;

/// An icon with a count, on contract cards and under map objects.
class UIContractResourceItem final : public Component
{
public:
    static void Describe(Fields<UIContractResourceItem>& fields);

    void Display(int textureId, int count);
    /// Colours the count to say whether the player has enough.
    void SetLack(bool lack);

    [[nodiscard]] Ref<UIBaseImage> ResourceIcon() const { return m_resourceIcon; }
    [[nodiscard]] Ref<UILabel> ResourceCount() const { return m_resourceCount; }

private:
    Ref<UILabel> m_resourceCount;
    Ref<UIBaseImage> m_resourceIcon;
    Color m_LackColor = Colors::kRed;
    Color m_NormalColor;
};
