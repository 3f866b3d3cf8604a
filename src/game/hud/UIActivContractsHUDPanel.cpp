#include "game/hud/UIActivContractsHUDPanel.h"

#include "base/Ranges.h"
#include "engine/Frame.h"
#include "engine/picking/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/scene/Fields.h"
#include "game/city/CityScreenManager.h"
#include "game/common/ToolsFormat.h"
#include "game/core/GameManager.h"
#include "game/fleet/contracts/Contract.h"
#include "game/fleet/contracts/ContractManager.h"
#include "game/gui/GUIManager.h"
#include "game/gui/messages/DialogMessage.h"
#include "game/gui/windows/WindowKit.h"
#include "game/hud/HudFrame.h"
#include "game/hud/UILeftHud.h"
#include "game/presentation/camera/MapCameraController.h"
#include "game/presentation/city/CityCameraController.h"
#include "game/presentation/city/CityMapSprite.h"
#include "game/presentation/city/CityScreen.h"
#include "game/presentation/city/QuarterView.h"
#include "game/presentation/map/containers/MapContainers.h"
#include "game/presentation/map/objects/MapShield.h"
#include "game/quests/guide/BaseGuide.h"
#include "game/world/routes/RouteManager.h"
#include "toolkit/widgets/UILabel.h"
#include "toolkit/widgets/UIPanel.h"
#include "toolkit/widgets/UIWidget.h"
#include "toolkit/widgets/layout/UIGrid.h"

#include <limits>

namespace
{
/// How often the list looks for what it covers, in frames. A line that makes way fades, words and all, and comes back
/// only once nothing has lain under it for a while, so that a pan over the signs does not make it blink.
constexpr int kLookEvery = 6;
/// The share of a sign's shown part that a line must cover to make way for it: over less, the sign reads well enough,
/// and the line had better stay.
constexpr float kMuchOfASign = 0.25f;
/// Faded so far, the sign shows through and the line's words still read, on the map and in a town.
constexpr float kGivenWayAlpha = 0.4f;
constexpr double kClearFor = 0.8;
/// Seconds from full to faded, and back, which takes longer: eased at both ends.
constexpr float kFadeSeconds = 0.3f, kBackSeconds = 0.6f;

/// How high the widgets at and below the object stand in its own units, also while it is switched off.
float HeightOf(const SceneObject& object)
{
    float low = 0, high = 0;
    for (const Ref<UIWidget>& widget : object.GetComponentsInChildren<UIWidget>(Inactive::Include))
        if (widget->IsEnabled())
        {
            const Rect area = RectAround(widget->GetPivot(), widget->RelativeSize());
            const Affine placement = widget->GetSceneObject().TransformTo(object);
            for (const float y : {area.y, area.YMax()})
            {
                const float at = placement.Point({area.x, y, 0}).y;
                std::tie(low, high) = std::pair(std::min(low, at), std::max(high, at));
            }
        }
    return high - low;
}

/// The most that the line covers of any sign, as a share of the part of the sign that is on the screen.
float MostCovered(const Rect& line, const std::vector<Rect>& signs, const Rect& screen)
{
    float most = 0;
    for (const Rect& sign : signs)
        if (const Rect shown = Intersection(sign, screen); shown.Area() > 0)
            most = std::max(most, Intersection(shown, line).Area() / shown.Area());
    return most;
}

/// Those of the shields that are shown.
void AddShields(std::vector<Rect>& signs, const Camera& camera, const std::vector<Ref<MapShield>>& shields)
{
    for (const Ref<MapShield>& shield : shields)
        if (shield && shield->IsActiveAndEnabled())
            if (const Ref<BoxCollider> collider = shield->GetComponent<BoxCollider>())
                signs.push_back(camera.WorldToScreen(collider->WorldBounds()));
}

/// The shields and the names that the map or the town shows, as rectangles of the screen.
std::vector<Rect> SignsOnScreen()
{
    std::vector<Rect> signs;
    const Ref<GameManager> game = GameManager::Instance();
    if (!game)
        return signs;
    if (game->GetMainCameraMode() == MainCameraMode::City)
    {
        const Ref<CityScreen> town = CityScreenManager::Instance()->GetCityScreen();
        if (!town || !game->m_CityCamera)
            return signs;
        const Camera& camera = game->m_CityCamera->GetCamera();
        AddShields(signs, camera, town->GetComponentsInChildren<MapShield>());
        for (const Ref<QuarterView>& quarter : town->GetComponentsInChildren<QuarterView>())
            if (const std::optional<Bounds> plate = quarter->NamePlateBounds())
                signs.push_back(camera.WorldToScreen(*plate));
        return signs;
    }
    const Ref<MapCameraController> map = MapCameraController::Current();
    if (!map || !game->m_cityMapContainer)
        return signs;
    const Camera& camera = *map->CameraComponent();
    // Far quicker than a search of the whole map.
    if (const Ref<GUIManager> gui = GUIManager::Instance())
        AddShields(signs, camera, gui->MapShields());
    for (const Ref<CityMapSprite>& city : game->m_cityMapContainer->GetComponentsInChildren<CityMapSprite>())
        if (const std::optional<Bounds> plate = city->NamePlateBounds())
            signs.push_back(camera.WorldToScreen(*plate));
    return signs;
}
} // namespace

