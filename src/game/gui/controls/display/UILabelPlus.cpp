/*
 * Draws a label as two text meshes, the text and its shadow, which carry the same string and
 * differ in position.
 */
#include "game/gui/controls/display/UILabelPlus.h"

#include "engine/scene/Fields.h"
#include "toolkit/text/TextMesh.h"

namespace
{
constexpr float kShadowDepth = 0.05f;
}

void UILabelPlus::Describe(Fields<UILabelPlus>& fields)
{
    fields.Optional("m_Text", &UILabelPlus::m_Text);
    fields.Optional("m_TextShadow", &UILabelPlus::m_TextShadow);
}
REGISTER_CLASS(UILabelPlus);

std::string UILabelPlus::Text() const
{
    return m_Text ? m_Text->Text() : "";
}

void UILabelPlus::SetText(std::string_view text)
{
    for (const Ref<TextMesh>& mesh : {m_Text, m_TextShadow})
        if (mesh)
            mesh->SetText(text);
}

Vec2 UILabelPlus::ShadowOffset() const
{
    // Zero unless both meshes are there.
    return m_Text && m_TextShadow ? m_TextShadow->GetSceneObject().Position() - m_Text->GetSceneObject().Position()
                                  : Vec3(0);
}

void UILabelPlus::SetShadowOffset(Vec2 offset)
{
    // Placed relative to the text, at a slightly different depth: with the text at (1, 2, 0), an
    // offset of (0.1, -0.1) puts the shadow at (1.1, 1.9, 0.05).
    if (m_Text && m_TextShadow)
        m_TextShadow->GetSceneObject().SetPosition(m_Text->GetSceneObject().Position() + Vec3(offset, kShadowDepth));
}
