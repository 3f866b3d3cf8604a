/*
 * Keeps the printed draw calls of a text in the world and queues them at each submit, printing
 * anew only when the text changed or the pixel scale asks for it.
 */
#include "toolkit/text/TextMesh.h"

#include "engine/scene/Fields.h"
#include "toolkit/text/UIFont.h"
#include "toolkit/widgets/CameraViews.h"

void TextMesh::Describe(Fields<TextMesh>& fields)
{
    DescribeText(fields);
    fields.Optional("fontSize", &TextMesh::m_FontSize);
    fields.Optional("color", &TextMesh::m_Color);
    fields.Optional("anchor", &TextMesh::m_Anchor);
}
REGISTER_CLASS(TextMesh);

void TextMesh::Submit(RenderQueue& queue)
{
    // NeedsPrinting stands first so that it runs even when m_Changed alone would force the print.
    if (NeedsPrinting(CameraViews().PixelsPerLocalUnit(GetSceneObject())) || m_Changed)
    {
        UIGeometry geometry;
        Print(geometry, m_Color);
        m_DrawCalls.clear();
        geometry.WriteToBuffers(m_DrawCalls);
        m_Changed = false;
    }
    for (const UIDrawCall& drawCall : m_DrawCalls)
        queue.Add(drawCall.mesh, *drawCall.material);
}
