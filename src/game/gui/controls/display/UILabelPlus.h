#pragma once

#include "engine/scene/Component.h"

class TextMesh;

/// A text outside any panel, made of two text meshes: itself and its shadow. Either may be left out.
class UILabelPlus final : public Component
{
public:
    static void Describe(Fields<UILabelPlus>& fields);

    [[nodiscard]] std::string Text() const;
    void SetText(std::string_view text);
    /// In the world.
    [[nodiscard]] Vec2 ShadowOffset() const;
    void SetShadowOffset(Vec2 offset);

private:
    Ref<TextMesh> m_Text;
    Ref<TextMesh> m_TextShadow;
};
