/*
 * Turns one sprite of an atlas into a mesh of its own and queues that for drawing. Build looks up
 * the material and the shape, then UpdateGeometry makes the quads from shape, type, pivot and
 * dimension. Setters that change just the size or pivot go straight to UpdateGeometry, and colour
 * needs neither, as it is handed over at drawing. Submit compares materials before it draws and
 * builds again when the atlas has a different one.
 */
#include "game/gui/controls/display/UISpritePlus.h"

#include "base/Maths.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/scene/Fields.h"
#include "toolkit/widgets/UIAtlas.h"

namespace
{
/// A centred picture of an odd size lies on whole pixels when its middle lies between two.
float SnapToPixels(float position, float size, bool isCentred)
{
    const bool isOdd = RoundToInt(std::abs(size)) % 2 != 0;
    // A fraction above 0.75 goes up and any other goes down: 2.8 becomes 3, but 2.7 becomes 2. If
    // the picture is centred and 5 wide, they become 3.5 and 2.5.
    return std::floor(std::ceil(4 * position) / 4) + (isOdd && isCentred ? 0.5f : 0);
}
} // namespace

void UISpritePlus::Describe(Fields<UISpritePlus>& fields)
{
    fields.Optional("m_dimension", &UISpritePlus::m_dimension);
    fields.Optional("m_color", &UISpritePlus::m_color);
    fields.Optional("m_highlight", &UISpritePlus::m_highlight);
    fields.Optional("m_atlas", &UISpritePlus::m_atlas);
    fields.Optional("m_spriteName", &UISpritePlus::m_spriteName);
    fields.Optional("m_spriteType", &UISpritePlus::m_spriteType);
    fields.Optional("mPivot", &UISpritePlus::m_Pivot);
    fields.Optional("rebuild", &UISpritePlus::rebuild);
}
REGISTER_CLASS(UISpritePlus);

void UISpritePlus::SetSpriteName(std::string_view name)
{
    // An empty name is stored without a build, which is why the last picture stays.
    if (std::exchange(m_spriteName, name) != name && !name.empty())
        Build();
}

void UISpritePlus::SetAtlas(const Ptr<UIAtlas>& atlas)
{
    if (std::exchange(m_atlas, atlas) == atlas)
        return;
    // Build keeps the old shape when a name is not found, so without this reset a picture cut for
    // the old atlas would be drawn with the new atlas's material.
    m_Shape.reset();
    // With no name, GetAtlasSprite takes the first sprite and builds by itself, so a second build
    // is skipped. If it finds none, Build still has to run to renew the material and clear the
    // mesh.
    if (m_spriteName.empty() && GetAtlasSprite())
        return;
    Build();
}

const UIAtlas::Sprite* UISpritePlus::GetAtlasSprite()
{
    if (!m_atlas)
        return nullptr;
    if (!m_spriteName.empty())
        return m_atlas->GetSprite(m_spriteName);
    const std::vector<UIAtlas::Sprite>& sprites = m_atlas->SpriteList();
    if (sprites.empty())
        return nullptr;
    if (sprites.front().name.empty())
    {
        Log::Error("{0} seems to have a null sprite!", m_atlas->Name());
        return nullptr;
    }
    // Storing the name makes the choice last: later calls look this sprite up by name.
    m_spriteName = sprites.front().name;
    Build();
    return &sprites.front();
}

void UISpritePlus::SetSpriteType(Type type)
{
    m_spriteType = type;
    Build();
}

void UISpritePlus::SetDimension(Vec2 dimension)
{
    if (std::exchange(m_dimension, dimension) != dimension)
        UpdateGeometry();
}

void UISpritePlus::SetPivot(Pivot pivot)
{
    if (std::exchange(m_Pivot, pivot) != pivot)
        UpdateGeometry();
}

void UISpritePlus::SetHighlight(float highlight)
{
    // The highlight lives in the second UV set, so it is written into the existing mesh without
    // making the quads again.
    if (std::exchange(m_highlight, highlight) != highlight)
        m_Mesh.SetUv2({highlight, 0});
}