REGISTER_CLASS(UIActiveCintractHUDItem);
REGISTER_CLASS(UIActivContractsHUDPanel);
REGISTER_CLASS(UIRightHud);

void UIActiveCintractHUDItem::Describe(Fields<UIActiveCintractHUDItem>& fields)
{
    fields.Optional("m_timeLabel", &UIActiveCintractHUDItem::m_timeLabel);
    fields.Optional("m_contractName", &UIActiveCintractHUDItem::m_contractName);
    fields.Optional("m_PlaceLabel", &UIActiveCintractHUDItem::m_PlaceLabel);
}

void UIActiveCintractHUDItem::BindContract(Ref<Contract> contract)
{
    m_Contract = contract;
    ShowText(m_contractName, contract->ItemData()->Name());
    ShowText(m_PlaceLabel, contract->GetContractData().PlaceServed());
}

void UIActiveCintractHUDItem::EachFrame()
{
    if (m_Contract && m_timeLabel)
        m_timeLabel->SetText(Tools::GetHHMMSStime(m_Contract->RemainingTime()));
}

void UIActivContractsHUDPanel::Describe(Fields<UIActivContractsHUDPanel>& fields)
{
    fields.Optional("m_listItems", &UIActivContractsHUDPanel::m_listItems);
    fields.Optional("m_activeContractItemPrefab", &UIActivContractsHUDPanel::m_activeContractItemPrefab);
    fields.Optional("m_MoreLine", &UIActivContractsHUDPanel::m_MoreLine);
    fields.Optional("m_MoreLabel", &UIActivContractsHUDPanel::m_MoreLabel);
    fields.Optional("m_LowestReach", &UIActivContractsHUDPanel::m_LowestReach);
}

void UIActivContractsHUDPanel::WhenCreated()
{
    m_Panel = GetComponent<UIPanel>();
    ContractManager& contracts = *ContractManager::Instance();
    for (const auto& contract : contracts.Contracts())
        AddLine(contract);
    // An airfield's offers are registered before they fly, and get their line when they start; a declined one gets
    // none while it waits to be replaced.
    contracts.OnContractRegister.Add(this, &UIActivContractsHUDPanel::AddLine);
    contracts.OnContractExecuted.Add(this, &UIActivContractsHUDPanel::AddLine);
}

Ref<UIActiveCintractHUDItem> UIActivContractsHUDPanel::LineOf(Ref<Contract> contract) const
{
    // Lines folded under "more" count too.
    return FindBy(m_listItems->GetComponentsInChildren<UIActiveCintractHUDItem>(Inactive::Include),
                  &UIActiveCintractHUDItem::GetContract, contract);
}

void UIActivContractsHUDPanel::AddLine(Ref<Contract> contract)
{
    using enum ContractState;
    if (contract->State() == Idle || contract->State() == Restarting || contract->State() == Closed)
        return;
    if (!m_activeContractItemPrefab)
        return Log::Warning("Active Contract Item Prefab not setted");
    if (!m_listItems)
        return Log::Warning("Active Contract Grid not setted");
    if (LineOf(contract))
        return;
    const auto line = Instantiate(m_activeContractItemPrefab, m_listItems->GetSceneObject());
    line->SetActive(true);
    line->BindContract(contract);
    contract->OnClose.Add(this, &UIActivContractsHUDPanel::RemoveLine);
    m_listItems->Reposition();
}

void UIActivContractsHUDPanel::RemoveLine(Ref<Contract> contract)
{
    contract->OnClose.RemoveAll(this);
    const auto line = LineOf(contract);
    if (!line)
        return Log::Warning("Contract not found");
    line->DestroyObject();
    m_listItems->Reposition();
}

void UIActivContractsHUDPanel::EachFrame()
{
    // Also after a change of the screen's size.
    FitLines();
    Yield();
}

