#include "game/hud/HudFrame.h"

#include "game/hud/shields/UIHUDShieldPanel.h"

#include "base/Statics.h"
#include "engine/Frame.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/gui/GUIManager.h"
#include "game/gui/controls/display/UITexturePlus.h"
#include "game/gui/messages/DialogMessage.h"
#include "game/gui/windows/UIBaseWindow.h"
#include "game/gui/windows/WindowsManager.h"
#include "game/hud/UIActivContractsHUDPanel.h"
#include "game/hud/UILeftHud.h"
#include "game/hud/bottom/BottomEnginesPanel.h"
#include "game/hud/bottom/BottomHUDView.h"
#include "game/hud/quests/UIQuestItem.h"
#include "game/hud/quests/UIQuestList.h"
#include "game/hud/quests/UIQuestPanel.h"
#include "game/hud/shields/UIHUDShieldPanel.h"
#include "game/hud/top/UITopHud.h"
#include "toolkit/tweens/UITweener.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <tuple>
#include <unordered_map>

namespace
{
/// The free area is looked for on a grid this many pixels wide.
constexpr float kCell = 16;
/// How long the HUD may take to come to rest, which it slides into its place in half a second for.
constexpr float kHudRestSeconds = 1;

Rect Around(const Affine& placement, const Rect& area)
{
    const Vec2 a = placement.Point({area.Min(), 0}), b = placement.Point({area.Max(), 0});
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

/// What the panels above a widget do to what it draws, each object looked at once however many widgets it holds: a
/// panel's fade reaches every panel below it, but the yielding one's does not count, and its clip area cuts off what
/// lies outside.
class PanelsAbove
{
public:
    explicit PanelsAbove(const UIPanel* yielding) : m_yielding(yielding) {}

    [[nodiscard]] bool IsDrawn(const UIWidget& widget)
    {
        return widget.IsEnabled() && widget.Alpha() > 0 && !Of(widget.GetSceneObject()).faded;
    }

    /// What is left of the world's rectangle within the clip areas of the panels above the object.
    [[nodiscard]] std::optional<Rect> Unclipped(const SceneObject& object, Rect area)
    {
        for (const Above* above = &Of(object); above; above = above->outer)
            if (above->clip)
            {
                const Rect& clip = *above->clip;
                const Vec2 low = glm::max(area.Min(), clip.Min()), high = glm::min(area.Max(), clip.Max());
                if (low.x >= high.x || low.y >= high.y)
                    return std::nullopt;
                area = Rect::FromCorners(low, high);
            }
        return area;
    }

private:
    struct Above
    {
        bool faded = false;
        /// The object's own panel's, in the world.
        std::optional<Rect> clip;
        /// The nearest object above with a clip area.
        const Above* outer = nullptr;
    };

    const Above& Of(const SceneObject& object)
    {
        if (const auto known = m_known.find(&object); known != m_known.end())
            return known->second;
        Above above;
        if (const Ref<SceneObject> parent = object.Parent())
        {
            const Above& outer = Of(*parent);
            above.faded = outer.faded;
            above.outer = outer.clip ? &outer : outer.outer;
        }
        if (const Ref<UIPanel> panel = object.GetComponent<UIPanel>())
        {
            above.faded = above.faded || (panel != m_yielding && panel->Alpha() <= 0);
            if (panel->Clips())
            {
                const Vec4 range = panel->ClipRange();
                above.clip = Around(object.WorldTransform(),
                                    Rect{range.x - range.z / 2, range.y - range.w / 2, range.z, range.w});
            }
        }
        // The map's nodes stay where they are as it grows, so that the objects below can point at them.
        return m_known.emplace(&object, above).first->second;
    }

    const UIPanel* m_yielding;
    std::unordered_map<const SceneObject*, Above> m_known;
};

/// The widgets that a tween above them keeps swelling or swaying to and fro in place, each with where it stands at
/// either end of the tween: a pulsing mark counts as all that it sweeps, so that its piece holds still.
using Sweeps = std::vector<std::pair<Ref<UIWidget>, std::vector<Affine>>>;

/// Where the object stands in the world at another place or size in its parent.
Affine PlacedAt(const SceneObject& object, Vec3 position, Vec3 scale)
{
    const float angle = object.LocalRotation() * kDegreesToRadians;
    const Vec2 right(std::cos(angle), std::sin(angle));
    return object.Parent()->WorldTransform() *
           Affine{right * scale.x, Vec2(-right.y, right.x) * scale.y, object.LocalScale().z, position};
}

template <class T>
void AddSweeps(Sweeps& sweeps, const Component& part)
{
    for (const Ref<T>& tween : part.GetComponentsInChildren<T>())
    {
        const SceneObject& object = tween->GetSceneObject();
        if (!tween->IsEnabled() || tween->GetStyle() == UITweener::Style::Once || !object.Parent())
            continue;
        const auto at = [&](Vec3 end) {
            return std::is_same_v<T, TweenScale> ? PlacedAt(object, object.LocalPosition(), end)
                                                 : PlacedAt(object, end, object.LocalScale());
        };
        const Affine from = at(tween->from), to = at(tween->to);
        for (const Ref<UIWidget>& widget : object.GetComponentsInChildren<UIWidget>())
        {
            const Affine within = widget->GetSceneObject().TransformTo(object);
            sweeps.emplace_back(widget, std::vector{from * within, to * within});
        }
    }
}

/// The engines' panel slides in with the map, from below the screen: it counts where it comes to rest, as the map's
/// first view is framed while it is on its way. With the bigger interface on a 4:3 screen it rests over the bottom
/// buttons.
void AddArrival(Sweeps& sweeps, const BottomEnginesPanel& panel)
{
    const SceneObject& object = panel.GetSceneObject();
    const std::optional<Vec3> rest = panel.ShownPosition();
    if (!rest || !object.Parent())
        return;
    const Affine there = PlacedAt(object, *rest, object.LocalScale());
    for (const Ref<UIWidget>& widget : object.GetComponentsInChildren<UIWidget>())
        sweeps.emplace_back(widget, std::vector{there * widget->GetSceneObject().TransformTo(object)});
}

/// What the widget drew as the camera shows it, at each of its placements.
void AddPiece(std::vector<Rect>& pieces, PanelsAbove& panels, const UIWidget& widget,
              const std::vector<Affine>& placements, const Ref<Camera>& camera)
{
    // What it drew, where it has drawn yet: the HUD's pictures have clear margins, and its texts room to spare.
    const Rect own = widget.DrawnArea().value_or(RectAround(widget.GetPivot(), widget.RelativeSize()));
    if (!camera || own.Size() == Vec2(0))
        return;
    Rect swept = Around(placements.front(), own);
    for (const Affine& placement : placements)
    {
        const Rect at = Around(placement, own);
        swept = Rect::FromCorners(glm::min(swept.Min(), at.Min()), glm::max(swept.Max(), at.Max()));
    }
    const std::optional<Rect> world = panels.Unclipped(widget.GetSceneObject(), swept);
    if (!world)
        return;
    const Vec2 a = camera->WorldToScreen({world->Min(), 0}), b = camera->WorldToScreen({world->Max(), 0});
    pieces.push_back(Rect::FromCorners(glm::min(a, b), glm::max(a, b)));
}

/// What the pieces depend on besides the panels: the screen, and the plot's first row while it slides in.
struct PiecesKey
{
    unsigned layoutVersion = 0;
    Vec2 screen{0, 0};
    bool plotShown = false;
    std::size_t plotRows = 0;
    bool plotRowArriving = false;

    bool operator==(const PiecesKey&) const = default;
};

Ref<UIQuestPanel> QuestPanelOf(const GUIManager& gui)
{
    const Ref<UIQuestPanel> quests = gui.LeftHud() ? gui.LeftHud()->QuestPanel() : nullptr;
    return quests && quests->IsActiveAndEnabled() ? quests : nullptr;
}

bool IsArriving(const Ref<UIQuestItem>& row)
{
    return row && row->State() == UIQuestPanelItemState::Opening;
}

PiecesKey CurrentPiecesKey()
{
    PiecesKey key{UIPanel::LayoutVersion(), Screen::Size()};
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (const Ref<UIQuestPanel> quests = gui ? QuestPanelOf(*gui) : nullptr)
    {
        const auto& rows = quests->PlotQuestList()->Items();
        key.plotShown = true;
        key.plotRows = rows.size();
        key.plotRowArriving = std::ranges::any_of(rows, IsArriving);
    }
    return key;
}

/// The pieces as they were last looked up, and what for.
struct PiecesOfAFrame
{
    int frame = -1;
    std::optional<PiecesKey> key;
    std::vector<Rect> pieces;
};
/// The same of the windows, and of the HUD but for the list of running contracts.
struct WindowPieces
{
    PiecesOfAFrame last;
};
struct PiecesBesideTheList
{
    PiecesOfAFrame last;
};
} // namespace

namespace
{
/// The pieces of the HUD, of all its widgets or of those under `within`.
std::vector<Rect> PiecesOf(FadedList list, const SceneObject* within)
{
    std::vector<Rect> pieces;
    const Ref<GUIManager> gui = GUIManager::Instance();
    if (!gui)
        return pieces;
    const Ref<Component> parts[] = {gui->TopHud(), gui->BottomHudPanel(), gui->LeftHud(), gui->RightHud()};
    const Ref<UIActivContractsHUDPanel> running = gui->RightHud() ? gui->RightHud()->m_ActiveContractsPanel : nullptr;
    const Ref<UIPanel> yielding = running ? running->GetComponent<UIPanel>() : nullptr;
    const bool leavesOutFadedLines = list == FadedList::AsDrawn && running;
    const bool leavesOutTheList = list == FadedList::LeftOut && running;
    PanelsAbove panels(yielding.Get());
    for (const Ref<Component>& part : parts)
    {
        if (!part)
            continue;
        Sweeps sweeps;
        AddSweeps<TweenScale>(sweeps, *part);
        AddSweeps<TweenPosition>(sweeps, *part);
        if (part == gui->BottomHudPanel())
            if (const Ref<BottomEnginesPanel> engines = gui->BottomHudPanel()->EnginesPanel())
                AddArrival(sweeps, *engines);
        for (const Ref<UIWidget>& widget : part->GetComponentsInChildren<UIWidget>())
            if (panels.IsDrawn(*widget) && !(leavesOutFadedLines && running->MakesWayAt(widget->GetSceneObject())) &&
                !(leavesOutTheList && widget->GetSceneObject().IsChildOf(running->GetSceneObject())) &&
                (!within || widget->GetSceneObject().IsChildOf(*within)))
            {
                const auto swept = std::ranges::find(sweeps, widget, &Sweeps::value_type::first);
                AddPiece(pieces, panels, *widget,
                         swept != sweeps.end() ? swept->second : std::vector{widget->GetSceneObject().WorldTransform()},
                         HudCameraFor(widget->GetSceneObject()));
            }
    }
    const Ref<UIQuestPanel> quests = QuestPanelOf(*gui);
    if (!quests || within)
        return pieces;
    // The first row of the plot counts where it comes to rest, also while it is still sliding in.
    const auto& rows = quests->PlotQuestList()->Items();
    if (rows.empty() || std::ranges::any_of(rows, IsArriving))
        for (const auto& [widget, placement] : quests->PlotQuestList()->FirstRowWidgets())
            AddPiece(pieces, panels, *widget, {placement}, HudCameraFor(widget->GetSceneObject()));
    return pieces;
}
} // namespace

std::vector<Rect> HudPieces(FadedList list)
{
    return PiecesOf(list, nullptr);
}

std::vector<Rect> SideCardPieces()
{
    const Ref<UIHUDShieldPanel> cards = GUIManager::Instance() ? UIHUDShieldPanel::Current() : nullptr;
    if (!cards)
        return {};
    std::vector<Rect> pieces = PiecesOf(FadedList::Counts, &cards->GetSceneObject());
    // The cards' round backgrounds draw themselves, behind the panel, round more than its widgets.
    for (const Ref<UITexturePlus>& round : cards->GetComponentsInChildren<UITexturePlus>())
        if (const Ref<Camera> camera = HudCameraFor(round->GetSceneObject());
            camera && round->IsActiveAndEnabled() && round->GetTexture())
            pieces.push_back(camera->WorldToScreen(round->WorldBounds()));
    return pieces;
}

const std::vector<Rect>& HudPiecesOfThisFrame(FadedList list)
{
    const bool withTheList = list != FadedList::LeftOut;
    PiecesOfAFrame& last = withTheList ? Static<PiecesOfAFrame>() : Static<PiecesBesideTheList>().last;
    if (std::exchange(last.frame, Time::FrameCount()) == Time::FrameCount())
        return last.pieces;
    // Looking through the HUD's widgets is dear, and they seldom change.
    if (const PiecesKey key = CurrentPiecesKey(); std::exchange(last.key, key) != key)
        last.pieces = HudPieces(withTheList ? FadedList::Counts : FadedList::LeftOut);
    return last.pieces;
}

const std::vector<Rect>& WindowPiecesOfThisFrame()
{
    PiecesOfAFrame& last = Static<WindowPieces>().last;
    if (std::exchange(last.frame, Time::FrameCount()) == Time::FrameCount())
        return last.pieces;
    last.pieces.clear();
    const Ref<WindowsManager> windows = WindowsManager::Instance();
    if (!windows)
        return last.pieces;
    PanelsAbove panels(nullptr);
    for (const Ref<UIBaseWindow>& window : windows->Windows())
        if (const Ref<Camera> camera = window ? window->WindowCamera() : nullptr;
            camera && window->IsOpen() && camera->IsActiveAndEnabled())
            for (const Ref<UIWidget>& widget : window->GetComponentsInChildren<UIWidget>())
                if (panels.IsDrawn(*widget))
                    AddPiece(last.pieces, panels, *widget, {widget->GetSceneObject().WorldTransform()}, camera);
    return last.pieces;
}

bool IsUnderAWindow(const Rect& onScreen)
{
    return std::ranges::any_of(WindowPiecesOfThisFrame(), [&](const Rect& piece) { return piece.Overlaps(onScreen); });
}

bool IsUnderASpeechBubble(const Rect& onScreen)
{
    return std::ranges::any_of(DialogMessage::Shown(), [&](const Ref<DialogMessage>& bubble) {
        const Ref<Camera> camera = bubble && bubble->Alpha() > 0 ? HudCameraFor(bubble->GetSceneObject()) : nullptr;
        return camera && camera->WorldToScreen(AbsoluteWidgetBounds(bubble->GetSceneObject())).Overlaps(onScreen);
    });
}

Routine WaitUntilTheHudRests()
{
    co_await NextFrame();
    std::vector<Rect> pieces = HudPieces();
    for (float waited = 0; waited < kHudRestSeconds; waited += Time::DeltaTime())
    {
        co_await NextFrame();
        std::vector<Rect> now = HudPieces();
        if (now == pieces)
            break;
        pieces = std::move(now);
    }
}

bool IsUnderTheHud(const Rect& onScreen)
{
    return std::ranges::any_of(HudPiecesOfThisFrame(), [&](const Rect& piece) { return piece.Overlaps(onScreen); });
}

Rect BestFreeArea(Vec2 screen, const std::vector<Rect>& pieces, const std::function<float(const Rect&)>& score)
{
    if (pieces.empty())
        return {0, 0, screen.x, screen.y};
    const int columns = std::max(1, static_cast<int>(screen.x / kCell));
    const int rows = std::max(1, static_cast<int>(screen.y / kCell));
    // Going down the rows: how many free cells stand in each column from the row upwards, the row's own included.
    std::vector<int> freeAbove(static_cast<std::size_t>(columns), 0);
    std::vector<char> covered(static_cast<std::size_t>(columns));
    Rect best{0, 0, 0, 0};
    float bestScore = -std::numeric_limits<float>::infinity();
    for (int row = rows - 1; row >= 0; --row)
    {
        const Rect band{0, row * kCell, screen.x, kCell};
        std::ranges::fill(covered, 0);
        for (const Rect& piece : pieces)
            if (piece.Overlaps(band))
                for (int column = std::max(0, static_cast<int>(piece.x / kCell));
                     column < std::min(columns, static_cast<int>(std::ceil(piece.XMax() / kCell))); ++column)
                    covered[static_cast<std::size_t>(column)] = 1;
        for (int column = 0; column < columns; ++column)
            freeAbove[column] = covered[static_cast<std::size_t>(column)] ? 0 : freeAbove[column] + 1;
        // Each free rectangle that rests on this row and is as high as its columns allow.
        for (int left = 0; left < columns; ++left)
        {
            int height = freeAbove[left];
            for (int right = left; right < columns && height > 0; ++right)
            {
                height = std::min(height, freeAbove[right]);
                const Rect candidate{left * kCell, row * kCell, (right - left + 1) * kCell, height * kCell};
                // Of equals, the larger.
                const float value = score(candidate);
                if (value > bestScore ||
                    (value == bestScore && candidate.width * candidate.height > best.width * best.height))
                    std::tie(best, bestScore) = std::pair(candidate, value);
            }
        }
    }
    return best;
}

Ref<Camera> HudCameraFor(const SceneObject& object)
{
    const GUIManager& gui = *GUIManager::Instance();
    for (const Ref<Camera>& camera : {gui.m_TopHudCamera, gui.m_InterfaceCamera})
        if (camera && camera->Sees(object.Layer()))
            return camera;
    return nullptr;
}