Ptr<Texture> UISpritePlus::MainTexture() const
{
    return m_Material ? m_Material->MainTexture() : nullptr;
}

void UISpritePlus::Build()
{
    m_Material = m_atlas ? m_atlas->SpriteMaterial() : nullptr;
    if (m_atlas && !m_spriteName.empty())
    {
        if (const auto shape = m_atlas->ShapeOf(m_spriteName))
            m_Shape = shape;
        else
            Log::Warning("The atlas has no sprite '{0}' for {1}", m_spriteName, GetSceneObject().Path());
    }
    UpdateGeometry();
}

// A sliced sprite needs m_Shape to be set before this is called; UpdateGeometry returns early
// without one.
Rect UISpritePlus::Area() const
{
    // A sliced sprite that is too small for its borders grows right and down.
    const Rect area = RectAround(m_Pivot, glm::abs(m_dimension));
    const Vec2 size = m_spriteType == Type::Sliced ? glm::max(area.Size(), m_Shape->BorderSize()) : area.Size();
    // Keeps the top edge: an area from -10 to 0 whose borders need a height of 16 becomes -16 to
    // 0.
    return {area.x, area.YMax() - size.y, size.x, size.y};
}

void UISpritePlus::UpdateGeometry()
{
    // Returns before the mesh is cleared, so the last geometry stays.
    if (m_spriteType == Type::Filled || !IsDefined(m_spriteType))
        return Log::Error("The sprite type {0} is not supported ({1})", ToInt(m_spriteType), GetSceneObject().Path());
    m_Mesh.Clear();
    if (!m_Shape || !m_Material)
        return;

    UIGeometry geometry;
    geometry.SetMaterial(m_Material);
    geometry.SetHighlight(m_highlight);
    if (m_spriteType == Type::Simple)
        m_Shape->FillSimple(geometry, Area());
    else if (m_spriteType == Type::Sliced)
        m_Shape->FillSliced(geometry, Area());
    else
        m_Shape->FillTiled(geometry, Area());
    if (m_spriteType == Type::Tiled && m_Shape->HasTinyTiles(Area().Size()))
        Log::Warning("The tiled sprite ({0}) is too small.\nConsider using a bigger one.", GetSceneObject().Path());

    std::vector<UIDrawCall> drawCalls;
    // Area works with the absolute size, and the sign comes back in here as a mirrored axis: a
    // dimension of -50 by 50 is drawn 50 wide and flipped left to right.
    geometry.WriteToBuffers(drawCalls, {.xAxis = {Sign(m_dimension.x), 0}, .yAxis = {0, Sign(m_dimension.y)}});
    if (!drawCalls.empty())
        m_Mesh = std::move(drawCalls.front().mesh);
}

void UISpritePlus::MakePixelPerfect()
{
    SceneObject& object = GetSceneObject();
    const Vec3 position = object.LocalPosition();
    if (m_spriteType == Type::Sliced)
    {
        // Rounds each side to an even number, so that half of it is whole too: 51 becomes 52 and
        // 49 becomes 48.
        m_dimension = 2.f * glm::roundEven(m_dimension / 2.f);
        object.SetLocalPosition(glm::roundEven(position));
    }
    else
    {
        // The signs are carried over so that a mirrored sprite stays mirrored. Without a shape the
        // dimension is left as it is.
        if (m_Shape)
            m_dimension = Vec2(Sign(m_dimension.x), Sign(m_dimension.y)) * glm::roundEven(m_Shape->whole.Size());
        const Vec2 pivot = PivotPoint(m_Pivot);
        // Must follow the new dimension, whose odd or even size decides the half pixel.
        object.SetLocalPosition({SnapToPixels(position.x, m_dimension.x, pivot.x == 0.5f),
                                 SnapToPixels(position.y, m_dimension.y, pivot.y == 0.5f), Round(position.z)});
    }
    UpdateGeometry();
}

void UISpritePlus::Submit(RenderQueue& queue)
{
    // The atlas may have been given a replacement.
    if (m_atlas && m_atlas->SpriteMaterial() != m_Material)
        Build();
    if (m_Material)
        queue.Add(m_Mesh, *m_Material, {.tint = m_color});
}