void UIActivContractsHUDPanel::Yield()
{
    if (!m_Panel || !m_listItems)
        return;
    std::vector<std::pair<Ref<SceneObject>, MakingWay*>> rows;
    for (const Ref<UIActiveCintractHUDItem>& line : m_listItems->GetComponentsInChildren<UIActiveCintractHUDItem>())
        rows.emplace_back(&line->GetSceneObject(), &line->Way());
    if (m_MoreLine && m_MoreLine->IsActiveInHierarchy())
        rows.emplace_back(m_MoreLine, &m_MoreWay);
    if (Time::FrameCount() % kLookEvery == 0)
        LookUnder(rows);
    m_Yields = std::ranges::any_of(rows, [](const auto& row) { return row.second->yields; });
    for (const auto& [row, way] : rows)
    {
        // At rest in full, as every new line is.
        if (!way->yields && way->depth == 0 && way->alpha == 1)
            continue;
        way->depth = way->yields ? std::min(1.0f, way->depth + Time::DeltaTime() / kFadeSeconds)
                                 : std::max(0.0f, way->depth - Time::DeltaTime() / kBackSeconds);
        way->alpha = glm::mix(1.0f, kGivenWayAlpha, glm::smoothstep(0.0f, 1.0f, way->depth));
        for (const Ref<UIWidget>& widget : row->GetComponentsInChildren<UIWidget>())
            widget->SetAlpha(way->alpha);
    }
}

bool UIActivContractsHUDPanel::MakesWayAt(const SceneObject& object) const
{
    for (Ref<const SceneObject> above = &object; above && above != &GetSceneObject(); above = above->Parent())
    {
        if (above == m_MoreLine)
            return m_MoreWay.yields || m_MoreWay.alpha < 1;
        if (const Ref<UIActiveCintractHUDItem> line = above->GetComponent<UIActiveCintractHUDItem>())
            return line->Way().yields || line->Way().alpha < 1;
    }
    return false;
}

void UIActivContractsHUDPanel::LookUnder(const std::vector<std::pair<Ref<SceneObject>, MakingWay*>>& rows) const
{
    const Ref<Camera> camera = HudCameraFor(GetSceneObject());
    if (!camera)
        return;
    const double now = Time::PreciseGameTime();
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    std::vector<Rect> areas;
    areas.reserve(rows.size());
    for (const auto& row : rows)
        areas.push_back(camera->WorldToScreen(AbsoluteWidgetBounds(*row.first)));
    // Slid away for a window, it covers nothing.
    const bool shown = std::ranges::any_of(areas, [&](const Rect& area) { return area.Overlaps(screen); });
    const std::vector<Rect> signs = shown ? SignsOnScreen() : std::vector<Rect>{};
    for (std::size_t index = 0; index < rows.size(); ++index)
    {
        MakingWay& way = *rows[index].second;
        if (MostCovered(areas[index], signs, screen) >= kMuchOfASign)
            way.coveredAt = now;
        way.yields = now - way.coveredAt < kClearFor;
    }
}

float UIActivContractsHUDPanel::Room()
{
    const Ref<Camera> camera = HudCameraFor(GetSceneObject());
    if (!camera || !m_listItems)
        return std::numeric_limits<float>::infinity();
    const Affine& grid = m_listItems->GetSceneObject().WorldTransform();
    const float cell = m_listItems->cellHeight;
    const Vec3 slid = SlidFromItsPlace();
    const auto pixelsUp = [&](float y) { return camera->WorldToScreen(grid.Point({0, y, 0}) - slid).y; };
    float lowest = static_cast<float>(Screen::Height()) * (1 - m_LowestReach);
    if (const std::optional<float> column = ColumnReach())
        lowest = std::max(lowest, camera->WorldToScreen(Vec3(0, *column, 0)).y);
    const float height = pixelsUp(0) - pixelsUp(-cell);
    // The first line's middle stands at the grid's origin.
    return height > 0 ? std::max(0.0f, (pixelsUp(cell / 2) - lowest) / height * cell) : 0;
}

