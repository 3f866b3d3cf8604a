/*
 * Turns queued meshes into the vertices, indices, calls and passes of a `DrawList`, sharing calls
 * as far as the order of overlapping meshes allows. Between `BeginPass` and `EndPass`, `Add`
 * writes vertices but only counts indices; `EndPass` then lays the indices out call by call, as
 * the meshes of one call may have been added far apart. Passes from `BeginTriangles` grow through
 * `AddTriangles` instead. With `m_Damage` set, screen passes also report their meshes to it and
 * keep them in `m_ScreenPieces`, from which `KeepToScreenChanges` cuts the finished list down; it
 * must therefore come after the last pass and before `Clear`.
 */
#include "engine/render/DrawListBuilder.h"

#include "engine/render/Mesh.h"
#include "engine/render/ScreenDamage.h"
#include "engine/render/Shading.h"
#include "engine/render/Texture.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <span>

namespace
{
constexpr Rect kWholeViewport{-1, -1, 2, 2};
/// Bounds the search for a call to join, for a frame that has very many.
constexpr std::uint32_t kCallsSearched = 64;
/// Bounds the meshes compared one by one with a mesh that would join an earlier call.
constexpr std::size_t kPiecesCompared = 64;

/// How many of `count` equal steps lie between -1 and `at`.
float Steps(float at, int count)
{
    // Of 1080 steps, -1 gives 0, 0 gives 540 and 1 gives 1080.
    return (at + 1) / 2 * static_cast<float>(count);
}

/// The nearest border between those steps. Centred text often lies exactly half way, so the tie is put elsewhere.
float NearestStep(float at, int count)
{
    // The tie lies at a fraction of 0.5287: 100.5 steps go down to 100, and 100.53 go up to 101.
    return std::floor(Steps(at, count) + 0.4713f) / static_cast<float>(count) * 2 - 1;
}

std::uint8_t Times(std::uint8_t a, std::uint8_t b)
{
    // Rounds to the nearest, and 255 is neutral: 255 x 77 gives 77 again, so an untinted colour
    // passes unchanged.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

/// From a mesh's space to -1..1 over the view's viewport.
Affine ToViewportOf(const DrawListBuilder::View& view, const Affine& world)
{
    // Windows stand 600,000 units out, where a float is coarse: the camera's place must go before any offset is added.
    const Vec2 origin = Vec2(world.origin) - view.center;
    // In a view centred at x = 600,000 with a half width of 1,000, an origin at 600,500 lands at
    // 0.5.
    return {world.xAxis / view.halfSize, world.yAxis / view.halfSize, 1, {origin / view.halfSize, 0}};
}

// The result is premultiplied either way. A colour that already holds its own alpha is covered by
// the tint's alone, or it would be darkened twice: white at alpha 128 under an opaque white tint
// gives 128 in each channel, whether it came as 255 or as 128 premultiplied.
Color32 Shade(Color32 color, Color32 tint, bool premultiplied)
{
    const std::uint8_t alpha = Times(color.a, tint.a);
    const std::uint8_t cover = premultiplied ? tint.a : alpha;
    return {Times(Times(color.r, tint.r), cover), Times(Times(color.g, tint.g), cover),
            Times(Times(color.b, tint.b), cover), alpha};
}
} // namespace

void DrawListBuilder::Clear()
{
    m_List.vertices.clear();
    m_List.indices.clear();
    m_List.calls.clear();
    m_List.passes.clear();
    m_List.screenChanges.reset();
    m_ScreenPieces.clear();
}

void DrawListBuilder::AddClear(Texture* target, const IntRect& viewport, const Color& color)
{
    // A clear is a pass of its own without calls. On the screen it is reported by its colour, so
    // that a change of colour alone can be told from the last frame.
    m_List.passes.push_back({target, viewport, color});
    if (target)
        target->MarkDrawnInto();
    else if (m_Damage)
        m_Damage->Add({static_cast<float>(viewport.x), static_cast<float>(viewport.y),
                       static_cast<float>(viewport.width), static_cast<float>(viewport.height)},
                      ScreenDamage::HashOf(color));
}

void DrawListBuilder::AddCopy(Texture& picture, Texture& target, const IntRect& viewport)
{
    // The pass has no calls, so it starts at the end of the list and takes up none of it; the
    // picture stands in their place.
    m_List.passes.push_back({&target, viewport, std::nullopt, m_List.calls.size(), 0, &picture});
    target.MarkDrawnInto();
}

// Starts the state that `Add` works on. Call numbers in `m_Pieces`, `m_FirstPieces` and
// `m_LatestCall` count from the pass's first call, so none of them may carry over from an earlier
// pass.
void DrawListBuilder::BeginPass(const View& view)
{
    if (view.target)
        view.target->MarkDrawnInto();
    m_View = view;
    m_Pieces.clear();
    m_FirstPieces.clear();
    // A 0 means either that nothing lies in the cell or that the first call does; in both cases a
    // mesh there may join any call from the first on.
    m_LatestCall.fill(0);
    m_List.passes.push_back({view.target, view.viewport, std::nullopt, m_List.calls.size()});
}

void DrawListBuilder::Add(const RenderQueue::Item& item, Texture* mainTexture, const Rect& uvArea)
{
    Shading shading = Shading::Of(*item.material, mainTexture);
    shading.tint = shading.tint * item.options.tint;
    shading.state.scissor = m_View.viewport;
    // With blending, a tint without alpha leaves the target as it was. Without blending it would
    // still overwrite it, so that mesh is kept.
    if (!shading.visible || (shading.state.blend && shading.tint.a <= 0))
        return;

    const Affine toViewport = ToViewport(item.world);
    Rect area = Intersection(Transformed(toViewport, item.mesh->Bounds()), kWholeViewport);
    // Must come before `CallFor`, since the clip changes the state by which calls are matched.
    if (item.options.clip)
        ApplyClip(*item.options.clip, toViewport, area, shading.state);
    // Written as a negation so that an area that is not a number is dropped too.
    if (!(area.width > 0 && area.height > 0))
        return;
    for (Texture* texture : shading.state.textures)
        if (texture)
            texture->MarkDrawn();

    const std::uint32_t index = CallFor(shading.state, area);
    // Taken only after `CallFor`, which may add a call and so move the others in memory.
    DrawCall& call = m_List.calls[m_List.passes.back().firstCall + index];
    // Only a tally for now; where the indices go is settled in `EndPass`.
    call.indexCount += static_cast<std::uint32_t>(item.mesh->Indices().size());
    // The comparison takes in `Textured` and `SoftClipped` by their order in the enum. With a
    // flow, the uv come from the world position, so the mesh's own uv say nothing of the scale.
    if (mainTexture && shading.state.program <= DrawProgram::SoftClipped && !shading.flow)
    {
        const auto [minified, shrink] = Shrink(*item.mesh, toViewport, mainTexture->Size() * uvArea.Size());
        // A call answers for its most demanding mesh, so one minified mesh marks the whole call.
        call.minified = call.minified || minified;
        call.shrink = std::max(call.shrink, shrink);
    }
    // Must precede `AddVertices`: the present size of the list is the mesh's first vertex.
    m_Pieces.push_back({item.mesh, static_cast<std::uint32_t>(m_List.vertices.size()), index, area});
    AddVertices(item, toViewport, shading, uvArea);
}

// Sorts the indices by call in two steps, first giving each call its range and then copying each
// mesh into it. If meshes of 6, 6 and 3 indices went to calls 0, 1 and 0, call 0 starts at n with
// 9 and call 1 at n + 9, and the third mesh follows right behind the first.
void DrawListBuilder::EndPass()
{
    DrawPass& pass = m_List.passes.back();
    const std::span calls = std::span(m_List.calls).subspan(pass.firstCall);
    pass.callCount = calls.size();

    auto next = static_cast<std::uint32_t>(m_List.indices.size());
    for (DrawCall& call : calls)
    {
        call.firstIndex = next;
        // The tally is reset to serve as the write position below, where it counts up to the same
        // number again.
        next += std::exchange(call.indexCount, 0);
    }
    m_List.indices.resize(next);
    for (const Piece& piece : m_Pieces)
    {
        DrawCall& call = calls[piece.call];
        // Meshes count their vertices from 0, so each index is moved by the mesh's place in the
        // shared list.
        for (const std::uint32_t index : piece.mesh->Indices())
            m_List.indices[call.firstIndex + call.indexCount++] = piece.firstVertex + index;
    }
    if (m_Damage && !pass.target)
        TellDamage(pass);
}

// Reports each mesh with its pixels and a hash of its vertices, its indices and its call's state.
// It reads the finished calls, and must run while the pass is the last one, whose number the
// pieces take.
void DrawListBuilder::TellDamage(const DrawPass& pass)
{
    const std::span calls = std::span(m_List.calls).subspan(pass.firstCall, pass.callCount);
    m_CallHashes.clear();
    for (const DrawCall& call : calls)
        m_CallHashes.push_back(ScreenDamage::HashOf(call.state, call.minified));
    const IntRect& viewport = pass.viewport;
    const Vec2 low(viewport.x, viewport.y);
    const Vec2 half = Vec2(viewport.width, viewport.height) / 2.0f;
    for (const Piece& piece : m_Pieces)
    {
        const std::span vertices = std::span(m_List.vertices).subspan(piece.firstVertex, piece.mesh->Vertices().size());
        // From -1..1 to pixels: in a viewport 800 wide that starts at 100, an edge at -0.5 lies at
        // 100 + 0.5 x 400 = 300.
        const Vec2 min = low + (piece.area.Min() + 1.0f) * half;
        const Vec2 size = piece.area.Size() * half;
        const Rect area{min.x, min.y, size.x, size.y};
        m_Damage->Add(area, ScreenDamage::HashOf(vertices, piece.mesh->Indices(), m_CallHashes[piece.call]));
        m_ScreenPieces.push_back(
            {static_cast<std::uint32_t>(m_List.passes.size() - 1), piece.call, piece.firstVertex, piece.mesh, area});
    }
}

// Replaces each call of the screen's passes by one for each changed part that its meshes reach,
// with the scissor cut to that part. None leaves the list whole, while an empty list of parts
// removes the screen's calls altogether.
void DrawListBuilder::KeepToScreenChanges(std::optional<std::vector<IntRect>> changes)
{
    m_List.screenChanges = std::move(changes);
    if (!m_List.screenChanges)
        return;
    const std::vector<IntRect>& parts = *m_List.screenChanges;
    // By pass, then by call, each call's meshes in their order.
    std::ranges::stable_sort(m_ScreenPieces, [](const ScreenPiece& a, const ScreenPiece& b) {
        return a.pass != b.pass ? a.pass < b.pass : a.call < b.call;
    });
    std::vector<DrawCall> calls;
    calls.reserve(m_List.calls.size());
    // Walks the sorted pieces once, in step with the passes and calls below, which is why they
    // must be sorted in just that order.
    auto piece = m_ScreenPieces.begin();
    for (std::uint32_t passIndex = 0; passIndex < m_List.passes.size(); ++passIndex)
    {
        DrawPass& pass = m_List.passes[passIndex];
        // Must be read before `firstCall` is set to the pass's place in the new list.
        const std::span old = std::span(m_List.calls).subspan(pass.firstCall, pass.callCount);
        pass.firstCall = calls.size();
        if (pass.target)
        {
            // Render textures are drawn in full. Their calls only move within the list, and their
            // index ranges still hold.
            calls.insert(calls.end(), old.begin(), old.end());
            continue;
        }
        for (std::uint32_t callIndex = 0; callIndex < old.size(); ++callIndex)
        {
            // From `first` up to `piece` are now the meshes of this call. They are gone through
            // anew for each part, as a mesh may reach several.
            const auto first = piece;
            while (piece != m_ScreenPieces.end() && piece->pass == passIndex && piece->call == callIndex)
                ++piece;
            for (const IntRect& part : parts)
            {
                DrawCall call = old[callIndex];
                call.state.scissor = Intersection(call.state.scissor, part);
                if (call.state.scissor.IsEmpty())
                    continue;
                // As `ScreenDamage::Add` counts it, a pixel a side more.
                const Rect within{static_cast<float>(part.x) - 1, static_cast<float>(part.y) - 1,
                                  static_cast<float>(part.width) + 2, static_cast<float>(part.height) + 2};
                // New ranges go behind the old indices, which stay in place because the calls of
                // render textures still point into them. The vertices are shared and not copied.
                call.firstIndex = static_cast<std::uint32_t>(m_List.indices.size());
                for (auto meshes = first; meshes != piece; ++meshes)
                    if (meshes->area.Overlaps(within))
                        for (const std::uint32_t index : meshes->mesh->Indices())
                            m_List.indices.push_back(meshes->firstVertex + index);
                call.indexCount = static_cast<std::uint32_t>(m_List.indices.size()) - call.firstIndex;
                if (call.indexCount > 0)
                    calls.push_back(call);
            }
        }
        pass.callCount = calls.size() - pass.firstCall;
    }
    m_List.calls = std::move(calls);
}

// `EndPass` must not follow: it would lay the indices out from the pieces of the last `BeginPass`,
// while `AddTriangles` already keeps the ranges and the count complete.
void DrawListBuilder::BeginTriangles(Texture* target, const IntRect& viewport)
{
    m_List.passes.push_back({target, viewport, std::nullopt, m_List.calls.size()});
    if (target)
        target->MarkDrawnInto();
    else if (m_Damage)
        m_Damage->AddEverywhere();
}

// Returns the place of the first vertex, which the caller must add to its indices, as
// `AddTriangles` copies them unchanged: after 100 vertices, the triangle 0, 1, 2 has to be given
// as 100, 101, 102.
std::uint32_t DrawListBuilder::AddVertices(std::span<const DrawVertex> vertices)
{
    const auto first = static_cast<std::uint32_t>(m_List.vertices.size());
    m_List.vertices.insert(m_List.vertices.end(), vertices.begin(), vertices.end());
    return first;
}

void DrawListBuilder::AddTriangles(const DrawState& state, std::span<const std::uint32_t> indices)
{
    if (indices.empty())
        return;
    DrawPass& pass = m_List.passes.back();
    const auto first = static_cast<std::uint32_t>(m_List.indices.size());
    m_List.indices.insert(m_List.indices.end(), indices.begin(), indices.end());
    // The indices follow those of the pass's last call, so one of the same state simply grows.
    if (pass.callCount > 0 && m_List.calls.back().state == state)
        m_List.calls.back().indexCount += static_cast<std::uint32_t>(indices.size());
    else
    {
        // A pass without calls gets here even if the pass before it ended in an equal state, since
        // that call belongs to the other pass.
        m_List.calls.push_back({state, false, first, static_cast<std::uint32_t>(indices.size())});
        ++pass.callCount;
    }
}

Affine DrawListBuilder::ToViewport(const Affine& world) const
{
    return ToViewportOf(m_View, world);
}

// Tells whether the item may read the picture at its full size rather than only its smaller
// copies. Where the scale cannot be worked out, the answer is yes. It goes by the given view and
// not by the pass begun last.
bool DrawListBuilder::ReadsItsSize(const View& view, const RenderQueue::Item& item, Texture& picture)
{
    const Shading shading = Shading::Of(*item.material, &picture);
    if (shading.state.program > DrawProgram::SoftClipped || shading.flow)
        return true;
    // GL takes the size from the most texels that a pixel's step along either side of the screen crosses, which
    // software GL reckons by the largest of their steps along the picture's sides; with the shrunk pictures' bias of
    // half a size, more than two keep to the smaller copies. A fifth more is allowed for the driver's rounding, as the
    // device allows (`GlDevice`).
    constexpr float kLeast = 2 * 1.2f;
    const Affine toViewport = ToViewportOf(view, item.world);
    const Vec2 halfViewport = Vec2(view.viewport.width, view.viewport.height) / 2.0f;
    // The columns are the pixels that one unit along each of the mesh's axes covers. A mesh
    // flattened to a line has no inverse, hence the test that follows.
    const glm::mat2 pixels(toViewport.xAxis * halfViewport, toViewport.yAxis * halfViewport);
    if (glm::determinant(pixels) == 0)
        return true;
    const Vec2 texelsPerUnit = item.mesh->UvPerUnit() * picture.Size();
    // Texels per unit times units per pixel gives texels per pixel, with a column for each side of
    // the screen. At 2 texels to a unit and 1 pixel to a unit the result is 2, within the limit of
    // 2.4; at half a pixel to a unit it is 4, beyond it.
    const glm::mat2 texels = glm::mat2(texelsPerUnit.x, 0, 0, texelsPerUnit.y) * glm::inverse(pixels);
    const Vec2 most = glm::max(glm::abs(texels[0]), glm::abs(texels[1]));
    return std::max(most.x, most.y) <= kLeast;
}

// Narrows the mesh's area and sets the scissor, and for soft edges also changes the program. An
// area left empty returns early with the state unfinished, and `Add` then drops the mesh.
void DrawListBuilder::ApplyClip(const ClipArea& clip, const Affine& toViewport, Rect& area, DrawState& state) const
{
    // The uncut box is kept beside the visible part, because the fade is measured from the clip's
    // own centre and edges, even beyond the viewport.
    const Rect box = Transformed(toViewport, clip.rect);
    const Rect shown = Intersection(box, kWholeViewport);
    area = Intersection(area, shown);
    if (!(area.width > 0 && area.height > 0))
        return;

    const IntRect& viewport = m_View.viewport;
    const auto x = [&](float at) { return viewport.x + static_cast<int>(std::lround(Steps(at, viewport.width))); };
    const auto y = [&](float at) { return viewport.y + static_cast<int>(std::lround(Steps(at, viewport.height))); };
    // Each edge is rounded by itself and the size is their difference, so clips that share an edge
    // meet without a gap: edges at 10.4 and 20.6 give a start of 10 and a width of 11.
    state.scissor = {x(shown.x), y(shown.y), x(shown.XMax()) - x(shown.x), y(shown.YMax()) - y(shown.y)};

    if (state.program != DrawProgram::Textured || (clip.softness.x <= 0 && clip.softness.y <= 0))
        return;
    state.program = DrawProgram::SoftClipped;
    // The faded edges are partly transparent, so even an opaque material has to blend here.
    state.blend = true;
    state.parameters[0] = {box.Center(), 2.0f / box.Size()};
    // A clip 200 units wide with a softness of 10 gives 100 / 10 = 10. The lower bound avoids a
    // division by zero when only one side is soft, and makes the other edge practically hard.
    state.parameters[1] = {glm::abs(clip.rect.Size()) / 2.0f / glm::max(clip.softness, 0.001f), 0, 0};
}

// Works in squares to spare the roots, so the factor 4 stands for two texels to a pixel. Where 300
// texels fall on 100 pixels, 90,000 exceeds 4 x 10,000: the mesh is minified, with a shrink of 9.
std::pair<bool, float> DrawListBuilder::Shrink(const Mesh& mesh, const Affine& toViewport, Vec2 texels) const
{
    const Vec2 halfViewport = Vec2(m_View.viewport.width, m_View.viewport.height) / 2.0f;
    const Vec2 texelsPerUnit = mesh.UvPerUnit() * texels;
    const auto squares = [&](Vec2 axis, float texels) {
        const Vec2 pixels = axis * halfViewport;
        return std::pair(texels * texels, glm::dot(pixels, pixels));
    };
    const auto [alongX, pixelsX] = squares(toViewport.xAxis, texelsPerUnit.x);
    const auto [alongY, pixelsY] = squares(toViewport.yAxis, texelsPerUnit.y);
    return {alongX > 4 * pixelsX || alongY > 4 * pixelsY, std::max(alongX / pixelsX, alongY / pixelsY)};
}

// Finds or adds the call for a mesh, keeping overlapping meshes in the order they were added. Each
// grid cell holds the latest call that reached it, so a mesh may join any call from the highest
// number among its cells on. With 5 calls and a highest cell of 3, calls 3 and 4 are tried first,
// then earlier ones if nothing later covers the mesh, and failing these call 5 is added.
std::uint32_t DrawListBuilder::CallFor(const DrawState& state, const Rect& area)
{
    // The clamp is needed at the far edge, where 1 would give a cell one past the last.
    const auto cell = [](float at, int count) { return std::clamp(static_cast<int>(Steps(at, count)), 0, count - 1); };
    const int left = cell(area.x, kColumns);
    const int right = cell(area.XMax(), kColumns);
    const int bottom = cell(area.y, kRows);
    const int top = cell(area.YMax(), kRows);
    // Plain loops along the rows, which the compiler turns into vector instructions.
    const auto rowOf = [&](int row) {
        return std::span(m_LatestCall).subspan(row * kColumns + left, right - left + 1);
    };

    const std::span calls = std::span(m_List.calls).subspan(m_List.passes.back().firstCall);
    const auto count = static_cast<std::uint32_t>(calls.size());
    const auto matches = [&](std::uint32_t call) {
        // The first texture is compared alone beforehand, as a quick way out before the whole
        // state.
        return calls[call].state.textures[0] == state.textures[0] && calls[call].state == state;
    };
    // Of 100 calls, those from 36 on are searched; with 64 or fewer the search begins at 0, and
    // the subtraction cannot wrap.
    const std::uint32_t oldest = count - std::min(count, kCallsSearched);
    std::uint16_t latestCell = 0;
    for (int row = bottom; row <= top; ++row)
        for (const std::uint16_t cell : rowOf(row))
            latestCell = std::max(latestCell, cell);
    const std::uint32_t latest = std::max<std::uint32_t>(oldest, latestCell);

    std::uint32_t index = latest;
    while (index < count && !matches(index))
        ++index;
    if (index == count)
    {
        // The grid is coarse: an earlier call may do all the same when the meshes since then lie elsewhere.
        auto earlier = latest;
        // Stops at the nearest match. A still earlier call would have the same later meshes in its
        // way, and perhaps more.
        while (earlier > oldest && !matches(earlier - 1))
            --earlier;
        if (earlier > oldest && NothingLaterCovers(earlier - 1, area))
            index = earlier - 1;
    }
    if (index == count)
    {
        m_List.calls.push_back({state});
        // `Add` records the mesh right after this, so the present size is the place of the call's
        // first piece.
        m_FirstPieces.push_back(static_cast<std::uint32_t>(m_Pieces.size()));
    }
    const auto marked = static_cast<std::uint16_t>(index);
    for (int row = bottom; row <= top; ++row)
        for (std::uint16_t& cell : rowOf(row))
            cell = std::max(cell, marked);
    return index;
}

// Compares the true areas where the grid was too coarse. The given call must have one after it,
// which holds as `CallFor` asks only about calls before `latest`.
bool DrawListBuilder::NothingLaterCovers(std::uint32_t call, const Rect& area) const
{
    // Meshes that only touch, as tiles do, may share an edge to within rounding.
    const float slack = 0.01f * 2 / static_cast<float>(std::max(m_View.viewport.width, m_View.viewport.height));
    const Rect inner{area.x + slack, area.y + slack, area.width - 2 * slack, area.height - 2 * slack};
    // Pieces from before the next call's first one belong to this call or to earlier ones, so they
    // can be passed over.
    const std::span later = std::span(m_Pieces).subspan(m_FirstPieces[call + 1]);
    // Running out of comparisons counts as covered. That costs at most another call, and cannot
    // upset the order.
    std::size_t compared = 0;
    for (const Piece& piece : later)
        if (piece.call > call && (++compared > kPiecesCompared || piece.area.Overlaps(inner)))
            return false;
    return true;
}

void DrawListBuilder::AddVertices(const RenderQueue::Item& item, const Affine& toViewport, const Shading& shading,
                                  const Rect& uvArea)
{
    const std::span<const Vertex> from = item.mesh->Vertices();
    m_List.vertices.resize(m_List.vertices.size() + from.size());
    // Taken after the resize, which may move the vertices in memory.
    DrawVertex* to = m_List.vertices.data() + (m_List.vertices.size() - from.size());
    // All that stays the same is read once: the stores below could otherwise be taken to change it.
    const Texture* texture = shading.state.textures[0];
    const Vec2 xAxis = toViewport.xAxis, yAxis = toViewport.yAxis, origin(toViewport.origin);
    const Vec2 uvLow = uvArea.Min(), uvSize = uvArea.Size();
    // Rows are snapped only while the mesh's x axis is level; on a turned mesh, rounding each
    // vertex's height would distort the shape.
    const bool snaps = shading.snapsToRows && xAxis.y == 0;
    const int rows = m_View.viewport.height;
    const bool highlighted = shading.highlighted;
    // Without a texture there is no size to divide by, so the flow is left out.
    const std::optional<float> flow = texture ? shading.flow : std::nullopt;
    const auto shade = [&, tint = Color32(shading.tint), premultiplied = shading.premultipliedVertices,
                        plain = shading.flow.has_value()](Color32 color) {
        return Shade(plain ? Color32() : color, tint, premultiplied);
    };
    // Neighbouring vertices mostly share a colour, and shading one is the dearest part of a vertex.
    const auto bits = [](Color32 color) { return std::bit_cast<std::uint32_t>(color); };
    std::uint32_t lastColor = from.empty() ? 0 : bits(from.front().color);
    // Starts with the first vertex's colour already shaded, so that the loop shades again only
    // where the colour changes.
    Color32 shaded = from.empty() ? Color32() : shade(from.front().color);

    for (const Vertex& vertex : from)
    {
        const Vec2& at = vertex.position;
        to->position.x = origin.x + xAxis.x * at.x + yAxis.x * at.y;
        to->position.y = origin.y + xAxis.y * at.x + yAxis.y * at.y;
        if (snaps)
            to->position.y = NearestStep(to->position.y, rows);
        // Maps the mesh's uv into the given part of the picture: with a low edge of 0.5 and a size
        // of 0.25, a uv of 1 becomes 0.75.
        to->uv = uvLow + vertex.uv * uvSize;
        to->gain = highlighted ? Shading::Gain(vertex.uv2.x) : 1;
        if (bits(vertex.color) != lastColor)
        {
            lastColor = bits(vertex.color);
            shaded = shade(vertex.color);
        }
        to->color = shaded;
        // Replaces the uv set above by the world position, one texel to a unit, so that the
        // pattern runs on from mesh to mesh: at x = 512 a picture 256 wide starts its third
        // repeat. The second uv gives each vertex the direction and the amount of its shift.
        if (flow)
            to->uv = Vec2(item.world.Point({at, 0})) / texture->Size() - vertex.uv2 * *flow;
        ++to;
    }
}