std::optional<float> UIActivContractsHUDPanel::ColumnReach()
{
    // All lines are alike: their span is kept from the first that is shown, for when every line is folded.
    if (const auto lines = m_listItems->GetComponentsInChildren<UIActiveCintractHUDItem>();
        !m_LineSpan && !lines.empty())
    {
        const Bounds line = RelativeWidgetBounds(m_listItems->GetSceneObject(), lines.front()->GetSceneObject());
        m_LineSpan = Vec2(line.min.x, line.max.x);
    }
    const Ref<GUIManager> gui = GUIManager::Instance();
    const Ref<SceneObject> column = gui && gui->LeftHud() ? gui->LeftHud()->ContainerLeft() : nullptr;
    std::optional<float> reach;
    if (!column || !m_LineSpan)
        return reach;
    const Affine& grid = m_listItems->GetSceneObject().WorldTransform();
    const Vec3 slid = SlidFromItsPlace();
    const float left = grid.Point({m_LineSpan->x, 0, 0}).x - slid.x;
    const float right = grid.Point({m_LineSpan->y, 0, 0}).x - slid.x;
    const float top = grid.Point({0, m_listItems->cellHeight / 2, 0}).y - slid.y;
    // The rows and the buttons, not the bubbles and the guide's marks that come and go beside them.
    for (const Ref<UIWidget>& widget : column->GetComponentsInChildren<UIWidget>())
        if (widget->IsActiveAndEnabled() && widget->Alpha() > 0 && !widget->GetComponentInParents<DialogMessage>() &&
            !widget->GetComponentInParents<GuidePointer>())
            if (const Rect part = AbsoluteWidgetBounds(widget->GetSceneObject()).ToRect();
                part.XMax() > left && part.x < right && part.YMax() < top)
                reach = std::max(reach.value_or(part.YMax()), part.YMax());
    return reach;
}

Vec3 UIActivContractsHUDPanel::SlidFromItsPlace() const
{
    const Ref<UIRightHud> hud = GetComponentInParents<UIRightHud>();
    return hud ? hud->SlidFromItsPlace() : Vec3(0);
}

void UIActivContractsHUDPanel::FitLines()
{
    if (!m_listItems)
        return;
    const auto lines = m_listItems->GetComponentsInChildren<UIActiveCintractHUDItem>(Inactive::Include);
    const int count = static_cast<int>(lines.size());
    const float cell = m_listItems->cellHeight, room = Room();
    const float line = lines.empty() ? cell : HeightOf(lines.front()->GetSceneObject());
    // From the top of the first cell to the foot of the last of so many lines.
    const auto reach = [&](int shown) { return cell * (static_cast<float>(shown) - 0.5f) + line / 2; };
    int shown = count;
    if (m_MoreLine && count > 0 && reach(count) > room)
    {
        // The count of the others stands under the last line that is shown, as far below it as a line would.
        const float more = cell - line + HeightOf(*m_MoreLine);
        shown = 0;
        while (shown + 1 < count && reach(shown + 1) + more <= room)
            ++shown;
    }
    bool changed = false;
    for (int index = 0; index < count; ++index)
        if (const bool show = index < shown; lines[index]->GetSceneObject().IsActive() != show)
        {
            lines[index]->GetSceneObject().SetActive(show);
            changed = true;
        }
    if (changed)
        m_listItems->Reposition();
    if (!m_MoreLine)
        return;
    m_MoreLine->SetActive(shown < count);
    if (shown < count)
    {
        ShowTextKey(m_MoreLabel, "hud_contracts_more", count - shown);
        const float below = shown == 0 ? 0 : reach(shown) - cell / 2 + cell - line + HeightOf(*m_MoreLine) / 2;
        m_MoreLine->SetLocalPosition(m_listItems->GetSceneObject().LocalPosition() - Vec3(0, below, 0));
    }
}

void UIRightHud::Describe(Fields<UIRightHud>& fields)
{
    fields.Required("m_ActiveContractsPanel", &UIRightHud::m_ActiveContractsPanel);
    fields.Required("m_Container", &UIRightHud::m_Container);
    fields.Optional("m_ShowPosition", &UIRightHud::m_ShowPosition);
    fields.Optional("m_HidePosition", &UIRightHud::m_HidePosition);
}

Vec3 UIRightHud::SlidFromItsPlace() const
{
    const Vec3 off = m_Container->LocalPosition() - m_ShowPosition;
    const Ref<SceneObject> parent = m_Container->Parent();
    return parent ? parent->WorldTransform().Vector(off) : off;
}

void UIRightHud::WhenCreated()
{
    RouteManager& routes = *RouteManager::Instance();
    routes.SelectionModeActivated.Add(this, [this] { Place(false); });
    routes.SelectionModeDeactivated.Add(this, [this] { Place(false); });
}

void UIRightHud::SetShown(bool shown, bool immediate)
{
    m_Shown = shown;
    Place(immediate);
}

void UIRightHud::Place(bool immediate)
{
    const bool shown = m_Shown && !RouteManager::Instance()->SelectionModeActive();
    MovePart(*m_Container, shown ? m_ShowPosition : m_HidePosition, immediate);
}
